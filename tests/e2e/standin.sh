# Helpers for scenarios that drive the stand-in chat client with the
# automation module's test programs. Source after lib.sh.

# A display of our own when the scenario runs alone (run-all.sh gives one).
if [ -z "${DISPLAY:-}" ]; then
    e2e_display
    trap e2e_stop EXIT
fi
e2e_prefix

STANDIN_DIR="$E2E_DIR/${STANDIN_NAME:-standin}"
mkdir -p "$STANDIN_DIR"
STANDIN_TRANSCRIPT="$STANDIN_DIR/transcript"
STANDIN_PID=

fail() { echo "FAIL: $*"; exit 1; }

# Starts the stand-in with a fresh transcript and waits until its windows
# exist; extra arguments go to it.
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

# Runs a test program; fails the scenario when it does not end within
# LIMIT seconds or ends with another code than 0.
run_within() {  # LIMIT exe [args...]
    local limit=$1 rc=0; shift
    timeout "$limit" wine "$@" >>"$E2E_DIR/wine-out.log" 2>&1 || rc=$?
    [ "$rc" -ne 124 ] || fail "$(basename "$1") did not end within $limit s"
    [ "$rc" -eq 0 ] || fail "$(basename "$1") ended with $rc"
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
