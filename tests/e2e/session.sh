# Helpers for scenarios (and the session benchmark) that run the whole
# program against the stand-in client, driven by real input. Source after
# lib.sh. Every path goes to Wine in its Windows form.

SESSION_DIR="${SESSION_DIR:-$E2E_DIR/session}"
SESSION_TRANSCRIPT="$SESSION_DIR/transcript"
SESSION_DRIVER_OUT="$SESSION_DIR/driver.out"
mkdir -p "$SESSION_DIR"

# Places inside the windows, in pixels at 96 dpi (15 twips a pixel), taken
# from the layout tables: the middle of each control.
SPLASH_CLICK="268 212"      # anywhere on the splash picture
IDLER_START="176 204"       # Command1 "Start Idle" / "Stop Idle": 2160, 2880; 975 x 375
IDLER_ADVERTISE="176 164"   # Command2 "Advertise": 2160, 2280; 975 x 375
IDLER_SCROLL="36 129"       # Check1 "Scroll dL": 120, 1830; 855 x 225
IDLER_REASON="160 41"       # Text1, the away reason: 1680, 480; 1455 x 285
IDLER_EXIT="208 8"          # Label3 "   X": 3000, 0; 255 x 255

drive() {  # input_driver commands...; fails when the driver does
    e2e_run "$WIN_BIN/input_driver.exe" --out "$(e2e_winpath "$SESSION_DRIVER_OUT")" "$@"
}

drive_get() {  # input_driver commands... -> what they printed
    rm -f "$SESSION_DRIVER_OUT"
    drive "$@" || return 1
    cat "$SESSION_DRIVER_OUT"
}

now() { date +%s.%N; }

# Starts the stand-in client with a fresh transcript; extra arguments go to it.
session_start_client() {
    rm -f "$SESSION_TRANSCRIPT"
    e2e_start_standin CLIENT_PID "$SESSION_TRANSCRIPT" "$SESSION_DIR/client.ready" "$@" && return 0
    echo "the stand-in client did not get ready" >&2
    return 1
}

# Starts the program and takes it through the splash and the handle prompt:
# the idler window then loads. HANDLE replaces the prompt's preset text.
session_start_program() {  # HANDLE
    e2e_start PROGRAM_PID "$WIN_BIN/redoz.exe"
    drive wait-window quennetmain 20000 click-in quennetmain $SPLASH_CLICK wait-window quennetID 5000 || return 1
    if [ -n "$1" ]; then
        drive key end key shift+home type "$1" || return 1
    else
        drive key end key shift+home key back || return 1
    fi
    GO_AT=$(now)
    drive key enter
}

# Splits the transcript into $SESSION_DIR/got/NNN.bin with an index.
session_split() {
    perl "$REPO_ROOT/tests/e2e/split-transcript.pl" "$SESSION_TRANSCRIPT" "$SESSION_DIR/got"
}

# Waits until the transcript holds at least N messages.
session_wait_lines() {  # N [seconds]
    local want=$1 limit=$(( ${2:-10} * 10 )) i
    for ((i = 0; i < limit; i++)); do
        session_split 2>/dev/null
        [ "$(wc -l <"$SESSION_DIR/got/index" 2>/dev/null || echo 0)" -ge "$want" ] && return 0
        sleep 0.1
    done
    echo "the transcript did not reach $want messages" >&2
    return 1
}

# Writes the expected lines: expect NAME KIND [VALUE...] [/ NAME KIND ...]
# -> $SESSION_DIR/want/NAME.bin
session_expect() {
    mkdir -p "$SESSION_DIR/want"
    local args=() a next=name
    for a in "$@"; do
        if [ "$next" = name ]; then args+=("$(e2e_winpath "$SESSION_DIR/want/$a.bin")"); next=rest
        else args+=("$a"); [ "$a" = / ] && next=name
        fi
    done
    e2e_run "$WIN_BIN/expected_lines.exe" "${args[@]}"
}

# Checks message NNN (from 0) against expected line NAME; prints both on a mismatch.
session_check_line() {  # INDEX NAME
    local got; got=$(printf '%s/got/%03d.bin' "$SESSION_DIR" "$1")
    if cmp -s "$got" "$SESSION_DIR/want/$2.bin"; then
        echo "message $1 is the $2 line"
        return 0
    fi
    echo "message $1 is not the $2 line:"
    echo "  got:  $(od -An -c "$got" 2>/dev/null | tr -s ' \n' ' ' | tail -c 400)"
    echo "  want: $(od -An -c "$SESSION_DIR/want/$2.bin" | tr -s ' \n' ' ' | tail -c 400)"
    return 1
}

session_time() {  # INDEX -> the second at which the client received it
    awk -v n="$(printf '%03d' "$1")" '$1 == n { print $2 }' "$SESSION_DIR/got/index"
}

# True when B - A (seconds between messages A and B) lies in [LOW, HIGH].
session_gap() {  # A B LOW HIGH
    local a b; a=$(session_time "$1"); b=$(session_time "$2")
    awk -v a="$a" -v b="$b" -v lo="$3" -v hi="$4" -v A="$1" -v B="$2" 'BEGIN {
        d = b - a; printf "messages %d to %d: %.3f s (want %s to %s)\n", A, B, d, lo, hi
        exit !(d >= lo && d <= hi) }'
}

session_count() { wc -l <"$SESSION_DIR/got/index"; }

session_wait_exit() {  # PID SECONDS -> the exit code, or 124 on time-out
    local pid=$1 limit=$(( $2 * 10 )) i
    for ((i = 0; i < limit; i++)); do
        # A finished child stays a zombie until waited for.
        if [ ! -e "/proc/$pid" ] || [ "$(awk '{ print $3 }' "/proc/$pid/stat" 2>/dev/null)" = Z ]; then
            wait "$pid"
            return $?
        fi
        sleep 0.1
    done
    return 124
}
