# The end-to-end helpers, shared by the scenarios, run.sh and the benchmarks:
# the project's own Wine prefix and a virtual display, starting and stopping
# Win32 programs, the input driver, the stand-in chat client and what its chat
# room received, the program's way to its idler window, screenshots.
# Never pipe Wine's output: its helpers inherit the pipe and hang the shell.
#
# The prefix is always the project's own: build/wine, or REDOZ_WINEPREFIX.
# A WINEPREFIX the caller has set is not used, so nothing here ever writes
# to, registers in or ends the programs of a prefix the project did not make.
REPO_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
WIN_BIN="${WIN_BIN:-$REPO_ROOT/build/windows}"
REDOZ_WINEPREFIX="${REDOZ_WINEPREFIX:-$REPO_ROOT/build/wine}"
[[ "$REDOZ_WINEPREFIX" == /* ]] || REDOZ_WINEPREFIX="$PWD/$REDOZ_WINEPREFIX"
export REDOZ_WINEPREFIX
export WINEPREFIX="$REDOZ_WINEPREFIX"
export WINEDEBUG=-all
# No Mono or Gecko dialogs, and no menu entries written into the user's home.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
# Pinned so that Wine's ANSI code page is Windows-1252 (checked: C.UTF-8 gives 1252).
export LANG=C.UTF-8 LC_ALL=C.UTF-8
E2E_DIR="${E2E_DIR:-$REPO_ROOT/build/e2e}"
mkdir -p "$E2E_DIR"
# Each scenario's own files: build/e2e/<scenario name> unless STANDIN_NAME says.
STANDIN_DIR="$E2E_DIR/${STANDIN_NAME:-$(basename "$0" .sh)}"
STANDIN_TRANSCRIPT="$STANDIN_DIR/transcript"
DRIVER_OUT="$STANDIN_DIR/driver.out"
mkdir -p "$STANDIN_DIR"
STANDIN_PID=
PROGRAM_PID=

# Places inside the windows, in pixels at 96 dpi (15 twips a pixel), taken
# from the layout tables: the middle of each control.
SPLASH_CLICK="268 212"      # anywhere on the splash picture
IDLER_START="176 204"       # Command1 "Start Idle" / "Stop Idle": 2160, 2880; 975 x 375
IDLER_ADVERTISE="176 164"   # Command2 "Advertise": 2160, 2280; 975 x 375
IDLER_SCROLL="36 129"       # Check1 "Scroll dL": 120, 1830; 855 x 225
IDLER_REASON="160 41"       # Text1, the away reason: 1680, 480; 1455 x 285
IDLER_EXIT="208 8"          # Label3 "   X": 3000, 0; 255 x 255

fail() {  # message: ends the scenario
    echo "FAIL: $*"
    exit 1
}

expect_eq() {  # what expected actual
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
    echo "ok: $1 = $3"
}

now() { date +%s.%N; }

# --- Wine and the display ---

# wineserver, always on the project's prefix, whatever WINEPREFIX says by then.
e2e_wineserver() { WINEPREFIX="$REDOZ_WINEPREFIX" wineserver "$@"; }

# The pid of the prefix's running wineserver (empty when none): the one whose
# working directory is the prefix's server directory, which Wine names after
# the prefix's device and inode.
e2e_wineserver_pid() {
    local dir p
    dir=$(printf 'server-%x-%x' "$(stat -c %d "$REDOZ_WINEPREFIX")" "$(stat -c %i "$REDOZ_WINEPREFIX")")
    for p in /proc/[0-9]*; do
        [[ "$(readlink "$p/cwd" 2>/dev/null)" == */"$dir" ]] || continue
        [[ "$(basename "$(readlink "$p/exe" 2>/dev/null)")" == wineserver* ]] && { basename "$p"; return; }
    done
}

e2e_prefix() {  # makes the prefix once, with Wine's fonts loaded
    if [ ! -f "$REDOZ_WINEPREFIX/.redoz-ready" ]; then
        mkdir -p "$REDOZ_WINEPREFIX"
        wineboot -i >"$E2E_DIR/wineboot.log" 2>&1
        e2e_wineserver -w
        cp /usr/share/wine/fonts/*.ttf "$REDOZ_WINEPREFIX/drive_c/windows/Fonts/" 2>/dev/null
        touch "$REDOZ_WINEPREFIX/.redoz-ready"
    fi
}

e2e_display() {  # starts a private Xvfb, once, and points DISPLAY at it
    if [ -n "${E2E_XVFB_PID:-}" ]; then return; fi
    # Xvfb takes the first free display number itself (its lock is atomic) and
    # writes it to descriptor 3, so two runs started at once never share one.
    local told="$E2E_DIR/xvfb.display" n=
    rm -f "$told"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$told" >"$E2E_DIR/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    for _ in $(seq 300); do
        n=$(grep -x '[0-9][0-9]*' "$told" 2>/dev/null || true)
        [ -n "$n" ] && [ -e "/tmp/.X11-unix/X$n" ] && break
        n=
        sleep 0.1
    done
    if [ -z "$n" ]; then
        echo "Xvfb did not start (log: $E2E_DIR/xvfb.log)" >&2
        return 1
    fi
    export DISPLAY=":$n"
}

# What a scenario does first: the prefix, the display run-all.sh shares
# (E2E_DISPLAY) or a private one, never the user's; everything stopped on
# exit. A prefix left with the failing component registered would end every
# program at load: the working one is registered over it.
e2e_setup() {
    e2e_prefix
    trap e2e_stop EXIT
    if [ -n "${E2E_DISPLAY:-}" ]; then
        export DISPLAY="$E2E_DISPLAY"
    else
        e2e_display || fail "no virtual display"
    fi
    if [ "$(cat "$REDOZ_WINEPREFIX/.redoz-component" 2>/dev/null)" = failing ]; then
        e2e_register_component
    fi
}

# Every step is allowed to fail (nothing left to end): under `set -e` a failed
# step would end the handler and leave the display running.
e2e_stop() {  # ends what we started: the programs, our wineserver, our display
    if [ -n "${PROGRAM_PID:-}" ]; then kill "$PROGRAM_PID" 2>/dev/null || true; fi
    if [ -n "${STANDIN_PID:-}" ]; then kill "$STANDIN_PID" 2>/dev/null || true; fi
    e2e_wineserver -k 2>/dev/null || true
    e2e_wineserver -w 2>/dev/null || true
    if [ -n "${E2E_XVFB_PID:-}" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null || true
        wait "$E2E_XVFB_PID" 2>/dev/null || true
        unset E2E_XVFB_PID
    fi
    return 0
}

# --- Win32 programs ---

# Starts a Win32 program in the background; its pid goes to the variable
# named by the first argument.
e2e_start() {  # varname exe [args...]
    local var=$1; shift
    wine "$@" >>"$E2E_DIR/wine-out.log" 2>&1 &
    printf -v "$var" '%s' "$!"
}

e2e_run() {  # exe [args...]: runs to its end, returns its exit code
    wine "$@" >>"$E2E_DIR/wine-out.log" 2>&1
}

e2e_run_for() {  # LIMIT exe [args...]: e2e_run, ended after LIMIT seconds (then 124)
    local limit=$1; shift
    timeout "$limit" wine "$@" >>"$E2E_DIR/wine-out.log" 2>&1
}

# Runs a test program; fails the scenario when it does not end within
# LIMIT seconds or ends with another code than 0.
run_within() {  # LIMIT exe [args...]
    local limit=$1 rc=0
    e2e_run_for "$@" || rc=$?
    [ "$rc" -ne 124 ] || fail "$(basename "$2") did not end within $limit s"
    [ "$rc" -eq 0 ] || fail "$(basename "$2") ended with $rc"
}

# True while a background program runs (a finished child stays a zombie
# until waited for).
e2e_running() {  # PID
    [ -e "/proc/$1" ] && [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" != Z ]
}

# Waits until a background program ends: returns its exit code, or 124 when
# it still runs after SECONDS (default 10).
wait_exit() {  # PID [SECONDS]
    local pid=$1 limit=$(( ${2:-10} * 10 )) i
    for ((i = 0; i < limit; i++)); do
        if ! e2e_running "$pid"; then
            wait "$pid"
            return $?
        fi
        sleep 0.1
    done
    return 124
}

# Runs one of the in-process check programs (one "ok:" or "FAIL:" line per
# check into its file, then "failures: N") and fails the scenario unless it
# ran to its end with none.
run_check() {  # program name, without .exe
    local out="$STANDIN_DIR/$1.txt" rc=0 log
    rm -f "$out"
    e2e_run_for 120 "$WIN_BIN/$1.exe" "$(e2e_winpath "$out")" || rc=$?
    log=$(tr -d '\r' <"$out" 2>/dev/null || true)
    printf '%s\n' "$log"
    grep -q '^failures: 0$' <<<"$log" || fail "$1 found differences or did not run to its end"
    expect_eq "$1 exit code" 0 "$rc"
}

# Converts a Linux path to the Windows one Wine sees (Z: maps /).
e2e_winpath() { printf 'Z:%s' "${1//\//\\}"; }

# Runs the input driver with its commands; what they print lands in
# $DRIVER_OUT and in the variable OUT (never a pipe from Wine: the driver
# writes a file). Returns the driver's exit code.
drive() {  # input_driver commands...
    : >"$DRIVER_OUT"
    e2e_run "$WIN_BIN/input_driver.exe" --out "$(e2e_winpath "$DRIVER_OUT")" "$@"
    local rc=$?
    OUT=$(tr -d '\r' <"$DRIVER_OUT")
    return $rc
}

# A window of the screen as a PNG, without time stamps, so that an unchanged
# window gives the same file. False when there is no such window.
screenshot() {  # class file
    local x y w h root="$E2E_DIR/root-$$.png"
    drive rect "$1" || { echo "no window $1 to photograph" >&2; return 1; }
    read -r x y w h <<<"$OUT"
    import -window root -display "$DISPLAY" "png:$root" &&
        convert "$root" -crop "${w}x${h}+${x}+${y}" +repage -strip \
            -define png:exclude-chunks=date,time "$2" || { rm -f "$root"; return 1; }
    rm -f "$root"
    echo "screenshot: $2"
}

# --- the program ---

# Starts the program (pid in PROGRAM_PID) and waits for its splash window.
start_program() {
    e2e_start PROGRAM_PID "$WIN_BIN/redoz.exe"
    drive wait-window quennetmain 20000 || fail "the splash window did not appear"
}

# Splash click, then the prompt, ready for keys: they go to whichever control
# has the focus when they are handled, so it must be in the text box first.
to_prompt() {
    drive click-in quennetmain $SPLASH_CLICK wait-window quennetID 10000 until "Edit 101 NewUser" focus quennetID ||
        fail "no prompt with the focus in its text box after the splash click ($OUT)"
}

# The prompt, then the handle typed over its preset (nothing left when HANDLE
# is empty), then Enter; does not wait for what comes next.
enter_handle() {  # HANDLE
    to_prompt
    if [ -n "$1" ]; then
        drive key end key shift+home type "$1" || fail "could not type the handle"
    else
        drive key end key shift+home key back || fail "could not clear the handle"
    fi
    drive key enter || fail "could not press Enter"
}

to_idler() {  # HANDLE: enter_handle, then the idler window must show, ready for keys
    enter_handle "$1"
    drive wait-window quennetmain2 10000 until "Edit 105 Reason..." focus quennetmain2 ||
        fail "no idler window with the focus in its text box after Enter ($OUT)"
}

# Waits for the program to end and checks its exit code.
expect_exit() {  # code [seconds]
    local rc=0
    wait_exit "$PROGRAM_PID" "${2:-10}" || rc=$?
    [ "$rc" -ne 124 ] || fail "the program is still running"
    PROGRAM_PID=
    expect_eq "exit code" "$1" "$rc"
}

# --- the stand-in chat client and its chat room's transcript ---

# Starts the stand-in chat client recording into TRANSCRIPT and waits until
# its windows exist (it writes READY then); false when it never gets ready,
# which includes ending because a window it must make could not be made.
# The wait is long because a loaded machine can take many seconds to start a
# Wine program; a ready client ends it at once.
e2e_start_standin() {  # varname transcript ready [args...]
    local var=$1 transcript=$2 ready=$3
    shift 3
    rm -f "$ready"
    e2e_start "$var" "$WIN_BIN/standin-client.exe" \
        --transcript "$(e2e_winpath "$transcript")" --ready "$(e2e_winpath "$ready")" "$@"
    for _ in $(seq 600); do
        [ -f "$ready" ] && return 0
        e2e_running "${!var}" || { echo "the stand-in client ended without getting ready" >&2; return 1; }
        sleep 0.1
    done
    return 1
}

# Starts the stand-in (pid in STANDIN_PID) with a fresh transcript in
# STANDIN_TRANSCRIPT; extra arguments go to it. Fails the scenario when it
# does not get ready.
standin_start() {
    rm -f "$STANDIN_TRANSCRIPT"
    : >"$STANDIN_TRANSCRIPT"
    e2e_start_standin STANDIN_PID "$STANDIN_TRANSCRIPT" "$STANDIN_DIR/ready" "$@" ||
        fail "the stand-in client did not get ready"
}

standin_stop() {
    [ -n "$STANDIN_PID" ] || return 0
    kill "$STANDIN_PID" 2>/dev/null
    wait "$STANDIN_PID" 2>/dev/null || true
    STANDIN_PID=
}

transcript() { python3 "$REPO_ROOT/tests/e2e/transcript.py" "$@"; }

# Reads the three download fields into $STANDIN_DIR/fields and checks their
# values (the part between [ and ]) against the three given.
check_fields() {  # FILE-NAME TIME-LEFT PERCENT
    local out="$STANDIN_DIR/fields" want got
    rm -f "$out"
    run_within 30 "$WIN_BIN/read_download_fields.exe" "$(e2e_winpath "$out")"
    cat "$out"
    want=$(printf 'DownloadFileName=[%s]\nDownloadTimeLeft=[%s]\nDownloadPercent=[%s]' "$1" "$2" "$3")
    got=$(sed 's/\] [0-9]*$/]/' "$out")
    [ "$got" = "$want" ] || fail "expected:"$'\n'"$want"
}

# Splits the transcript into $STANDIN_DIR/got/NNN.bin with an index
# ("NNN seconds room bytes counter" a line); what was complete when it was read.
session_split() {
    transcript split "$STANDIN_TRANSCRIPT" "$STANDIN_DIR/got"
}

session_count() { wc -l <"$STANDIN_DIR/got/index" 2>/dev/null || echo 0; }

# Waits until the transcript holds at least N messages.
session_wait_lines() {  # N [seconds]
    local want=$1 limit=$(( ${2:-10} * 10 )) i
    for ((i = 0; i < limit; i++)); do
        session_split 2>/dev/null
        [ "$(session_count)" -ge "$want" ] && return 0
        sleep 0.1
    done
    echo "the transcript did not reach $want messages" >&2
    return 1
}

# Writes the expected lines: expect NAME KIND [VALUE...] [/ NAME KIND ...]
# -> $STANDIN_DIR/want/NAME.bin
session_expect() {
    mkdir -p "$STANDIN_DIR/want"
    local args=() a next=name
    for a in "$@"; do
        if [ "$next" = name ]; then args+=("$(e2e_winpath "$STANDIN_DIR/want/$a.bin")"); next=rest
        else args+=("$a"); [ "$a" = / ] && next=name
        fi
    done
    e2e_run "$WIN_BIN/expected_lines.exe" "${args[@]}"
}

# Checks message NNN (from 0) against expected line NAME; prints both on a mismatch.
session_check_line() {  # INDEX NAME
    local got; got=$(printf '%s/got/%03d.bin' "$STANDIN_DIR" "$1")
    if cmp -s "$got" "$STANDIN_DIR/want/$2.bin"; then
        echo "message $1 is the $2 line"
        return 0
    fi
    echo "message $1 is not the $2 line ($(wc -c <"$got" 2>/dev/null || echo no) bytes, want $(wc -c <"$STANDIN_DIR/want/$2.bin")):"
    echo "  got:  $(od -An -c "$got" 2>/dev/null | tr -s ' \n' ' ' | tail -c 400)"
    echo "  want: $(od -An -c "$STANDIN_DIR/want/$2.bin" | tr -s ' \n' ' ' | tail -c 400)"
    return 1
}

session_index_field() {  # INDEX FIELD -> that field of message INDEX's line in the index
    awk -v n="$(printf '%03d' "$1")" -v f="$2" '$1 == n { print $f }' "$STANDIN_DIR/got/index"
}

# The second (Unix time) at which the client received message INDEX.
session_time() { session_index_field "$1" 2; }

# The performance counter, in seconds, when the client received message INDEX.
session_counter() { session_index_field "$1" 5; }

# True when B - A (seconds between messages A and B) lies in [LOW, HIGH].
# The upper bounds leave a busy machine most of a second, while a pause that
# is clearly too long still fails; the exact lengths are pinned by the unit
# tests on the virtual clock.
session_gap() {  # A B LOW HIGH
    local a b; a=$(session_time "$1"); b=$(session_time "$2")
    awk -v a="$a" -v b="$b" -v lo="$3" -v hi="$4" -v A="$1" -v B="$2" 'BEGIN {
        d = b - a; printf "messages %d to %d: %.3f s (want %s to %s)\n", A, B, d, lo, hi
        exit !(d >= lo && d <= hi) }'
}

# True when message B came after a wait of N whole seconds that began once
# message A was received. Such a wait starts at the counter reading s >= t_A
# and ends when the counter reaches s rounded to the nearest second, plus N:
# B comes at or after round(t_A) + N, and a wait of N + 1 would bring it at or
# after round(t_A) + N + 1. A correct wait therefore has all but a second of
# room for a busy machine, and one second too many always fails, except when
# t_A lies just below a half second: then the start may have rounded up, and
# N + 1 cannot be told from N (said so in the output).
session_whole_wait() {  # A B N
    local a b; a=$(session_counter "$1"); b=$(session_counter "$2")
    [ -n "$a" ] && [ -n "$b" ] || { echo "no counter reading for message $1 or $2"; return 1; }
    awk -v a="$a" -v b="$b" -v n="$3" -v A="$1" -v B="$2" 'BEGIN {
        near = 0.05                      # how late the wait may start after A (a few ms here)
        start = int(a + 0.5)             # round(t_A); a half lies inside "near" anyway
        ends = start + n
        if (int(a + near + 0.5) > start) {
            limit = ends + 2
            note = " (A lies just below a half second: N and N + 1 cannot be told apart)"
        } else {
            limit = ends + 1
        }
        printf "messages %d to %d: %.3f s; B at %.6f, want from %d (A at %.6f rounded, + %d) to before %d%s\n",
            A, B, b - a, b, ends, a, n, limit, note
        exit !(b >= ends && b < limit) }'
}

# --- the chat-room component ---

# The stand-in chat-room component "tessel.chat". Both builds register under
# the same ProgID, so the last registration wins. What the prefix holds now is
# recorded in the prefix's .redoz-component ("working", "failing" or "none").
e2e_register_component() {  # [failing]
    local dll="$WIN_BIN/tessel_chat.dll" what=working
    if [ "${1:-}" = failing ]; then dll="$WIN_BIN/tessel_chat_failing.dll"; what=failing; fi
    if [ ! -f "$dll" ]; then echo "e2e_register_component: no $dll" >&2; return 1; fi
    e2e_run regsvr32 /s "$(e2e_winpath "$dll")" || return 1
    echo "$what" >"$REDOZ_WINEPREFIX/.redoz-component"
}

e2e_unregister_component() {  # removes the ProgID and class whichever build holds them
    local dll="$WIN_BIN/tessel_chat.dll"
    [ -f "$dll" ] || dll="$WIN_BIN/tessel_chat_failing.dll"
    if [ ! -f "$dll" ]; then echo "e2e_unregister_component: no component build in $WIN_BIN" >&2; return 1; fi
    e2e_run regsvr32 /u /s "$(e2e_winpath "$dll")" || return 1
    echo none >"$REDOZ_WINEPREFIX/.redoz-component"
}

# What creating and calling the component gives now: the probe's outcome line
# ("ok", "failed: ...", "not creatable: ..."). DISPID defaults to the one the
# program calls.
component_probe() {  # [DISPID]
    local out="$STANDIN_DIR/component-probe.txt"
    rm -f "$out"
    e2e_run "$WIN_BIN/component_probe.exe" "$(e2e_winpath "$out")" "$@"
    cat "$out"
}
