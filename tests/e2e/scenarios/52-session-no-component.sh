#!/usr/bin/env bash
# Without the component registered the program goes on as though the call
# had returned: the load lines, idling and advertising all work. The handle
# is left empty here, so the onload and exclusive lines carry none.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

session_expect advert advert / onload onload "" / enabled enabled / exclusive exclusive ""

e2e_unregister_component
standin_start
start_program
enter_handle ""
drive wait-window quennetmain2 15000
session_wait_lines 2
session_check_line 0 advert
session_check_line 1 onload
session_whole_wait 0 1 1

drive click-in quennetmain2 $IDLER_START
session_wait_lines 3
session_check_line 2 enabled
drive click-in quennetmain2 $IDLER_ADVERTISE
session_wait_lines 5
session_check_line 3 advert
session_check_line 4 exclusive

drive click-in quennetmain2 $IDLER_EXIT
rc=0
wait_exit "$PROGRAM_PID" 15 || rc=$?
unset PROGRAM_PID
echo "program exit code: $rc"
[ "$rc" = 0 ]
session_split
[ "$(session_count)" = 5 ]
echo PASS
