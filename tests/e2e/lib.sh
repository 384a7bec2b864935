# Shared by the end-to-end scenarios and run.sh: a private Wine prefix inside
# build/, a virtual display, and helpers to start and stop Win32 programs.
# Never pipe Wine's output: its helpers inherit the pipe and hang the shell.
REPO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WIN_BIN="${WIN_BIN:-$REPO_ROOT/build/windows}"
export WINEPREFIX="${WINEPREFIX:-$REPO_ROOT/build/wine}"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# Pinned so that Wine's ANSI code page is Windows-1252 (checked: C.UTF-8 gives 1252).
export LANG=C.UTF-8 LC_ALL=C.UTF-8
E2E_DIR="${E2E_DIR:-$REPO_ROOT/build/e2e}"
mkdir -p "$E2E_DIR"

e2e_prefix() {  # makes the prefix once, with Wine's fonts loaded
    if [ ! -f "$WINEPREFIX/.redoz-ready" ]; then
        mkdir -p "$WINEPREFIX"
        wineboot -i >"$E2E_DIR/wineboot.log" 2>&1
        wineserver -w
        cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
        touch "$WINEPREFIX/.redoz-ready"
    fi
}

e2e_display() {  # starts a private Xvfb unless DISPLAY is already ours
    if [ -n "${E2E_XVFB_PID:-}" ]; then return; fi
    local n=${E2E_DISPLAY_NUMBER:-91}
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
}

e2e_stop() {  # ends our wineserver and display
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
    if [ -n "${E2E_XVFB_PID:-}" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
        unset E2E_XVFB_PID
    fi
}

# Starts a Win32 program in the background; its pid goes to $! of the caller
# through the variable named by the first argument.
e2e_start() {  # varname exe [args...]
    local var=$1; shift
    wine "$@" >>"$E2E_DIR/wine-out.log" 2>&1 &
    printf -v "$var" '%s' "$!"
}

# Starts the stand-in chat client recording into TRANSCRIPT and waits until
# its windows exist (it writes READY then); false when it never gets ready.
e2e_start_standin() {  # varname transcript ready [args...]
    local var=$1 transcript=$2 ready=$3
    shift 3
    rm -f "$ready"
    e2e_start "$var" "$WIN_BIN/standin-client.exe" \
        --transcript "$(e2e_winpath "$transcript")" --ready "$(e2e_winpath "$ready")" "$@"
    for _ in $(seq 200); do [ -f "$ready" ] && return 0; sleep 0.1; done
    return 1
}

e2e_run() {  # exe [args...]: runs to its end, returns its exit code
    wine "$@" >>"$E2E_DIR/wine-out.log" 2>&1
}

# Converts a Linux path to the Windows one Wine sees (Z: maps /).
e2e_winpath() { printf 'Z:%s' "${1//\//\\}"; }

# The stand-in chat-room component "tessel.chat". Both builds register under
# the same ProgID, so the last registration wins. What the prefix holds now is
# recorded in $WINEPREFIX/.redoz-component ("working", "failing" or "none").
e2e_register_component() {  # [failing]
    local dll="$WIN_BIN/tessel_chat.dll" what=working
    if [ "${1:-}" = failing ]; then dll="$WIN_BIN/tessel_chat_failing.dll"; what=failing; fi
    if [ ! -f "$dll" ]; then echo "e2e_register_component: no $dll" >&2; return 1; fi
    wine regsvr32 /s "$(e2e_winpath "$dll")" >>"$E2E_DIR/wine-out.log" 2>&1 || return 1
    echo "$what" >"$WINEPREFIX/.redoz-component"
}

e2e_unregister_component() {  # removes the ProgID and class whichever build holds them
    local dll="$WIN_BIN/tessel_chat.dll"
    [ -f "$dll" ] || dll="$WIN_BIN/tessel_chat_failing.dll"
    if [ ! -f "$dll" ]; then echo "e2e_unregister_component: no component build in $WIN_BIN" >&2; return 1; fi
    wine regsvr32 /u /s "$(e2e_winpath "$dll")" >>"$E2E_DIR/wine-out.log" 2>&1 || return 1
    echo none >"$WINEPREFIX/.redoz-component"
}
