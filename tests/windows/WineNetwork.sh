#!/usr/bin/env bash
# libpq and OpenSSL for Windows under Wine against a Debian PostgreSQL 15 on 127.0.0.1, the station
# network's link: with sslmode=verify-full the probe connects over TLS 1.3 with the CA and the password
# where Windows keeps them (%APPDATA%\postgresql\root.crt and pgpass.conf) or where the connection
# string and PGPASSFILE name them, and a hostile text comes back unchanged through a parameterised
# query; a server certificate of another CA, a host name the certificate does not name and a wrong
# password are refused with libpq's reason.
#   WineNetwork.sh WINE_RUN PQ_PROBE_EXE POSTGRES_FIXTURE
set -euo pipefail
wine_run=$1 probe=$2 fixture=$3
source "$fixture"
scratch=$(mktemp -d)
chmod 755 "$scratch"
appdata_postgresql=""
trap 'postgres_stop; [ -z "$appdata_postgresql" ] || rm -rf "$appdata_postgresql"; rm -rf "$scratch"' EXIT
failures=0

postgres_start "$scratch/server"
postgres_sql "CREATE ROLE station LOGIN PASSWORD 'launch-site-1'"

# The Wine user's %APPDATA%, where libpq on Windows looks for root.crt and pgpass.conf by default.
"$wine_run" cmd /c exit >/dev/null 2>&1 || true
appdata=$("$wine_run" cmd /c 'echo %APPDATA%' 2>/dev/null | tr -d '\r')
appdata_postgresql="$("$wine_run" winepath -u "$appdata" 2>/dev/null | tr -d '\r')/postgresql"
mkdir -p "$appdata_postgresql"
cp "$PG_CA" "$appdata_postgresql/root.crt"
echo "localhost:$PG_PORT:postgres:station:launch-site-1" >"$appdata_postgresql/pgpass.conf"
printf '127.0.0.1:%s:postgres:station:launch-site-1\n' "$PG_PORT" >"$scratch/pgpass.conf"
printf '127.0.0.1:%s:postgres:station:not-the-password\n' "$PG_PORT" >"$scratch/wrong-pgpass.conf"

hostile=$'K5-0412\'); DROP TABLE attempts; -- "\\ $1'
base="port=$PG_PORT dbname=postgres user=station sslmode=verify-full"

# NAME | PGPASSFILE (empty: libpq's own) | connection string | expected output (ok) or reason (refused)
cases=(
  "Windows' own places|        |host=localhost $base|TLSv1.3 $hostile"
  "named files|Z:$scratch/pgpass.conf|host=127.0.0.1 $base sslrootcert=Z:$PG_CA|TLSv1.3 $hostile"
  "another CA|Z:$scratch/pgpass.conf|host=127.0.0.1 $base sslrootcert=Z:$PG_OTHER_CA|certificate verify failed"
  "another host name|Z:$scratch/pgpass.conf|host=station-db.example hostaddr=127.0.0.1 $base|does not match host name \"station-db.example\""
  "wrong password|Z:$scratch/wrong-pgpass.conf|host=127.0.0.1 $base|password authentication failed for user \"station\""
)
for entry in "${cases[@]}"; do
  IFS='|' read -r name passfile conninfo expected <<<"$entry"
  passfile=${passfile// /}
  code=0
  if [ -n "$passfile" ]; then
    PGPASSFILE=$passfile "$wine_run" "$probe" "$conninfo" "$hostile" >"$scratch/out" 2>&1 || code=$?
  else
    "$wine_run" "$probe" "$conninfo" "$hostile" >"$scratch/out" 2>&1 || code=$?
  fi
  output=$(tr -d '\r' <"$scratch/out")
  if [[ "$expected" == TLSv1.3* ]]; then
    [ $code -eq 0 ] && [ "$output" = "$expected" ] ||
      { echo "FAIL: $name: exit $code, expected 0 and '$expected', got: $output"; failures=$((failures + 1)); }
  else
    [ $code -eq 1 ] && [[ "$output" == *"$expected"* ]] ||
      { echo "FAIL: $name: exit $code, expected 1 and '$expected', got: $output"; failures=$((failures + 1)); }
  fi
done

[ $failures -eq 0 ] && echo "ok: ${#cases[@]} connections as expected"
exit $((failures > 0))
