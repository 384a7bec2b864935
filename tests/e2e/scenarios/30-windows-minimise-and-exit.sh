#!/usr/bin/env bash
# " -" minimises the idler window and restoring it (as its taskbar button
# does) brings it back where it was; a click in the title strip between the
# two squares does nothing; "   X" moves the window on the real screen: every
# top seen from outside lies higher than the one before, a whole number of
# 20-pixel steps from the start and not past where the slide stops, and the
# program ends with exit code 0. How many steps there are and where the slide
# stops are pinned by the unit tests: polled from outside, a fast slide may
# show only some of its steps.
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../windows_helpers.sh"
e2e_setup

start_program
# This time "GO" is pressed with the mouse and the preset handle is kept.
drive click-in quennetmain 10 10 wait-window quennetID 10000 || fail "no prompt"
drive click-in quennetID $(( $(px 2760) + 12 )) $(( $(px 720) + 8 )) wait-window quennetmain2 10000 ||
    fail "a click on GO did not show the idler window"
drive rect quennetmain2
home="$OUT"
expect_eq "idler geometry" "$(centred 3255 3375)" "$home"

# Label2, the " -" square at the top-left; what was typed stays. The keys go
# to the text box once the window has given it the focus.
drive until "Edit 105 Reason..." focus quennetmain2 || fail "no focus in the text box ($OUT)"
drive click-in quennetmain2 160 41 key end key shift+home type "back in 5"
drive click-in quennetmain2 8 8 wait-iconic quennetmain2 10000 || fail "\" -\" did not minimise the window"
drive restore quennetmain2 wait-restored quennetmain2 10000 || fail "the window did not come back"
# The place and the focus come back as the restore goes on: both are waited for.
drive until "$home" rect quennetmain2 until "Edit 105 back in 5" focus quennetmain2
expect_eq "restored where it was, the focus and the text as they were" "$home
Edit 105 back in 5" "$OUT"

# A click that must do nothing is followed by a key whose effect shows: input
# is handled in order, so once the key's character is in the text box, the
# click has been handled too, and the window must be as it was.
# Between the squares: the title label, which has no handler.
drive click-in quennetmain2 108 8 type "!" until "Edit 105 back in 5!" focus quennetmain2 \
      is-iconic quennetmain2 rect quennetmain2
expect_eq "a click on the title strip, then a key" "Edit 105 back in 5!
0
$home" "$OUT"
# A press on " -" released on the title, and the other way round, is no click.
drive drag-in quennetmain2 8 8 108 8 drag-in quennetmain2 108 8 8 8 type "?" \
      until "Edit 105 back in 5!?" focus quennetmain2 is-iconic quennetmain2 rect quennetmain2
expect_eq "no click from a press and a release on different labels, then a key" "Edit 105 back in 5!?
0
$home" "$OUT"
read -r _ hy _ _ <<<"$home"

# Label3, the "   X" square at the top-right: the slide, watched from here.
drive click-in quennetmain2 210 8 track-top quennetmain2 10000
tops=$(echo "$OUT" | tr '\n' ' ')
echo "tops seen: $tops"
prev=$hy
count=0
for t in $OUT; do
    [ "$t" -lt "$prev" ] || fail "the top went from $prev to $t: not upwards"
    [ $(( (hy - t) % 20 )) -eq 0 ] || fail "the top $t is not a whole number of 20-pixel steps from $hy"
    prev=$t
    count=$((count + 1))
done
[ "$count" -ge 1 ] || fail "the window never moved"
# It stops at the first top below minus its width (217 pixels).
[ "$prev" -ge -237 ] || fail "the window went on to $prev, past the first top below -217"
expect_exit 0
echo "PASS"
