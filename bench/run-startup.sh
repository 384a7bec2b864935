#!/usr/bin/env bash
# Benchmark, run by hand after a Windows build: prints
#   - the start-up time of redoz.exe, from process start to the splash window
#     being visible, beside that of a minimal Win32 program that opens one
#     window, measured in the same run, alternating, RUNS times each (median);
#   - the peak working set of redoz.exe once the idler window is shown
#     (reached through real input, without a chat client), beside the
#     minimal program's;
#   - the size of redoz.exe.
# Goals: start-up within 1.5 times the minimal program's; peak working set
# under 8 MB.
#
#   bench/run-startup.sh [RUNS]   (default 9)
# Honours WIN_BIN, REDOZ_WINEPREFIX and E2E_DIR as the end-to-end tests do.
set -uo pipefail
runs=${1:-9}
source "$(dirname "$0")/../tests/e2e/lib.sh"
source "$REPO_ROOT/tests/e2e/windows_helpers.sh"
e2e_setup
out="$E2E_DIR/bench-startup.txt"

for exe in redoz bench_minimal_window bench_startup input_driver; do
    [ -f "$WIN_BIN/$exe.exe" ] || fail "no $WIN_BIN/$exe.exe: build the windows preset first"
done

echo "== start-up, $runs runs each (process start to window visible)"
e2e_run "$WIN_BIN/bench_startup.exe" "$runs" "$(e2e_winpath "$out")" \
    "$(e2e_winpath "$WIN_BIN/redoz.exe")" quennetmain \
    "$(e2e_winpath "$WIN_BIN/bench_minimal_window.exe")" bench_minimal_window || fail "start-up runs failed"
tr -d '\r' <"$out"
redoz_ms=$(tr -d '\r' <"$out" | awk '$1 == "quennetmain" && $2 == "median_ms:" { print $3 }')
minimal_ms=$(tr -d '\r' <"$out" | awk '$1 == "bench_minimal_window" && $2 == "median_ms:" { print $3 }')
awk -v r="$redoz_ms" -v m="$minimal_ms" \
    'BEGIN { printf "startup_ratio: %.2f (goal: at most 1.50)\n", r / m }'

echo "== peak working set"
start_program
drive memory quennetmain || fail "cannot read the working set"
read -r splash_peak _ <<<"$OUT"
to_idler "bench"
drive memory quennetmain2 || fail "cannot read the working set"
read -r peak now <<<"$OUT"
drive close quennetmain2
expect_exit 0 >/dev/null
e2e_start MINIMAL_PID "$WIN_BIN/bench_minimal_window.exe"
drive wait-window bench_minimal_window 20000 memory bench_minimal_window close bench_minimal_window ||
    fail "cannot read the minimal program's working set"
read -r minimal_peak _ <<<"$OUT"
wait "$MINIMAL_PID"
# Under Wine a working set also counts Wine's own libraries: the minimal
# program's figure is the floor, and the difference is the program's own.
awk -v p="$peak" -v n="$now" -v m="$minimal_peak" -v s="$splash_peak" 'BEGIN {
    printf "splash_peak_working_set_mb: %.2f\n", s / 1048576
    printf "idler_peak_working_set_mb: %.2f (now %.2f; goal: under 8)\n", p / 1048576, n / 1048576
    printf "minimal_peak_working_set_mb: %.2f\n", m / 1048576
    printf "idler_over_minimal_mb: %.2f\n", (p - m) / 1048576 }'

echo "== size"
size=$(stat -c %s "$WIN_BIN/redoz.exe")
awk -v s="$size" 'BEGIN { printf "redoz_exe_kb: %.0f\n", s / 1024 }'
