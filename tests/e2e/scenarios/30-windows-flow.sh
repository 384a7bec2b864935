#!/usr/bin/env bash
# Splash, prompt and idler window in turn, through real clicks and keys: each
# appears centred at its size, its controls stand where the tables put them,
# the focus starts in the text box and Tab walks the tab order. Keeps a
# screenshot of each window in build/e2e/30-windows-flow/ (the README's come
# from there: tools/refresh-screenshots.sh).
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../windows_helpers.sh"
e2e_setup
SHOTS="$STANDIN_DIR"

start_program
drive rect quennetmain
expect_eq "splash geometry" "$(centred 8055 6375)" "$OUT"
drive caption quennetmain
expect_eq "splash caption" "Form1" "$OUT"
drive child-rects quennetmain
expect_eq "splash child windows" "" "$OUT"
screenshot quennetmain "$SHOTS/splash.png" || fail "no screenshot of quennetmain"
expect_lines_drawn "$SHOTS/splash.png" "0 6360 8040 6360" "8040 0 8040 6360" "0 0 8040 0" "0 6360 0 0"

# A click on the frame line at the very bottom-left is a click on the window.
read -r sx sy sw sh <<<"$(centred 8055 6375)"
drive click "$sx" "$((sy + sh - 1))" wait-window quennetID 10000 || fail "a click on the frame did not show the prompt"
drive until 0 is-visible quennetmain
expect_eq "splash hidden after its click" "0" "$OUT"
drive rect quennetID
expect_eq "prompt geometry" "$(centred 3255 1335)" "$OUT"
drive child-rects quennetID
expect_eq "prompt controls (class x y w h text), in tab order" \
"Edit $(px 840) $(px 720) $(px 1695) $(px 285) NewUser
Button $(px 2760) $(px 720) $(px 375) $(px 255) GO" "$OUT"
# Focus reads wait for the change they expect (up to 10 s): the program may
# not have handled the key yet when the read comes.
drive until "Edit 101 NewUser" focus quennetID
expect_eq "focus on the prompt" "Edit 101 NewUser" "$OUT"
drive key tab until "Button 1 GO" focus quennetID
expect_eq "Tab on the prompt" "Button 1 GO" "$OUT"
# Photographed without a blinking caret, so that the picture stays the same.
screenshot quennetID "$SHOTS/prompt.png" || fail "no screenshot of quennetID"
expect_lines_drawn "$SHOTS/prompt.png" "3240 1320 3240 0" "0 1320 3240 1320" "0 0 3240 0" "0 1320 0 0"
expect_eq "prompt label text is black" "0" "$(darkest "$SHOTS/prompt.png" "$(px 1575)" "$(px 255)" "$(px 120)" "$(px 120)")"
drive key tab until "Edit 101 NewUser" focus quennetID
expect_eq "Tab back" "Edit 101 NewUser" "$OUT"

# The handle typed over the preset; Enter presses "GO".
drive key shift+end type "Zoë_42" key enter wait-window quennetmain2 10000 || fail "Enter did not lead to the idler window"
drive until 0 is-visible quennetID
expect_eq "prompt hidden after GO" "0" "$OUT"
drive rect quennetmain2
expect_eq "idler geometry" "$(centred 3255 3375)" "$OUT"
drive caption quennetmain2
expect_eq "idler caption" "Quénnøt Idlér" "$OUT"
drive child-rects quennetmain2
controls=$OUT
expect_eq "idler controls, in tab order" \
"Edit $(px 1680) $(px 480) $(px 1455) $(px 285) Reason...
Button $(px 120) $(px 1830) $(px 855) $(px 225) Scroll dL
Button $(px 2160) $(px 2280) $(px 975) $(px 375) Advertise
Button $(px 2160) $(px 2880) $(px 975) $(px 375) Start Idle
RedozComponentSite $(px 3720) $(px 1800) $(px 1530) $(px 570) " "$controls"
drive until "Edit 105 Reason..." focus quennetmain2
expect_eq "focus on the idler window" "Edit 105 Reason..." "$OUT"
for want in "Button 104 Scroll dL" "Button 102 Advertise" "Button 101 Start Idle" "RedozComponentSite 100 " \
            "Edit 105 Reason..."; do
    drive key tab until "$want" focus quennetmain2
    expect_eq "Tab through the idler window" "$want" "$OUT"
done
# Enter has no default button to press here: nothing changes. The Shift+Tab
# after it is handled after it, so once the focus has moved, Enter has had
# its turn; a lost Shift+Tab fails here rather than passing unseen.
drive key enter key shift+tab until "RedozComponentSite 100 " focus quennetmain2 \
      caption quennetmain2 is-visible quennetmain2 is-iconic quennetmain2 child-rects quennetmain2
expect_eq "Enter in the idler window, then Shift+Tab to the component" "RedozComponentSite 100 
Quénnøt Idlér
1
0
$controls" "$OUT"
screenshot quennetmain2 "$SHOTS/idler.png" || fail "no screenshot of quennetmain2"
expect_lines_drawn "$SHOTS/idler.png" "0 3360 3240 3360" "3240 0 3240 3360" "0 0 3240 0" "0 3360 0 0" "0 240 3240 240"
# Drawn labels: grey text where the table says grey, black elsewhere.
for label in "Day 360 1440 128" "Hour 360 1080 128" "Min 360 720 128" "Label9 120 1440 0" "Label7 120 1080 0" "Label5 120 720 0"; do
    read -r name x y level <<<"$label"
    expect_eq "$name text level" "$level" "$(darkest "$SHOTS/idler.png" "$(px 135)" "$(px 255)" "$(px "$x")" "$(px "$y")")"
done
expect_eq "Label12 (the handle) text level" "128" "$(darkest "$SHOTS/idler.png" "$(px 1335)" "$(px 255)" "$(px 120)" "$(px 3000)")"
echo "PASS"
