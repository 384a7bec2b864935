#!/usr/bin/env bash
# A whole session through real input, against the stand-in client with a
# file-transfer window and the registered chat-room component: splash,
# handle, the two load lines; Start Idle with "Scroll dL" ticked, one real
# minute for the tick's three lines; Stop Idle; Advertise; "   X" ends the
# program with exit code 0. Every line is compared byte for byte with what
# the program's own line builders give, and the gaps between lines are timed.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

handle="Zoë Tester"
reason="gone fishing › back at 5"
# The download fields these texts give: the file name without its words and
# cut to 15 characters (the last a blank), the minutes left with their blank,
# the percent after " - " without "%".
session_expect advert advert / onload onload "$handle" / enabled enabled / \
    status status 0 0 1 / reason reason "$handle" "$reason" / \
    download download "holiday photos " "12 " "45" / disabled disabled / exclusive exclusive "$handle"

e2e_register_component
standin_start --transfer --transfer-caption "File Transfer - 45%" \
    --transfer-file "AOL Is Now Downloading holiday photos 2003.zip" --transfer-time "ABOUT 12 MINUTES REMAINING."

# Gaps are measured between the client's receipts; a wait starts only once
# the line before it has been received, so no gap can be shorter than its wait.
start_program
enter_handle "$handle"
drive wait-window quennetmain2 15000
session_wait_lines 2
drive is-visible quennetmain is-visible quennetID
[ "$(tr '\n' ' ' <<<"$OUT")" = "0 0 " ]
session_check_line 0 advert
session_check_line 1 onload
session_whole_wait 0 1 1

# The away reason replaces the preset; "Scroll dL" is ticked before the start.
drive click-in quennetmain2 $IDLER_REASON key end key shift+home type "$reason"
drive click-in quennetmain2 $IDLER_SCROLL
drive click-in quennetmain2 $IDLER_START
session_wait_lines 3
session_check_line 2 enabled
# The line goes out before the button's caption changes: the caption is waited for.
drive until-line "Stop Idle" child-rects quennetmain2 || fail "Command1 never read \"Stop Idle\": $OUT"
[ "$(grep -c 'Idle$' <<<"$OUT")" = 1 ]

echo "waiting for the minute tick"
session_wait_lines 6 75
session_check_line 3 status
session_check_line 4 reason
session_check_line 5 download
session_gap 2 3 59.9 61.5
session_gap 3 4 0.59 1.4
session_gap 4 5 0.49 1.3

drive click-in quennetmain2 $IDLER_START
session_wait_lines 7
session_check_line 6 disabled
drive until-line "Start Idle" child-rects quennetmain2 || fail "Command1 never read \"Start Idle\": $OUT"
[ "$(grep -c 'Idle$' <<<"$OUT")" = 1 ]

drive click-in quennetmain2 $IDLER_ADVERTISE
session_wait_lines 9
session_check_line 7 advert
session_check_line 8 exclusive
session_whole_wait 7 8 1

drive click-in quennetmain2 $IDLER_EXIT
rc=0
wait_exit "$PROGRAM_PID" 15 || rc=$?
echo "program exit code: $rc"
[ "$rc" = 0 ]
unset PROGRAM_PID
session_split
[ "$(session_count)" = 9 ]
echo PASS
