#!/usr/bin/env bash
# The component's call fails at load: the program ends with the standard
# error message before the idler window shows, and no line is posted.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
source "$REPO_ROOT/tests/e2e/session.sh"
e2e_prefix
e2e_display
trap 'kill "${PROGRAM_PID:-}" "${CLIENT_PID:-}" 2>/dev/null; e2e_stop' EXIT

e2e_register_component failing
session_start_client --transfer
session_start_program "NewUser"

# The error message comes up instead of the idler window.
drive wait-window "#32770" 15000
box=$(drive_get child-rects "#32770")
echo "message box: $box"
grep -q "0x80020009" <<<"$box"
grep -q "The chat room is not available" <<<"$box"
[ "$(drive_get pid "#32770")" = "$(drive_get pid quennetID)" ]
visible=$(drive_get is-visible quennetmain2 2>/dev/null || echo none)
echo "idler window visible: $visible"
[ "$visible" != 1 ]
sleep 2
session_split
[ "$(session_count)" = 0 ]

# Dismissed as a user would; the program then ends, unsuccessfully.
drive key enter
rc=0
session_wait_exit "$PROGRAM_PID" 15 || rc=$?
unset PROGRAM_PID
echo "program exit code: $rc"
[ "$rc" != 0 ] && [ "$rc" != 124 ]
session_split
[ "$(session_count)" = 0 ]
echo PASS
