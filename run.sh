#!/usr/bin/env bash
# Builds the program and runs it under Wine beside the stand-in chat client,
# printing every line that reaches the stand-in's chat room as it arrives.
#
# With a reachable display (DISPLAY set) the windows open there and you drive
# them yourself; the run ends when the program ends ("   X"). Without one, a
# short scripted session plays on a virtual display through real clicks and
# key presses, and screenshots of the windows are saved under build/run/.
#
# REDOZ_BUILD (default: build) is where the build and the run files go;
# REDOZ_WINEPREFIX (default: $REDOZ_BUILD/wine) is the Wine prefix the run
# makes and uses. A WINEPREFIX of your own is never touched.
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
# The program's own Wine prefix, never a WINEPREFIX of the caller's.
REDOZ_WINEPREFIX="${REDOZ_WINEPREFIX:-$PWD/$BUILD/wine}"
export E2E_DIR="$RUN_DIR"
# Decided before lib.sh, which may start a virtual display of its own.
if [ -n "${DISPLAY:-}" ] && xdotool getdisplaygeometry >/dev/null 2>&1; then
    MODE=display
else
    MODE=scripted
fi
STANDIN_NAME=session source tests/e2e/lib.sh

WATCH_PID=
finish() {
    [ -n "$WATCH_PID" ] && kill "$WATCH_PID" 2>/dev/null
    e2e_stop
}
trap finish EXIT

step_screenshot() {  # class name
    screenshot "$1" "$RUN_DIR/$2.png" >/dev/null && echo "   screenshot: $BUILD/run/$2.png"
}

echo "== preparing Wine in $REDOZ_WINEPREFIX"
e2e_prefix
if [ "$MODE" = scripted ]; then
    e2e_display || exit 1
    echo "== no display reachable: playing a scripted session on the virtual display $DISPLAY"
else
    echo "== running on your display $DISPLAY: click the splash away, type your handle; \"   X\" ends the program"
fi
e2e_register_component || echo "   (the chat-room component could not be registered; the program runs without it)"

: >"$STANDIN_TRANSCRIPT"
e2e_start_standin STANDIN_PID "$STANDIN_TRANSCRIPT" "$STANDIN_DIR/ready" ||
    echo "   (the stand-in chat client is slow to start)"
echo "== the stand-in chat client runs; its chat room's lines (transcript: $BUILD/run/session/transcript):"
python3 tests/e2e/transcript.py follow "$STANDIN_TRANSCRIPT" &
WATCH_PID=$!

e2e_start PROGRAM_PID "$WIN_BIN/redoz.exe"
if [ "$MODE" = scripted ]; then
    drive wait-window quennetmain 20000 || { echo "the splash window did not appear"; exit 1; }
    step_screenshot quennetmain splash
    echo "-> click on the splash window"
    to_prompt
    step_screenshot quennetID prompt
    echo "-> type the handle \"Zoë\" and press Enter"
    drive key end key shift+home type "Zoë" key enter wait-window quennetmain2 15000
    session_wait_lines 2 15
    step_screenshot quennetmain2 idler
    echo "-> type an away reason and click \"Start Idle\""
    drive click-in quennetmain2 $IDLER_REASON key end key shift+home type "out for lunch" click-in quennetmain2 $IDLER_START
    session_wait_lines 3 15
    step_screenshot quennetmain2 idling
    echo "-> click \"Advertise\""
    drive click-in quennetmain2 $IDLER_ADVERTISE
    session_wait_lines 5 15
    echo "-> click \"Stop Idle\""
    drive click-in quennetmain2 $IDLER_START
    session_wait_lines 6 15
    echo "-> click \"   X\""
    drive click-in quennetmain2 $IDLER_EXIT
fi
wait "$PROGRAM_PID"
rc=$?
PROGRAM_PID=
sleep 0.5  # the last lines reach the screen
session_split 2>/dev/null
echo "== the program ended with exit code $rc; the chat room received $(session_count) lines"
exit "$rc"
