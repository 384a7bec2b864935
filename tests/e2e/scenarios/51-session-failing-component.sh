#!/usr/bin/env bash
# The component's call fails at load: the program ends with the standard
# error message before the idler window shows, and no line is posted.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

e2e_register_component failing
standin_start --transfer
start_program
enter_handle "NewUser"

# The error message comes up instead of the idler window.
drive wait-window "#32770" 15000
drive child-rects "#32770"
box=$OUT
echo "message box: $box"
grep -q "0x80020009" <<<"$box"
grep -q "The chat room is not available" <<<"$box"
drive pid "#32770"
box_pid=$OUT
drive pid quennetID
[ "$box_pid" = "$OUT" ]
if drive is-visible quennetmain2; then visible=$OUT; else visible=none; fi
echo "idler window visible: $visible"
[ "$visible" != 1 ]
# Nothing to wait for before counting: the client records each line within
# the SendMessage that delivers it, so a line sent before the box came up is
# in the transcript now and fails the count; lines sent past the box are
# looked for once the program has ended, below. The box is ready for the
# Enter that dismisses it once it has the focus.
drive until "Button 1 OK" focus "#32770" || fail "the message box did not take the focus ($OUT)"
session_split
[ "$(session_count)" = 0 ]

# Dismissed as a user would; the program then ends, unsuccessfully.
drive key enter
rc=0
wait_exit "$PROGRAM_PID" 15 || rc=$?
unset PROGRAM_PID
echo "program exit code: $rc"
[ "$rc" != 0 ] && [ "$rc" != 124 ]
session_split
[ "$(session_count)" = 0 ]
echo PASS
