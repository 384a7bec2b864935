#!/usr/bin/env bash
# A handle and an away reason of 40,000 characters each, pasted by the user
# through the clipboard into the two text boxes, reach the chat room whole:
# the onload line carries the whole handle, and the first minute tick's
# reason line the whole handle and reason, byte for byte. The expected lines
# come from the program's own line builders, so each line's length is also
# checked against the figure known from outside them.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

count=40000
# The handle in ø (0xF8 in Windows-1252), the reason in plain letters.
python3 -c "import sys; sys.stdout.buffer.write('\u00f8'.encode() * $count)" >"$STANDIN_DIR/handle"
python3 -c "import sys; sys.stdout.buffer.write(b'r' * $count)" >"$STANDIN_DIR/reason"
handle="@file:$(e2e_winpath "$STANDIN_DIR/handle")"
reason="@file:$(e2e_winpath "$STANDIN_DIR/reason")"
session_expect advert advert / onload onload "$handle" / enabled enabled / \
    status status 0 0 1 / reason reason "$handle" "$reason"

e2e_register_component
standin_start

start_program
to_prompt
drive key end key shift+home clip-fill ø $count key ctrl+v key enter
drive wait-window quennetmain2 20000
session_wait_lines 2
session_check_line 0 advert
session_check_line 1 onload
expect_eq "onload line bytes (262 + 40,000)" 40262 "$(wc -c <"$STANDIN_DIR/got/001.bin")"

drive click-in quennetmain2 $IDLER_REASON key end key shift+home clip-fill r $count key ctrl+v
drive click-in quennetmain2 $IDLER_START
session_wait_lines 3
session_check_line 2 enabled

echo "waiting for the minute tick"
session_wait_lines 5 75
session_check_line 3 status
session_check_line 4 reason
expect_eq "reason line bytes (206 + 40,000 + 40,000)" 80206 "$(wc -c <"$STANDIN_DIR/got/004.bin")"

drive click-in quennetmain2 $IDLER_EXIT
expect_exit 0 15
echo PASS
