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

e2e_run() {  # exe [args...]: runs to its end, returns its exit code
    wine "$@" >>"$E2E_DIR/wine-out.log" 2>&1
}

# Converts a Linux path to the Windows one Wine sees (Z: maps /).
e2e_winpath() { printf 'Z:%s' "${1//\//\\}"; }
