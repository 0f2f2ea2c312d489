#!/usr/bin/env bash
# nimbrel-k5.exe sync under Wine, through the Windows libpq with OpenSSL, against the tests' PostgreSQL
# 15 server on this machine (TLS alone on 127.0.0.1, its certificate from a CA the test makes): a
# history of three attempts, programmed by the Linux programmer into the simulated sonde, arrives once
# with sslmode=verify-full and the CA and the password where Windows keeps them
# (%APPDATA%\postgresql\root.crt and pgpass.conf); a second sync, with both named by the connection
# string and PGPASSFILE, sends nothing again; a certificate of another CA, a host name the certificate
# does not name and a wrong password are refused with their exit codes and libpq's reason, and nothing
# arrives twice.
#   WineNetwork.sh WINE_RUN NIMBREL_K5_EXE POSTGRES_SERVER NIMBREL_K5_SIM NIMBREL_K5 (the Linux programs)
set -euo pipefail
wine_run=$1 programmer=$2 postgres_server=$3 simulator=$4 linux_cli=$5
scratch=$(mktemp -d)
server="" sim="" appdata_postgresql=""
cleanup() {
  [ -z "$sim" ] || { kill "$sim" 2>/dev/null; wait "$sim" 2>/dev/null; }
  # The server stops when its standard input ends.
  [ -z "$server" ] || { exec 3>&-; wait "$server" 2>/dev/null; }
  [ -z "$appdata_postgresql" ] || rm -rf "$appdata_postgresql"
  rm -rf "$scratch"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

station=station_win password=launch-site-1
mkfifo "$scratch/server-input"
"$postgres_server" "$station:$password" <"$scratch/server-input" >"$scratch/server.env" 2>"$scratch/server.err" &
server=$!
exec 3>"$scratch/server-input"
for _ in $(seq 600); do
  grep -qx ready "$scratch/server.env" && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.2
done
grep -qx ready "$scratch/server.env" || { echo "FAIL: the server did not start"; cat "$scratch/server.err"; exit 1; }
source <(grep -vx ready "$scratch/server.env")
rows_on_server() {
  psql -X -tA "$PG_OWNER" -c "SELECT count(*) FROM nimbrel_k5.attempts WHERE network_station = '$station'"
}

# Three attempts in a history of this run's own, as a station's programmer records them.
export NIMBREL_K5_HISTORY="$scratch/history.sqlite"
"$simulator" --link "$scratch/sonde" >"$scratch/sim.out" 2>"$scratch/sim.err" &
sim=$!
for _ in $(seq 100); do [ -L "$scratch/sonde" ] && break; sleep 0.05; done
for _ in 1 2 3; do
  "$linux_cli" program --port "$scratch/sonde" --callsign TEST >/dev/null 2>"$scratch/program.err" ||
    { echo "FAIL: the Linux programmer did not program the simulated sonde"; cat "$scratch/program.err"; exit 1; }
done
kill "$sim"; wait "$sim" 2>/dev/null || true; sim=""
export NIMBREL_K5_HISTORY="Z:$scratch/history.sqlite"

# The Wine user's %APPDATA%, where libpq on Windows looks for root.crt and pgpass.conf by default.
"$wine_run" cmd /c exit >/dev/null 2>&1 || true
appdata=$("$wine_run" cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
appdata_postgresql="$("$wine_run" winepath -u "$appdata" 2>/dev/null | tr -d '\r')/postgresql"
mkdir -p "$appdata_postgresql"
cp "$PG_CA" "$appdata_postgresql/root.crt"
echo "localhost:$PG_PORT:postgres:$station:$password" >"$appdata_postgresql/pgpass.conf"
printf '127.0.0.1:%s:postgres:%s:%s\n' "$PG_PORT" "$station" "$password" >"$scratch/pgpass.conf"
printf '127.0.0.1:%s:postgres:%s:not-the-password\n' "$PG_PORT" "$station" >"$scratch/wrong-pgpass.conf"

base="port=$PG_PORT dbname=postgres user=$station sslmode=verify-full"
# NAME | PGPASSFILE (-: libpq's own) | connection string | exit code | what it says (a pattern: libpq's
# reason lies within it)
cases=(
  "Windows' own places|-|host=localhost $base|0|3 attempts sent, 0 completed, 0 there already"
  "named files|Z:$scratch/pgpass.conf|host=127.0.0.1 $base sslrootcert=Z:$PG_CA|0|0 attempts sent, 0 completed, 3 there already"
  "another CA|Z:$scratch/pgpass.conf|host=127.0.0.1 $base sslrootcert=Z:$PG_OTHER_CA|33|TLS failed (*certificate verify failed"
  "another host name|Z:$scratch/pgpass.conf|host=station-db.example hostaddr=127.0.0.1 $base|33|TLS failed (*does not match host name \"station-db.example\""
  "wrong password|Z:$scratch/wrong-pgpass.conf|host=127.0.0.1 $base|32|the server refused the login (*password authentication failed for user \"$station\""
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name passfile conninfo expected_code expected <<<"$entry"
  code=0
  if [ "$passfile" = - ]; then
    "$wine_run" "$programmer" sync --connection "$conninfo" >"$scratch/out" 2>&1 || code=$?
  else
    PGPASSFILE=$passfile "$wine_run" "$programmer" sync --connection "$conninfo" >"$scratch/out" 2>&1 || code=$?
  fi
  output=$(tr -d '\r' <"$scratch/out")
  [ "$code" = "$expected_code" ] && [[ "$output" == *$expected* ]] ||
    fail "$name: exit $code, expected $expected_code and '$expected', got: $output"
done
[ "$(rows_on_server)" = 3 ] || fail "the server holds $(rows_on_server) of the station's attempts, not 3"

[ $failures -eq 0 ] && echo "ok: ${#cases[@]} syncs as expected, each attempt on the server once"
exit $((failures > 0))
