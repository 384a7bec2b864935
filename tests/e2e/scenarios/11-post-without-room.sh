#!/usr/bin/env bash
# Without a client, with a client that has no chat room open (only windows
# that look almost like one), and with a complete room and file-transfer
# window inside a top-level "MDIClient" but no "AOL Frame25" (a find under
# the missing frame must not search the top-level windows), posting returns
# normally, nothing is received anywhere, and the download fields read "n/a".
# Each "nothing arrived" has its control: room_tree, which uses none of the
# program's code, shows that the windows guarded against are there, and in
# the frameless case that a sender who searched from the desktop would have
# found a room that records the line.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

tree="$STANDIN_DIR/tree"
room_tree() {  # TOP-CLASS [--post TEXT]: what a search from the desktop finds, in $tree
    local rc=0
    rm -f "$tree"
    e2e_run_for 30 "$WIN_BIN/room_tree.exe" "$(e2e_winpath "$tree")" "$@" || rc=$?
    tr -d '\r' <"$tree" 2>/dev/null
    return $rc
}

echo "no client running"
run_within 30 "$WIN_BIN/post_chat_lines.exe" "$(e2e_winpath "$STANDIN_DIR/expected")"
check_fields n/a n/a n/a

echo "client running, no chat room"
decoys=()
for class in RICHCNTL _AOL_Listbox _AOL_Icon _AOL_Static; do
    decoys+=(--decoy-missing "$class" --decoy-deep "$class")
done
standin_start --rooms 0 "${decoys[@]}"
# Decoys stand in front in the order opened, so the last one opened is first.
expect_eq "the decoys, each short of one class as a direct child" \
"Decoy 18 (_AOL_Static one level down): RICHCNTL _AOL_Listbox _AOL_Icon
Decoy 17 (_AOL_Icon one level down): RICHCNTL _AOL_Listbox _AOL_Static
Decoy 16 (_AOL_Listbox one level down): RICHCNTL _AOL_Icon _AOL_Static
Decoy 15 (RICHCNTL one level down): _AOL_Listbox _AOL_Icon _AOL_Static
Decoy 14 (no _AOL_Static): RICHCNTL _AOL_Listbox _AOL_Icon
Decoy 13 (no _AOL_Icon): RICHCNTL _AOL_Listbox _AOL_Static
Decoy 12 (no _AOL_Listbox): RICHCNTL _AOL_Icon _AOL_Static
Decoy 11 (no RICHCNTL): _AOL_Listbox _AOL_Icon _AOL_Static" "$(room_tree "AOL Frame25")"
run_within 30 "$WIN_BIN/post_chat_lines.exe" "$(e2e_winpath "$STANDIN_DIR/expected")"
check_fields n/a n/a n/a
standin_stop
received=$(transcript count "$STANDIN_TRANSCRIPT")
echo "messages received: $received"
[ "$received" = 0 ] || { transcript show "$STANDIN_TRANSCRIPT"; fail "a window that is no room got a line"; }

echo "a top-level MDIClient with a room and a file-transfer window, no frame"
standin_start --no-frame --rooms 2 --transfer
expect_eq "no frame: a top-level client area with two rooms and a file-transfer window" \
"File Transfer - 45%: _AOL_Static
Lobby 2: RICHCNTL _AOL_Listbox _AOL_Icon _AOL_Static
Lobby 1: RICHCNTL _AOL_Listbox _AOL_Icon _AOL_Static" "$(room_tree MDIClient)"
expect_eq "no frame: nothing under a top-level client" "no client area under a top-level AOL Frame25" \
    "$(room_tree "AOL Frame25" || true)"
run_within 30 "$WIN_BIN/post_chat_lines.exe" "$(e2e_winpath "$STANDIN_DIR/expected")"
received=$(transcript count "$STANDIN_TRANSCRIPT")
echo "messages received: $received"
[ "$received" = 0 ] || { transcript show "$STANDIN_TRANSCRIPT" | cut -c1-160; fail "a room outside the frame got a line"; }
check_fields n/a n/a n/a
# The control: the same room takes a line from a sender that searches from the desktop.
room_tree MDIClient --post "found from the desktop" >/dev/null || fail "no room took the control's line"
session_split
expect_eq "what the rooms outside the frame record from such a sender (room, bytes, text)" \
    "2 22 found from the desktop" "$(awk '{ print $3, $4 }' "$STANDIN_DIR/got/index") $(cat "$STANDIN_DIR/got/000.bin")"
standin_stop
echo PASS
