#!/bin/sh
# kolvar-logger.exe under wine on a real broker (Debian's mosquitto) on a free
# loopback port: the edition's own libmosquitto and JSON reading bring a
# plain number and a Tasmota message to their columns, a topic that goes
# silent is blank after the timeout, and the password is never printed. An
# mqtts:// broker is refused at the start: this edition has no TLS. Every
# wait is a bounded poll; everything started here is stopped here.
# usage: logger_mqtt_test.sh WORKDIR WINE KOLVAR-LOGGER-EXE
set -u
work=$1 wine=$2 logger=$3
here=$(cd "$(dirname "$0")/../alerts" && pwd)
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
pids=""
cleanup() { for p in $pids; do kill "$p" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; for f in *.log *.txt; do [ -f "$f" ] && { echo "--- $f"; head -c 2000 "$f" | tail -20; }; done; exit 1; }
. "$here/broker.sh"

"$wine" "$logger" --mqtt mqtts://127.0.0.1:1 --column 1=a/b --log tls.log --once 2> tls.txt
status=$?
[ $status = 2 ] || fail "mqtts:// ended with $status, not 2"
grep -q "TLS" tls.txt || fail "mqtts:// was refused without saying why"
[ ! -s tls.log ] || fail "a refused start wrote the log"

mosquitto_passwd -b -c passwords kolvar 's3cret' || fail "mosquitto_passwd"
chmod 600 passwords
start_broker "allow_anonymous false
user $(id -un)
password_file $PWD/passwords"

"$wine" "$logger" --mqtt "mqtt://kolvar:s3cret@127.0.0.1:$port" \
  --column 1=kolonna/sensor/kub/state \
  --column '2=tele/kolonna/SENSOR#DS18B20-1.Temperature' \
  --log temperatures.log --interval 1 --timeout 2 2> logger.txt &
logger_pid=$!
pids="$pids $logger_pid"

publish() { mosquitto_pub -h 127.0.0.1 -p "$port" -u kolvar -P s3cret -t "$1" -m "$2" 2>/dev/null; }
cr=$(printf '\r')
# until_line PATTERN SECONDS COMMAND...: runs COMMAND each tenth of a second
# until the log's last line matches PATTERN.
until_line() {
  pattern=$1; seconds=$2; shift 2
  n=0
  while ! tail -n 1 temperatures.log 2>/dev/null | grep -q -- "$pattern"; do
    kill -0 "$logger_pid" 2>/dev/null || fail "the logger ended"
    "$@"
    n=$((n + 1)); [ $n -gt $((seconds * 10)) ] && return 1; sleep 0.1
  done
}
both() {
  publish kolonna/sensor/kub/state 78.25
  publish tele/kolonna/SENSOR '{"Time":"2026-12-11T03:00:00","DS18B20-1":{"Id":"0000075A1B2C","Temperature":92.1},"TempUnit":"C"}'
}
plain_only() { publish kolonna/sensor/kub/state 78.5; }

until_line "^[0-9:]\{8\} 78\.250    92\.100$cr\$" 60 both ||
  fail "the plain and JSON payloads did not reach columns 1 and 2"
until_line "^[0-9:]\{8\} 78\.500$cr\$" 30 plain_only ||
  fail "the silent topic's column did not go blank"
grep -q "reading mqtt://…@127.0.0.1:$port" logger.txt || fail "the broker was not named"
grep -q 's3cret' logger.txt && fail "the password was printed"
grep -v "^[0-9:]\{8\}.*$cr\$" temperatures.log && fail "a line not whole"
exit 0
