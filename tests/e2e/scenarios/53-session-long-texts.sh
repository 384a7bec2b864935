#!/usr/bin/env bash
# A handle and an away reason of 40,000 characters each, pasted by the user
# through the clipboard into the two text boxes, reach the chat room whole:
# the onload line carries the whole handle, and the first minute tick's
# reason line the whole handle and reason, byte for byte.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
SESSION_DIR="$E2E_DIR/session-long-texts"
source "$REPO_ROOT/tests/e2e/session.sh"
e2e_prefix
e2e_display
trap 'kill "${PROGRAM_PID:-}" "${CLIENT_PID:-}" 2>/dev/null; e2e_stop' EXIT

count=40000
perl -CO -e "print \"\\x{f8}\" x $count" >"$SESSION_DIR/handle"  # ø, 0xF8 in Windows-1252
perl -e "print 'r' x $count" >"$SESSION_DIR/reason"
handle="@file:$(e2e_winpath "$SESSION_DIR/handle")"
reason="@file:$(e2e_winpath "$SESSION_DIR/reason")"
session_expect advert advert / onload onload "$handle" / enabled enabled / \
    status status 0 0 1 / reason reason "$handle" "$reason"

# A cut text shows in the lengths; the bytes shown end alike.
check_line() {  # INDEX NAME
    session_check_line "$@" && return 0
    printf '  got %s bytes, want %s\n' "$(wc -c <"$(printf '%s/got/%03d.bin' "$SESSION_DIR" "$1")")" \
        "$(wc -c <"$SESSION_DIR/want/$2.bin")"
    return 1
}

e2e_register_component
session_start_client

e2e_start PROGRAM_PID "$WIN_BIN/redoz.exe"
drive wait-window quennetmain 20000 click-in quennetmain $SPLASH_CLICK wait-window quennetID 5000
drive key end key shift+home clip-fill ø $count key ctrl+v key enter
drive wait-window quennetmain2 20000
session_wait_lines 2
session_check_line 0 advert
check_line 1 onload

drive click-in quennetmain2 $IDLER_REASON key end key shift+home clip-fill r $count key ctrl+v
drive click-in quennetmain2 $IDLER_START
session_wait_lines 3
session_check_line 2 enabled

echo "waiting for the minute tick"
session_wait_lines 5 75
session_check_line 3 status
check_line 4 reason

drive click-in quennetmain2 $IDLER_EXIT
rc=0
session_wait_exit "$PROGRAM_PID" 15 || rc=$?
echo "program exit code: $rc"
[ "$rc" = 0 ]
unset PROGRAM_PID
echo PASS
