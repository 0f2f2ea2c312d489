#!/usr/bin/env bash
# The zip's portable copy under Wine: unpacked into a folder of its own (a USB stick), its command line
# reads the site's settings from settings.ini beside it and records an attempt in history.sqlite beside
# it, and nothing of it reaches the user's profile; without the marker the same copy keeps the history
# in the user's profile again.
#   WinePortable.sh WINE_RUN WINEPREFIX ZIP
set -euo pipefail
wine_run=$1 prefix=$2 zip=$3
stick="$prefix/drive_c/stick"
users="$prefix/drive_c/users"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Every history file and settings file of the programs in the users' folders.
in_profiles() { find "$users" \( -name history.sqlite -o -name 'Nimbrel-K5 Programmer*' \) -newer "$stick" 2>/dev/null || true; }

rm -rf "$stick"
mkdir -p "$stick"
unzip -q "$zip" -d "$stick"
folder=$(find "$stick" -mindepth 1 -maxdepth 1 -type d | head -n 1)
[ -f "$folder/portable.txt" ] || fail "the zip has no marker"
[ -d "$folder/profiles" ] || fail "the zip has no profiles folder"
printf '[Site]\r\nOperator=Stick\r\nStation=Lindenberg\r\n' >"$folder/settings.ini"
sleep 1
touch "$stick"

run() { (cd "$folder" && env -u NIMBREL_K5_HISTORY K5_WINEPATH= "$wine_run" nimbrel-k5.exe "$@" 2>&1 | tr -d '\r'); }

# A port without a sonde behind it: the attempt is recorded all the same, with the site's operator.
set +e
out=$(run program --port COM9 --callsign TEST)
code=$?
set -e
[ $code -ne 0 ] || fail "program succeeded without a sonde: $out"
[ -f "$folder/history.sqlite" ] || fail "no history.sqlite beside the programs"
history=$(run history --json) || fail "history --json failed: $history"
[[ "$history" == *'"operator":"Stick"'* && "$history" == *'"port":"COM9"'* ]] ||
  fail "the history beside the programs lacks the attempt with the site's operator: $history"
[ -z "$(in_profiles)" ] || fail "the portable copy wrote into the user's profile: $(in_profiles)"
[ $failures -eq 0 ] && echo "ok: the portable copy keeps its settings and history beside itself"

# The same copy without its marker is an ordinary one.
rm "$folder/portable.txt"
set +e
out=$(run program --port COM9 --callsign TEST)
set -e
[ -n "$(in_profiles)" ] || fail "without the marker the history did not go to the user's profile: $out"
[ $failures -eq 0 ] && echo "ok: without the marker the history is in the user's profile"
rm -rf "$stick"

exit $((failures > 0))
