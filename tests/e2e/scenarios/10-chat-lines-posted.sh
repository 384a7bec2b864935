#!/usr/bin/env bash
# One line of each of the eight kinds, posted through the real window
# functions, reaches the front-most chat room byte for byte and in order,
# past decoy windows that stand in front of it: each lacks one of the four
# room classes or has it only one level down. Once the other room is brought
# to the front, the next lines go there. Values with markup, quotes, a line
# break, several hundred characters, nothing at all and a character outside
# Windows-1252 do not break the line or the transcript.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

decoys=()
for class in RICHCNTL _AOL_Listbox _AOL_Icon _AOL_Static; do
    decoys+=(--decoy-missing "$class" --decoy-deep "$class")
done
standin_start --rooms 2 "${decoys[@]}"
expected="$STANDIN_DIR/expected"
run_within 30 "$WIN_BIN/post_chat_lines.exe" "$(e2e_winpath "$expected")"
# Room 2 is the front-most room; the decoys (11 and up) must get nothing.
transcript show "$STANDIN_TRANSCRIPT" | cut -c1-160
transcript compare "$STANDIN_TRANSCRIPT" "$expected" --room 2 || fail "the transcript differs"

echo "Lobby 1 brought to the front"
run_within 30 "$WIN_BIN/bring_to_front.exe" "Lobby 1"
run_within 30 "$WIN_BIN/post_chat_lines.exe" "$(e2e_winpath "$expected")"
standin_stop
transcript compare "$STANDIN_TRANSCRIPT" "$expected" --room 1 --skip 8 || fail "the second lines went astray"
echo PASS
