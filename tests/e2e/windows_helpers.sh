# Helpers for the scenarios that drive the program's windows with real input.
# Source after lib.sh. Expects a 1280 x 1024 screen at 96 dpi.
SCREEN_W=1280
SCREEN_H=1024
DRIVER_OUT="$E2E_DIR/driver-$$.txt"

w_setup() {  # prefix and display; our own display when none is given
    e2e_prefix
    if [ -z "${DISPLAY:-}" ]; then
        e2e_display
        W_OWN_DISPLAY=1
    fi
    trap w_teardown EXIT
    # A prefix left with the failing component registered would end every
    # run at load; these scenarios are about the windows.
    if [ "$(cat "$WINEPREFIX/.redoz-component" 2>/dev/null)" = failing ] && declare -F e2e_register_component >/dev/null; then
        e2e_register_component
    fi
}

w_teardown() {
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    [ -n "${W_OWN_DISPLAY:-}" ] && e2e_stop
    rm -f "$DRIVER_OUT"
}

fail() {
    echo "FAIL: $*"
    exit 1
}

# Runs the input driver; its printed lines land in $DRIVER_OUT and in the
# variable OUT (never a pipe from Wine: the driver writes a file).
drive() {
    : >"$DRIVER_OUT"
    e2e_run "$WIN_BIN/input_driver.exe" --out "$(e2e_winpath "$DRIVER_OUT")" "$@"
    local rc=$?
    OUT=$(tr -d '\r' <"$DRIVER_OUT")
    return $rc
}

# Twips to pixels at 96 dpi, rounded as the toolkit does.
px() { echo $(( ($1 + 7) / 15 )); }

# "x y w h" of a window centred on the screen with the size in twips.
centred() {
    local w h
    w=$(px "$1")
    h=$(px "$2")
    echo "$(( (SCREEN_W - w) / 2 )) $(( (SCREEN_H - h) / 2 )) $w $h"
}

expect_eq() {  # what expected actual
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
    echo "ok: $1 = $3"
}

start_redoz() {
    e2e_start REDOZ_PID "$WIN_BIN/redoz.exe"
    drive wait-window quennetmain 20000 || fail "the splash window did not appear"
}

# Splash click, then the handle typed over the preset, then Enter.
to_idler() {  # handle
    drive click-in quennetmain 268 300 wait-window quennetID 5000 || fail "no prompt after the splash click"
    drive key shift+end type "$1" key enter wait-window quennetmain2 10000 || fail "no idler window after Enter"
}

# Waits for the program to end and checks its exit code.
expect_exit() {  # code [seconds]
    local waited=0 limit=$((${2:-10} * 10))
    while kill -0 "$REDOZ_PID" 2>/dev/null && [ $waited -lt $limit ]; do
        sleep 0.1
        waited=$((waited + 1))
    done
    kill -0 "$REDOZ_PID" 2>/dev/null && fail "the program is still running"
    wait "$REDOZ_PID"
    expect_eq "exit code" "$1" "$?"
}

screenshot() {  # class file
    drive rect "$1" || fail "no window $1 to photograph"
    local x y w h
    read -r x y w h <<<"$OUT"
    import -window root -display "$DISPLAY" "png:$E2E_DIR/root-$$.png" || fail "screenshot failed"
    # Without time stamps, so that an unchanged window gives the same file.
    convert "$E2E_DIR/root-$$.png" -crop "${w}x${h}+${x}+${y}" +repage -strip \
        -define png:exclude-chunks=date,time "$2"
    rm -f "$E2E_DIR/root-$$.png"
    echo "screenshot: $2"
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
