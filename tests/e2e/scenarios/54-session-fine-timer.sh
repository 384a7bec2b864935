#!/usr/bin/env bash
# The program asks for the 1 ms system timer only while a wait runs, and gives
# every request back, as Wine's relay trace of its calls to timeBeginPeriod
# and timeEndPeriod shows (only those two calls are traced):
#  - at the prompt it has asked for none;
#  - after the load's wait, Start Idle and Stop Idle, every request is back;
#  - "   X" clicked while Advertise waits between its two lines ends the
#    program inside that wait, and that wait's request is back too.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

trace="$STANDIN_DIR/relay.log"
# The relay channel is off everywhere else, so the setting only limits this trace.
e2e_run reg add 'HKCU\Software\Wine\Debug' /v RelayInclude /t REG_SZ \
    /d 'winmm.timeBeginPeriod;winmm.timeEndPeriod' /f || fail "could not limit the relay trace"

calls() { grep -c "Call winmm\.$1(00000001)" "$trace" || true; }

# Every request asked for so far is given back, and there were at least MIN.
expect_all_back() {  # WHEN MIN
    local asked given
    asked=$(calls timeBeginPeriod)
    given=$(calls timeEndPeriod)
    echo "$1: $asked asked for, $given given back"
    [ "$asked" -ge "$2" ] || fail "$1: fewer than $2 requests: a wait ran without the fine timer"
    [ "$asked" = "$given" ] || fail "$1: a request is still held"
}

session_expect advert advert
standin_start

WINEDEBUG=trace+relay wine "$WIN_BIN/redoz.exe" >>"$E2E_DIR/wine-out.log" 2>"$trace" &
PROGRAM_PID=$!
drive wait-window quennetmain 20000 || fail "the splash window did not appear"
to_prompt
grep -q 'RelayInclude' "$trace" || fail "the relay trace is not on"
expect_eq "requests at the prompt" 0 "$(calls timeBeginPeriod)"

drive key enter || fail "could not press Enter"
session_wait_lines 2 || fail "no load lines"
drive click-in quennetmain2 $IDLER_START
session_wait_lines 3 || fail "no line from Start Idle"
drive until-line "Stop Idle" child-rects quennetmain2 || fail "Command1 never read \"Stop Idle\": $OUT"
expect_all_back "after the load and Start Idle" 1
drive click-in quennetmain2 $IDLER_START
session_wait_lines 4 || fail "no line from Stop Idle"
drive until-line "Start Idle" child-rects quennetmain2 || fail "Command1 never read \"Start Idle\": $OUT"
expect_all_back "after Stop Idle" 1
before=$(calls timeBeginPeriod)

# Both clicks are queued at once: "   X" is handled by the pump of the wait
# that Advertise's first line begins.
drive click-in quennetmain2 $IDLER_ADVERTISE click-in quennetmain2 $IDLER_EXIT
expect_exit 0 15
session_split
expect_eq "messages received" 5 "$(session_count)"
session_check_line 4 advert || fail "the last message is not Advertise's first line"
echo "Advertise's second line never came: the program ended inside its wait"
expect_all_back "after the end inside a wait" $((before + 1))
echo PASS
