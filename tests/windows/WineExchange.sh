#!/usr/bin/env bash
# The command-line programmer for Windows under Wine against the simulated sonde: the sonde's
# pseudo-terminal is COM5 of the build's Wine prefix (mapped in its registry). A good sonde is
# programmed from PROFILE (copied into a folder of Latin and Cyrillic letters) with the setup the Linux
# programmer encodes from it; a silent sonde and one with a wrong echo give the exit codes of no
# response and of an invalid response; Ctrl+C during an attempt ends it the clean way; the programming
# history (SQLite compiled for Windows, in the same folder) holds every attempt with its result, and the
# flight sheet of the good sonde is written as a PDF that reads back with pdftotext.
#   WineExchange.sh WINE_RUN WINEPREFIX NIMBREL_K5_EXE NIMBREL_K5_SIM NIMBREL_K5 (the Linux command line)
#                   PROFILE
set -euo pipefail
wine_run=$1 prefix=$2 programmer=$3 simulator=$4 linux_cli=$5 example_profile=$6
scratch=$(mktemp -d)
sim=""
trap '[ -z "$sim" ] || { kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; }; rm -rf "$scratch"' EXIT
failures=0
# Paths in a folder named in letters that no ANSI code page holds all of: the programmer must read its
# arguments and its environment as the system keeps them, not in argv's code page.
folder="$scratch/Jürgen Дмитрий"
mkdir "$folder"
# The attempts are recorded in a history of this run's own (Wine's Z: drive is the Linux root).
export NIMBREL_K5_HISTORY="Z:$folder/history.sqlite"

# The prefix is made on first use.
"$wine_run" cmd /c exit >/dev/null 2>&1 || true

# The sonde's pseudo-terminal is COM5 the way Wine maps a device to a COM port: the registry's
# HKLM\Software\Wine\Ports, read whenever Wine's server starts (without it Wine hands out COM names to
# the machine's /dev/ttyS* devices in their order), names a link of the prefix's own that each sonde
# points at its pseudo-terminal; dosdevices' link serves a server that is running already.
sonde="$prefix/sonde-on-com5"
"$wine_run" reg add 'HKLM\Software\Wine\Ports' /v COM5 /t REG_SZ /d "$sonde" /f >/dev/null 2>&1
ln -sfn "$sonde" "$prefix/dosdevices/com5"

start_sonde() {
  rm -f "$sonde"
  "$simulator" --link "$sonde" "$@" >"$scratch/sim.out" 2>"$scratch/sim.err" &
  sim=$!
  for _ in $(seq 100); do
    [ -L "$sonde" ] && return 0
    sleep 0.05
  done
  echo "FAIL: the simulated sonde did not start"; cat "$scratch/sim.err"; exit 1
}

stop_sonde() {
  kill "$sim" 2>/dev/null || true
  wait "$sim" 2>/dev/null || true
  sim=""
}

# The sonde's settings the programmer is given, as its arguments.
settings=(--callsign TEST)

# program_case NAME EXPECTED_EXIT [simulator arguments...]
program_case() {
  local name=$1 expected=$2 code=0; shift 2
  start_sonde "$@"
  "$wine_run" "$programmer" program --port COM5 "${settings[@]}" >"$scratch/out" 2>"$scratch/err" || code=$?
  stop_sonde
  if [ "$code" -ne "$expected" ]; then
    echo "FAIL: $name: exit code $code, expected $expected"; cat "$scratch/err"; failures=$((failures + 1))
    return 1
  fi
  echo "ok: $name: exit code $code"
}

# The good sonde is programmed from a profile in that folder.
cp "$example_profile" "$folder/"
profile="$folder/${example_profile##*/}"
expected_setup=$("$linux_cli" encode --profile "$profile" | sed -n 1p)
expected_configuration=$("$linux_cli" encode --profile "$profile" | sed -n 2p)

settings=(--profile "Z:$profile")
if program_case "a good sonde, from a profile in a folder of Latin and Cyrillic letters" 0; then
  if [ "$(tr -d '\r' <"$scratch/out")" != "$expected_configuration" ]; then
    echo "FAIL: printed configuration string:"; cat "$scratch/out"; failures=$((failures + 1))
  fi
  # The sonde received the very setup string the Linux programmer encodes.
  if ! grep -qF "$expected_setup" "$scratch/sim.err"; then
    echo "FAIL: the sonde did not receive $expected_setup:"; cat "$scratch/sim.err"; failures=$((failures + 1))
  fi
fi
settings=(--callsign TEST)
program_case "a silent sonde" 5 --fault silent || true
program_case "a wrong echo" 6 --fault lowercase || true
# Ctrl+C while the sonde is being programmed: Wine hands the terminal's SIGINT to the program as the
# console's Ctrl+C event, and the attempt ends with its own exit code, message and history entry.
start_sonde --fault silent
code=0
"$wine_run" "$programmer" program --port COM5 --callsign TEST >"$scratch/out" 2>"$scratch/err" &
attempt=$!
for _ in $(seq 200); do
  grep -q "Sending configuration" "$scratch/err" && break
  sleep 0.05
done
kill -INT "$attempt"
wait "$attempt" || code=$?
stop_sonde
if [ "$code" -ne 130 ] || ! tr -d '\r' <"$scratch/err" | grep -qx "Interrupted by SIGINT: .*"; then
  echo "FAIL: Ctrl+C during an attempt: exit code $code"; cat "$scratch/err"; failures=$((failures + 1))
else
  echo "ok: Ctrl+C during an attempt: exit code 130"
fi

# A port that leads nowhere: the open fails with the system's reason and the advice.
code=0
# (Wine gives COM names to the machine's serial devices from COM1 up; none has 99.)
"$wine_run" "$programmer" program --port COM99 --callsign TEST >"$scratch/out" 2>"$scratch/err" || code=$?
if [ "$code" -ne 3 ] || ! grep -q '^Cannot open port: \\\\.\\COM99 (' "$scratch/err"; then
  echo "FAIL: a missing port: exit code $code"; cat "$scratch/err"; failures=$((failures + 1))
else
  echo "ok: a missing port: exit code 3"
fi

# Newest first, the result in the eighth column.
"$wine_run" "$programmer" history --csv >"$scratch/history" 2>&1 || true
results=$(tr -d '\r' <"$scratch/history" | sed 1d | cut -d, -f8 | paste -sd/)
if [ ! -f "$folder/history.sqlite" ] ||
   [ "$results" != "open failed/interrupted/invalid response/no response/success" ]; then
  echo "FAIL: the history's results: '$results'"; cat "$scratch/history"; failures=$((failures + 1))
else
  echo "ok: the history holds every attempt: $results"
fi

# The flight sheet of the newest successful attempt, the good sonde's, into that folder.
code=0
"$wine_run" "$programmer" sheet --pdf "Z:$folder/sheet.pdf" --contact "Launch site" >"$scratch/out" 2>"$scratch/err" ||
  code=$?
sheet_text=$(pdftotext "$folder/sheet.pdf" - 2>/dev/null || true)
if [ "$code" -ne 0 ] || ! grep -qF "Flight Sheet" <<<"$sheet_text" || ! grep -qF "$expected_configuration" <<<"$sheet_text" ||
   ! grep -qF "Launch site" <<<"$sheet_text"; then
  echo "FAIL: the flight sheet: exit code $code"; cat "$scratch/err"; echo "$sheet_text"; failures=$((failures + 1))
else
  echo "ok: the flight sheet reads back from its PDF"
fi

exit $((failures > 0))
