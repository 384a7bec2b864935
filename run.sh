#!/usr/bin/env bash
# Builds the program and runs it under Wine beside the stand-in chat client,
# printing every line that reaches the stand-in's chat room as it arrives.
#
# With a reachable display (DISPLAY set) the windows open there and you drive
# them yourself; the run ends when the program ends ("   X"). Without one, a
# short scripted session plays on a virtual display through real clicks and
# key presses, and screenshots of the windows are saved under build/run/.
#
# REDOZ_BUILD (default: build) is where the build and the run files go.
set -uo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
install_deps || exit 1

BUILD=${REDOZ_BUILD:-build}
RUN_DIR="$PWD/$BUILD/run"
mkdir -p "$RUN_DIR"
echo "== building the Win32 programs"
if [ "$BUILD" = build ]; then
    cmake --preset windows >"$RUN_DIR/configure.log" 2>&1 &&
        cmake --build --preset windows -j 2 >"$RUN_DIR/build.log" 2>&1
else
    cmake --preset windows -B "$BUILD/windows-tree" -DCMAKE_RUNTIME_OUTPUT_DIRECTORY="$PWD/$BUILD/windows" \
        -DCMAKE_LIBRARY_OUTPUT_DIRECTORY="$PWD/$BUILD/windows" >"$RUN_DIR/configure.log" 2>&1 &&
        cmake --build "$BUILD/windows-tree" -j 2 >"$RUN_DIR/build.log" 2>&1
fi || { tail -n 30 "$RUN_DIR/configure.log" "$RUN_DIR/build.log"; echo "the build failed"; exit 1; }

export WIN_BIN="$PWD/$BUILD/windows"
export WINEPREFIX="${WINEPREFIX:-$PWD/$BUILD/wine}"
export E2E_DIR="$RUN_DIR"
# Decided before lib.sh, which may start a virtual display of its own.
if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
    MODE=display
else
    MODE=scripted
fi
source tests/e2e/lib.sh

TRANSCRIPT="$RUN_DIR/transcript"
LINES_DIR="$RUN_DIR/lines"
WATCH_PID=
CLIENT_PID=
PROGRAM_PID=

finish() {
    [ -n "$WATCH_PID" ] && kill "$WATCH_PID" 2>/dev/null
    [ -n "$CLIENT_PID" ] && kill "$CLIENT_PID" 2>/dev/null
    e2e_stop
}
trap finish EXIT

# Prints each new message of the transcript as "time  line" in UTF-8.
watch_lines() {
    local shown=0 name seconds room bytes
    while :; do
        if perl tests/e2e/split-transcript.pl "$TRANSCRIPT" "$LINES_DIR" 2>/dev/null; then
            while read -r name seconds room bytes; do
                [ "$((10#$name))" -lt "$shown" ] && continue
                printf '%s  room %s: %s\n' "$(date -d "@${seconds%.*}" +%T)" "$room" \
                    "$(iconv -f CP1252 -t UTF-8 "$LINES_DIR/$name.bin")"
                shown=$((shown + 1))
            done <"$LINES_DIR/index"
        fi
        sleep 0.2
    done
}

lines_received() { wc -l <"$LINES_DIR/index" 2>/dev/null || echo 0; }

DRIVER_OUT="$RUN_DIR/driver.txt"
drive() { e2e_run "$WIN_BIN/input_driver.exe" --out "$(e2e_winpath "$DRIVER_OUT")" "$@"; }

wait_lines() {  # N [seconds]
    local i
    for ((i = 0; i < ${2:-15} * 10; i++)); do
        [ "$(lines_received)" -ge "$1" ] && return 0
        sleep 0.1
    done
    echo "(the chat room did not receive $1 lines)"
    return 1
}

screenshot() {  # class name
    rm -f "$DRIVER_OUT"
    drive rect "$1" || return 1
    local x y w h
    read -r x y w h <"$DRIVER_OUT"
    import -window root -display "$DISPLAY" "png:$RUN_DIR/screen.png" &&
        convert "$RUN_DIR/screen.png" -crop "${w}x${h}+${x}+${y}" +repage "$RUN_DIR/$2.png" &&
        echo "   screenshot: $BUILD/run/$2.png"
    rm -f "$RUN_DIR/screen.png"
}

echo "== preparing Wine in $WINEPREFIX"
e2e_prefix
if [ "$MODE" = scripted ]; then
    e2e_display
    echo "== no display reachable: playing a scripted session on the virtual display $DISPLAY"
else
    echo "== running on your display $DISPLAY: click the splash away, type your handle; \"   X\" ends the program"
fi
if declare -F e2e_register_component >/dev/null; then
    e2e_register_component || echo "   (the chat-room component could not be registered; the program runs without it)"
fi

rm -rf "$LINES_DIR" "$TRANSCRIPT"
mkdir -p "$LINES_DIR"
: >"$TRANSCRIPT"
e2e_start_standin CLIENT_PID "$TRANSCRIPT" "$RUN_DIR/client.ready" ||
    echo "   (the stand-in chat client is slow to start)"
echo "== the stand-in chat client runs; its chat room's lines (transcript: $BUILD/run/transcript):"
watch_lines &
WATCH_PID=$!

e2e_start PROGRAM_PID "$WIN_BIN/redoz.exe"
if [ "$MODE" = scripted ]; then
    drive wait-window quennetmain 20000 || { echo "the splash window did not appear"; exit 1; }
    screenshot quennetmain splash
    echo "-> click on the splash window"
    drive click-in quennetmain 268 300 wait-window quennetID 5000
    screenshot quennetID prompt
    echo "-> type the handle \"Zoë\" and press Enter"
    drive key shift+end type "Zoë" key enter wait-window quennetmain2 15000
    wait_lines 2
    screenshot quennetmain2 idler
    echo "-> type an away reason and click \"Start Idle\""
    drive click-in quennetmain2 160 41 key end key shift+home type "out for lunch" click-in quennetmain2 176 204
    wait_lines 3
    screenshot quennetmain2 idling
    echo "-> click \"Advertise\""
    drive click-in quennetmain2 176 164
    wait_lines 5
    echo "-> click \"Stop Idle\""
    drive click-in quennetmain2 176 204
    wait_lines 6
    echo "-> click \"   X\""
    drive click-in quennetmain2 208 8
fi
wait "$PROGRAM_PID"
rc=$?
PROGRAM_PID=
sleep 0.5  # the last lines reach the screen
echo "== the program ended with exit code $rc; the chat room received $(lines_received) lines"
exit "$rc"
