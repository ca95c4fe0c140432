# Sourced by the test scripts that run against the local content server: in $work (made afresh) a
# certificate authority and a server certificate for 127.0.0.1, a catalogue made with the content
# tool's options in $catalogue_args, and the server on free ports, stopped when the script ends.
# Needs $maker, $server, $work, $catalogue_args and $support (this folder; and $server_args, the
# server's further options, when set); sets $api and $cdn.
. "$support/WaitFor.sh"
rm -rf "$work"
mkdir -p "$work/certs" "$work/shots"
cd "$work/certs"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 2 \
  -subj "/CN=local test CA" -keyout ca-key.pem -out ca.pem 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -subj "/CN=127.0.0.1" \
  -keyout server-key.pem -out server.csr 2>/dev/null
printf "subjectAltName=IP:127.0.0.1\n" > server.ext
openssl x509 -req -in server.csr -CA ca.pem -CAkey ca-key.pem -CAcreateserial -days 2 \
  -extfile server.ext -out server.pem 2>/dev/null
cd "$work"
"$maker" --out catalogue $catalogue_args 2>maker.log
"$server" --catalogue catalogue --cert certs/server.pem --key certs/server-key.pem --api-port 0 \
  --cdn-port 0 --ports-file ports.txt ${server_args:-} 2>server.log &
server_pid=$!
trap 'kill $server_pid 2>/dev/null || true' EXIT
# The ports file is written once both sides listen.
listening() { grep -q "^cdn-port=" ports.txt 2>/dev/null || ! kill -0 $server_pid 2>/dev/null; }
WaitFor listening && grep -q "^cdn-port=" ports.txt || { echo "the content server did not start"; cat server.log; exit 1; }
api="127.0.0.1:$(sed -n 's/^api-port=//p' ports.txt)"
cdn="127.0.0.1:$(sed -n 's/^cdn-port=//p' ports.txt)"
