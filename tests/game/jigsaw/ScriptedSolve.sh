#!/bin/sh
# A scripted headless run of the jigsaw test driver against the local content server: a small
# catalogue, the server on free ports, one run that lays the table out and writes the solving
# script, and a fresh run that downloads the picture and plays the script with --script, writing
# the screenshots at start, half-way and finished into the work folder.
#   ScriptedSolve.sh CONTENT_MAKER CONTENT_SERVER DRIVER WORK_DIR TILES PICTURE
set -eu
maker=$1; server=$2; driver=$3; work=$4; tiles=$5; picture=$6
rm -rf "$work"
mkdir -p "$work/certs" "$work/shots"
cd "$work/certs"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj "/CN=jigsaw test CA" -keyout ca-key.pem -out ca.pem 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=127.0.0.1" \
  -keyout server-key.pem -out server.csr 2>/dev/null
printf "subjectAltName=IP:127.0.0.1\n" > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca-key.pem -CAcreateserial -days 2 \
  -extfile server.ext -out server.pem 2>/dev/null
cd "$work"
"$maker" --out catalogue --minimum 4 --gallery 4 --groups 1 --group-size 2 --themes 1 --theme-size 2 \
  --daily-days 2 --future-days 0 --jobs 3 2>maker.log
"$server" --catalogue catalogue --cert certs/server.pem --key certs/server-key.pem --api-port 0 \
  --cdn-port 0 --ports-file ports.txt 2>server.log &
server_pid=$!
trap 'kill $server_pid 2>/dev/null || true' EXIT
for i in $(seq 1 100); do
  [ -s ports.txt ] && break
  sleep 0.1
done
cdn="127.0.0.1:$(sed -n 's/^cdn-port=//p' ports.txt)"
common="--headless --catalogue catalogue --cdn-base $cdn --picture $picture --size $tiles"
"$driver" $common --data-dir layout --write-script solve.script --shots "$work/shots" > layout.log 2>&1
"$driver" $common --data-dir play --script solve.script > play.log 2>&1
grep -q "JigsawDriver: solved $picture" play.log
for shot in start half finished; do
  [ -s "shots/jigsaw${tiles}_$shot.png" ]
done
echo "solved $picture in $tiles tiles; screenshots in $work/shots"
