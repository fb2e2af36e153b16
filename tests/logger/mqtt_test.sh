#!/bin/sh
# kolvar-logger on a real broker (Debian's mosquitto) on a free loopback
# port, started here: a plain number and a JSON message reach their columns,
# a topic that goes silent is blank after the timeout while the other goes
# on, and the password in the broker's address is never printed. Every wait
# is a bounded poll; everything started here is stopped here.
# usage: mqtt_test.sh WORKDIR KOLVAR-LOGGER
set -u
work=$1
logger=$2
here=$(cd "$(dirname "$0")/../alerts" && pwd)
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
pids=""
cleanup() { for p in $pids; do kill "$p" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; for f in *.log *.txt; do [ -f "$f" ] && { echo "--- $f"; tail -20 "$f"; }; done; exit 1; }
. "$here/broker.sh"

mosquitto_passwd -b -c passwords kolvar 's3cret:pw' || fail "mosquitto_passwd"
chmod 600 passwords
start_broker "allow_anonymous false
user $(id -un)
password_file $PWD/passwords"

# No configuration of the user's own is read.
XDG_CONFIG_HOME=$PWD timeout 120 "$logger" --mqtt "mqtt://kolvar:s3cret%3Apw@127.0.0.1:$port" \
  --column 1=esp/sensor/cooling/state \
  --column '2=tele/tasmota/SENSOR#DS18B20-1.Temperature' \
  --column '3=tele/tasmota/SENSOR#DS18B20-2.Temperature' \
  --log temperatures.log --interval 1 --timeout 2 2> logger.txt &
logger_pid=$!
pids="$pids $logger_pid"

publish() { mosquitto_pub -h 127.0.0.1 -p "$port" -u kolvar -P 's3cret:pw' -t "$1" -m "$2" 2>/dev/null; }
cr=$(printf '\r')
# until_line PATTERN SECONDS COMMAND...: runs COMMAND each tenth of a second
# until a line of the log matches PATTERN.
until_line() {
  pattern=$1; seconds=$2; shift 2
  n=0
  while ! grep -q -- "$pattern" temperatures.log 2>/dev/null; do
    "$@"
    n=$((n + 1)); [ $n -gt $((seconds * 10)) ] && return 1; sleep 0.1
  done
}
both() {
  publish esp/sensor/cooling/state 23.125
  publish tele/tasmota/SENSOR '{"Time":"2026-12-11T03:00:00","DS18B20-1":{"Id":"0316A2795D8B","Temperature":78.4},"DS18B20-2":{"Id":"01191ED7B6A5","Temperature":80.1},"TempUnit":"C"}'
}
plain_only() { publish esp/sensor/cooling/state 23.5; }

until_line "^[0-9:]\{8\} 23\.125    78\.400    80\.100$cr\$" 20 both ||
  fail "the plain and JSON payloads did not reach columns 1 to 3"
until_line "^[0-9:]\{8\} 23\.500$cr\$" 20 plain_only ||
  fail "the silent topic's columns did not go blank"
kill -0 "$logger_pid" 2>/dev/null || fail "the logger ended by itself"
kill "$logger_pid"
wait "$logger_pid" || fail "the logger did not end with status 0 when stopped"
grep -q "reading mqtt://…@127.0.0.1:$port" logger.txt || fail "the broker was not named"
grep -q 's3cret' logger.txt && fail "the password was printed"
# Every line whole.
grep -v "^[0-9:]\{8\}.*$cr\$" temperatures.log && fail "a line not whole"
exit 0
