# Geometry and pixel helpers for the scenarios that check the program's
# windows on the screen. Source after lib.sh. Expects a 1280 x 1024 screen
# at 96 dpi.
SCREEN_W=1280
SCREEN_H=1024

# Twips to pixels at 96 dpi, rounded as the toolkit does.
px() { echo $(( ($1 + 7) / 15 )); }

# "x y w h" of a window centred on the screen with the size in twips.
centred() {
    local w h
    w=$(px "$1")
    h=$(px "$2")
    echo "$(( (SCREEN_W - w) / 2 )) $(( (SCREEN_H - h) / 2 )) $w $h"
}

# The colour "r,g,b" of one pixel of a screenshot.
pixel() {  # file x y
    convert "$1[1x1+$2+$3]" -format '%[fx:int(255*r+.5)],%[fx:int(255*g+.5)],%[fx:int(255*b+.5)]' info:
}

# The darkest grey level inside a rectangle of a screenshot: 0 for black
# text, 128 for the grey labels' text.
darkest() {  # file w h x y
    convert "$1" -crop "${2}x${3}+${4}+${5}" -colorspace gray -format '%[fx:int(255*minima+.5)]' info:
}

# Each line of a table drawn one pixel wide in black, probed at its middle.
expect_lines_drawn() {  # file "x1 y1 x2 y2" (twips)...
    local file=$1 line x1 y1 x2 y2
    shift
    for line in "$@"; do
        read -r x1 y1 x2 y2 <<<"$line"
        expect_eq "line $line drawn" "0,0,0" "$(pixel "$file" "$(px $(((x1 + x2) / 2)))" "$(px $(((y1 + y2) / 2)))")"
    done
}
