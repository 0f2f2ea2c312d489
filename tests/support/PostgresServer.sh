# A throwaway PostgreSQL 15 server for the station network's tests (sourced, not run). Its cluster lives
# in a folder of the caller's and runs as the unprivileged user nobody, since PostgreSQL refuses to run
# as root; it listens on a Unix socket in that folder, where the cluster's owner "postgres" logs in
# without a password, and on 127.0.0.1 for TLS alone, with a password, its certificate (for
# "localhost" and 127.0.0.1) signed by a CA made here.
#   postgres_start FOLDER   starts it; sets PG_SOCKET, PG_PORT, PG_CA (the CA's certificate) and
#                           PG_OTHER_CA (a CA that signed nothing of the server's)
#   postgres_sql SQL        runs SQL as the owner over the socket
#   postgres_stop           stops it (the caller's EXIT trap calls it)
PG_BIN=/usr/lib/postgresql/15/bin
PG_USER=nobody
PG_FOLDER=""

postgres_as_user() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u "$PG_USER" -- "$@"; else "$@"; fi
}

# A CA (NAME.crt, NAME.key) in the cluster's folder.
postgres_make_ca() {
  openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Station network test CA $1" \
    -keyout "$PG_FOLDER/$1.key" -out "$PG_FOLDER/$1.crt" 2>/dev/null
}

postgres_start() {
  PG_FOLDER=$1
  mkdir -p "$PG_FOLDER"
  postgres_make_ca ca && postgres_make_ca other-ca
  openssl req -newkey rsa:2048 -nodes -subj "/CN=localhost" -keyout "$PG_FOLDER/server.key" \
    -out "$PG_FOLDER/server.csr" 2>/dev/null
  printf 'subjectAltName=DNS:localhost,IP:127.0.0.1\n' >"$PG_FOLDER/server.ext"
  openssl x509 -req -in "$PG_FOLDER/server.csr" -CA "$PG_FOLDER/ca.crt" -CAkey "$PG_FOLDER/ca.key" \
    -CAcreateserial -days 2 -extfile "$PG_FOLDER/server.ext" -out "$PG_FOLDER/server.crt" 2>/dev/null
  chmod 600 "$PG_FOLDER/server.key"
  [ "$(id -u)" -ne 0 ] || chown -R "$PG_USER" "$PG_FOLDER"
  PG_SOCKET=$PG_FOLDER
  PG_CA=$PG_FOLDER/ca.crt
  PG_OTHER_CA=$PG_FOLDER/other-ca.crt
  postgres_as_user "$PG_BIN/initdb" --no-sync -D "$PG_FOLDER/data" -U postgres --auth-local=trust \
    --auth-host=reject >"$PG_FOLDER/initdb.log" 2>&1 || { cat "$PG_FOLDER/initdb.log"; return 1; }
  printf 'local all all trust\nhostssl all all 127.0.0.1/32 scram-sha-256\n' >"$PG_FOLDER/data/pg_hba.conf"
  # A free port: the kernel's pick for a socket that is closed again at once.
  PG_PORT=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  # On one line: pg_ctl hands the options to a shell.
  local options="-c listen_addresses=127.0.0.1 -c port=$PG_PORT -c unix_socket_directories=$PG_SOCKET"
  options+=" -c ssl=on -c ssl_cert_file=$PG_FOLDER/server.crt -c ssl_key_file=$PG_FOLDER/server.key"
  postgres_as_user "$PG_BIN/pg_ctl" start -w -D "$PG_FOLDER/data" -l "$PG_FOLDER/server.log" -o "$options" >/dev/null ||
    { cat "$PG_FOLDER/server.log"; return 1; }
}

postgres_sql() {
  postgres_as_user "$PG_BIN/psql" -X -q -v ON_ERROR_STOP=1 -h "$PG_SOCKET" -p "$PG_PORT" -U postgres \
    -d postgres -tA -c "$1"
}

postgres_stop() {
  [ -n "$PG_FOLDER" ] && [ -d "$PG_FOLDER/data" ] || return 0
  postgres_as_user "$PG_BIN/pg_ctl" stop -D "$PG_FOLDER/data" -m fast >/dev/null 2>&1 || true
}
