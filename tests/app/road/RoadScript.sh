#!/bin/sh
# The picture road played by an input script on the headless game against the local content
# server: a small catalogue, the server on free ports, one run from the gallery through the
# unlock and the difficulty choice into the loaded game, and a restarted run on the same data.
# Every window the run opens must build, and each step leaves a screenshot in WORK_DIR/shots.
#   RoadScript.sh CONTENT_MAKER CONTENT_SERVER GAME SCRIPTS_DIR WORK_DIR
set -eu
maker=$1; server=$2; game=$3; scripts=$4; work=$5
rm -rf "$work"
mkdir -p "$work/certs" "$work/shots"
cd "$work/certs"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj "/CN=road test CA" -keyout ca-key.pem -out ca.pem 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=127.0.0.1" \
  -keyout server-key.pem -out server.csr 2>/dev/null
printf "subjectAltName=IP:127.0.0.1\n" > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca-key.pem -CAcreateserial -days 2 \
  -extfile server.ext -out server.pem 2>/dev/null
cd "$work"
"$maker" --out catalogue --no-photos --size 1024 --minimum 6 --gallery 6 --groups 0 --themes 1 \
  --theme-size 2 --daily-days 2 --future-days 0 --jobs 3 2>maker.log
"$server" --catalogue catalogue --cert certs/server.pem --key certs/server-key.pem --api-port 0 \
  --cdn-port 0 --ports-file ports.txt 2>server.log &
server_pid=$!
trap 'kill $server_pid 2>/dev/null || true' EXIT
for i in $(seq 1 100); do
  [ -s ports.txt ] && break
  sleep 0.1
done
api="127.0.0.1:$(sed -n 's/^api-port=//p' ports.txt)"
cdn="127.0.0.1:$(sed -n 's/^cdn-port=//p' ports.txt)"
for name in road restart; do
  sed "s|SHOTS|$work/shots|" "$scripts/$name.script" > "$name.script"
  "$game" --headless --log --audio off --data-dir data --api-host "$api" --cdn-base "$cdn" \
    --ca-bundle certs/ca.pem --script "$name.script" > "$name.log" 2>&1
  if grep -q "failed! window\|missing node" "$name.log"; then
    grep "failed! window\|missing node" "$name.log"
    exit 1
  fi
done
grep -q "GET //pics/art_landscape_02.jpic 200" server.log
for shot in 1-gallery 2-unlock 3-spend 4-difficulty 5-loading 6-board 7-gallery-restarted; do
  [ -s "shots/$shot.png" ]
done
echo "road played; screenshots in $work/shots"
