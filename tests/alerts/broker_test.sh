#!/bin/sh
# A real broker (Debian's mosquitto) on a free loopback port, started here:
# a headless run to its tank-limit stop publishes Home Assistant's discovery,
# the state and the stop event, and says "offline" itself when it ends; a
# run killed with -9 is reported "offline" by the broker, from its will. Then
# a broker that wants a password: the run gets in with the one in its URL and
# never prints it. Every wait is a bounded poll; everything started here is
# stopped here. The Windows build runs it too, its kolvar-sim.exe under wine.
# usage: broker_test.sh WORKDIR PROGRAM... (kolvar-sim, an emulator first if any)
set -u
work=$1; shift
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
pids=""
cleanup() { for p in $pids; do kill "$p" 2>/dev/null; done; }
trap cleanup EXIT
fail() { echo "FAIL: $*"; for f in *.log *.txt; do [ -f "$f" ] && { echo "--- $f"; cut -c1-300 "$f" | tail -20; }; done; exit 1; }
. "$here/broker.sh"

subscribe() { # subscribe FILE [auth...]: every kolvar and discovery message into FILE
  out=$1; shift
  timeout 120 mosquitto_sub -h 127.0.0.1 -p "$port" "$@" -v -t 'kolvar/#' -t 'homeassistant/#' \
    -t 'check/#' > "$out" 2>&1 &
  pids="$pids $!"
  # Ready once its own check message comes back.
  n=0
  while ! grep -q '^check/ready' "$out"; do
    mosquitto_pub -h 127.0.0.1 -p "$port" "$@" -t check/ready -m 1 2>/dev/null
    n=$((n + 1)); [ $n -gt 50 ] && fail "the subscriber did not start"; sleep 0.1
  done
}

# --- A whole run to its stop.
start_broker "allow_anonymous true"
subscribe sub.txt
printf 'name = run1\n' > kolvar-web.conf
timeout 150 "$@" --headless --tails --mqtt "mqtt://127.0.0.1:$port" > run1.txt 2> run1-err.txt ||
  fail "the run failed"
grep -q "^alerts: mqtt://127.0.0.1:$port" run1.txt || fail "the channel was not named"
wait_for sub.txt '^kolvar/run1/availability offline' 10 || fail "no offline at the end"
for pattern in \
  '^homeassistant/sensor/kolvar_run1/t1/config {"unique_id":"kolvar_run1_t1"' \
  '^homeassistant/sensor/kolvar_run1/t4/config ' \
  '^homeassistant/binary_sensor/kolvar_run1/running/config ' \
  '^homeassistant/binary_sensor/kolvar_run1/valve_open/config ' \
  '^homeassistant/sensor/kolvar_run1/takeoff/config ' \
  '^homeassistant/sensor/kolvar_run1/stop_reason/config ' \
  '^kolvar/run1/availability online' \
  '^kolvar/run1/state {"running":true,' \
  '^kolvar/run1/event {"name":"run1","event":"run.started"' \
  '^kolvar/run1/event {"name":"run1","event":"system_stop.tank_limit","text":"Система остановлена: Достигнут предел температуры бака\\nОхлаждение остаётся включённым ещё 10 мин"' \
  '^kolvar/run1/state {"running":false,"stopped":true,"stop_reason":"Достигнут предел температуры бака"'; do
  grep -q -- "$pattern" sub.txt || fail "not published: $pattern"
done
# The stop's state is the last state, and it stays on the broker (retained).
timeout 10 mosquitto_sub -h 127.0.0.1 -p "$port" -t kolvar/run1/state -C 1 -W 5 > retained.txt ||
  fail "no retained state"
grep -q '"stop_reason":"Достигнут предел температуры бака"' retained.txt || fail "retained state"

# --- A long run at a high speed, killed with -9 once its state is out: the
# broker tells, from the will.
printf 'name = run2\n' > kolvar-web.conf
"$@" --headless --speed 60 --hours 100 --mqtt "mqtt://127.0.0.1:$port" > run2.txt 2>&1 &
victim=$!
pids="$pids $victim"
wait_for sub.txt '^kolvar/run2/state ' 30 || fail "run2 never published its state"
kill -0 "$victim" 2>/dev/null || fail "run2 ended by itself"
grep -q '^kolvar/run2/availability offline' sub.txt && fail "run2 said offline while it ran"
kill -9 "$victim"
wait "$victim" 2>/dev/null
wait_for sub.txt '^kolvar/run2/availability offline' 20 || fail "the broker did not say offline"

# --- A broker that wants a password.
mosquitto_passwd -b -c passwords kolvar 's3cret:pw' || fail "mosquitto_passwd"
chmod 600 passwords
# A broker started by root would read the file as user mosquitto, not its owner.
start_broker "allow_anonymous false
user $(id -un)
password_file $PWD/passwords"
subscribe sub3.txt -u kolvar -P 's3cret:pw'
printf 'name = run3\n' > kolvar-web.conf
timeout 150 "$@" --headless --hours 0.2 --mqtt "mqtt://kolvar:s3cret%3Apw@127.0.0.1:$port" \
  > run3.txt 2> run3-err.txt || fail "run3 failed"
wait_for sub3.txt '^kolvar/run3/availability offline' 10 || fail "run3 was not let in"
grep -q '^kolvar/run3/event {"name":"run3","event":"run.started"' sub3.txt || fail "run3 event"
grep -q 's3cret' run3.txt run3-err.txt runs/* trace.csv && fail "the password was written out"
exit 0
