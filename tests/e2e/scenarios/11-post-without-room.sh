#!/usr/bin/env bash
# Without a client, with a client that has no chat room open (only windows
# that look almost like one), and with a complete room and file-transfer
# window inside a top-level "MDIClient" but no "AOL Frame25" (a find under
# the missing frame must not search the top-level windows), posting returns
# normally, nothing is received anywhere, and the download fields read "n/a".
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

echo "no client running"
run_within 30 "$WIN_BIN/post_chat_lines.exe" "$(e2e_winpath "$STANDIN_DIR/expected")"
check_fields n/a n/a n/a

echo "client running, no chat room"
decoys=()
for class in RICHCNTL _AOL_Listbox _AOL_Icon _AOL_Static; do
    decoys+=(--decoy-missing "$class" --decoy-deep "$class")
done
standin_start --rooms 0 "${decoys[@]}"
run_within 30 "$WIN_BIN/post_chat_lines.exe" "$(e2e_winpath "$STANDIN_DIR/expected")"
check_fields n/a n/a n/a
standin_stop
received=$(transcript count "$STANDIN_TRANSCRIPT")
echo "messages received: $received"
[ "$received" = 0 ] || { transcript show "$STANDIN_TRANSCRIPT"; fail "a window that is no room got a line"; }

echo "a top-level MDIClient with a room and a file-transfer window, no frame"
standin_start --no-frame --rooms 2 --transfer
run_within 30 "$WIN_BIN/post_chat_lines.exe" "$(e2e_winpath "$STANDIN_DIR/expected")"
received=$(transcript count "$STANDIN_TRANSCRIPT")
echo "messages received: $received"
[ "$received" = 0 ] || { transcript show "$STANDIN_TRANSCRIPT" | cut -c1-160; fail "a room outside the frame got a line"; }
check_fields n/a n/a n/a
standin_stop
echo PASS
