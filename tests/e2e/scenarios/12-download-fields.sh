#!/usr/bin/env bash
# The three download fields read from the stand-in's file-transfer window,
# through the real window functions, for several texts of that window; "n/a"
# once the client has no file-transfer window.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

row() {  # CAPTION FILE-TEXT TIME-TEXT -- FILE-NAME TIME-LEFT PERCENT
    echo "caption [$1], texts [$2] [$3]"
    standin_start --transfer-caption "$1" --transfer-file "$2" --transfer-time "$3"
    check_fields "$5" "$6" "$7"
    standin_stop
}

row "File Transfer - 45%" "Now Downloading holiday.jpg" "About 5 minutes remaining." \
    -- "holiday.jpg" "5 " "45"
row "File Transfer - a - 50%" "AOL Is Now Downloading report.doc" "ABOUT 12 MINUTES REMAINING." \
    -- "report.doc" "12 " "a - 50"
row "File Transfer 45%" "Now Downloading holiday photos 2003.zip" "About 1 minute remaining." \
    -- "holiday photos " "1 minute" "le Transfer 45"
# Windows-1252 text comes back as the same characters.
row "File Transfer - 7%" "Now Downloading  café menu.txt" "About 30 minutes remaining" \
    -- " café menu.txt" "30  remaining" "7"

echo "a file-transfer window with one label"
standin_start --transfer-statics 1
check_fields "holiday.jpg" "" "45"
standin_stop

echo "a room but no file-transfer window"
standin_start
check_fields n/a n/a n/a
standin_stop
echo PASS
