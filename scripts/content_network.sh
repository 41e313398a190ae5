#!/usr/bin/env bash
# A content network on this machine: Debian's nginx serving a published tree over HTTPS
# on 127.0.0.1, with a test CA and a 127.0.0.1 certificate made here by openssl.
#
#   scripts/content_network.sh start DIR PORT   serve DIR/tree on https://127.0.0.1:PORT
#                                               (the CA the game must trust: DIR/pki/ca.pem)
#   scripts/content_network.sh stop DIR         stop the server started for DIR, by its pid
#
# Fill DIR/tree with `publish tree CONTENT DIR/tree --root 127.0.0.1:PORT` (tools/publish)
# first; docs/content-network.md shows a whole local demo.
set -euo pipefail

usage() {
  echo "usage: $0 start DIR PORT | stop DIR" >&2
  exit 2
}

make_pki() {
  local pki="$1"
  [[ -f "$pki/server.pem" ]] && return 0
  mkdir -p "$pki"
  openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 2 \
    -subj "/CN=Content Network Test CA" -keyout "$pki/ca.key" -out "$pki/ca.pem" \
    -addext "basicConstraints=critical,CA:TRUE" -addext "keyUsage=critical,keyCertSign,cRLSign" 2>/dev/null
  openssl req -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -subj "/CN=127.0.0.1" \
    -keyout "$pki/server.key" -out "$pki/server.csr" 2>/dev/null
  printf 'subjectAltName=IP:127.0.0.1\nbasicConstraints=critical,CA:FALSE\n' >"$pki/server.ext"
  openssl x509 -req -in "$pki/server.csr" -CA "$pki/ca.pem" -CAkey "$pki/ca.key" -CAcreateserial \
    -days 2 -extfile "$pki/server.ext" -out "$pki/server.pem" 2>/dev/null
  # nginx's workers run as an unprivileged user: the test key must be readable to them.
  chmod 644 "$pki/server.key"
}

start() {
  local dir port
  dir="$(cd "$1" && pwd)"
  port="$2"
  [[ "$port" =~ ^[0-9]+$ ]] || usage
  command -v nginx >/dev/null || { echo "nginx is not installed (scripts/packages.txt)" >&2; exit 1; }
  [[ -d "$dir/tree" ]] || { echo "$dir/tree is missing: publish a tree first" >&2; exit 1; }
  make_pki "$dir/pki"
  mkdir -p "$dir/nginx/tmp"
  cat >"$dir/nginx/nginx.conf" <<CONF
worker_processes 1;
pid $dir/nginx/nginx.pid;
error_log $dir/nginx/error.log;
events { worker_connections 64; }
http {
  access_log $dir/nginx/access.log;
  client_body_temp_path $dir/nginx/tmp/body;
  proxy_temp_path $dir/nginx/tmp/proxy;
  fastcgi_temp_path $dir/nginx/tmp/fastcgi;
  uwsgi_temp_path $dir/nginx/tmp/uwsgi;
  scgi_temp_path $dir/nginx/tmp/scgi;
  default_type application/octet-stream;
  types { application/json json; application/xml xml; }
  server {
    listen 127.0.0.1:$port ssl;
    ssl_certificate $dir/pki/server.pem;
    ssl_certificate_key $dir/pki/server.key;
    root $dir/tree;
    location / { try_files \$uri =404; }
  }
}
CONF
  nginx -p "$dir/nginx" -c "$dir/nginx/nginx.conf" -e "$dir/nginx/error.log"
  # The master writes its pid once it listens.
  for _ in $(seq 1 100); do
    [[ -s "$dir/nginx/nginx.pid" ]] && break
    sleep 0.05
  done
  [[ -s "$dir/nginx/nginx.pid" ]] || { cat "$dir/nginx/error.log" >&2; exit 1; }
  echo "serving $dir/tree on https://127.0.0.1:$port (CA $dir/pki/ca.pem, pid $(cat "$dir/nginx/nginx.pid"))"
}

stop() {
  local pidfile="$1/nginx/nginx.pid" pid
  [[ -s "$pidfile" ]] || return 0
  pid="$(cat "$pidfile")"
  kill "$pid" 2>/dev/null || true
  for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.05
  done
  rm -f "$pidfile"
}

case "${1:-}" in
  start) [[ $# -eq 3 ]] || usage; start "$2" "$3" ;;
  stop) [[ $# -eq 2 ]] || usage; stop "$2" ;;
  *) usage ;;
esac
