#!/usr/bin/env bash
# Benchmark, run by hand (too long for test.sh): the program idles under Wine
# with "Scroll dL" ticked against the stand-in client with a file transfer,
# for SECONDS (default 190, so three ticks), and this prints
#   - the CPU time of redoz.exe in total and between ticks, as a share of one
#     core (from /proc of its process, sampled every half second), and the
#     same for our prefix's wineserver, which does the pump's waiting with it;
#   - the peak working set (as Windows reports it, and the Linux peak RSS);
#   - each tick's lateness against the one-minute schedule, from the times at
#     which the client received the lines.
# Goals: under 1% of one core on average; nothing between ticks beyond what
# the idle pump itself costs.
#
#   bench/run-session.sh [SECONDS]
# Honours WIN_BIN, REDOZ_WINEPREFIX and E2E_DIR as the end-to-end tests do.
set -euo pipefail
seconds=${1:-190}
STANDIN_NAME=bench-session source "$(dirname "$0")/../tests/e2e/lib.sh"
e2e_setup
trap 'kill "${SAMPLER_PID:-}" 2>/dev/null; e2e_stop' EXIT

hz=$(getconf CLK_TCK)
samples="$STANDIN_DIR/cpu-samples"

cpu_ticks() {  # PID -> utime + stime in clock ticks
    awk '{ print $14 + $15 }' "/proc/$1/stat" 2>/dev/null || echo 0
}

e2e_register_component
standin_start --transfer --transfer-caption "File Transfer - 45%" \
    --transfer-file "Now Downloading holiday.jpg" --transfer-time "About 5 minutes remaining."
# What the wineserver spends with only the client running: the baseline
# for its figures below.
server=$(e2e_wineserver_pid)
base_from=$(cpu_ticks "${server:-0}"); base_t0=$(now)
sleep 20
base_to=$(cpu_ticks "${server:-0}"); base_t1=$(now)
start_program
enter_handle "bench"
drive wait-window quennetmain2 15000
session_wait_lines 2
drive click-in quennetmain2 $IDLER_SCROLL

# Sampling starts just before the start click.
( while :; do
      echo "$(now) $(cpu_ticks "$PROGRAM_PID") $( [ -n "$server" ] && cpu_ticks "$server" || echo 0)"
      sleep 0.5
  done ) >"$samples" &
SAMPLER_PID=$!
drive click-in quennetmain2 $IDLER_START
session_wait_lines 3
echo "idling for $seconds s (pid $PROGRAM_PID, wineserver ${server:-not found})"
sleep "$seconds"

drive memory quennetmain2
memory=$OUT
hwm=$(awk '/^VmHWM/ { print $2 }' "/proc/$PROGRAM_PID/status")
kill "$SAMPLER_PID"; wait "$SAMPLER_PID" 2>/dev/null || true; unset SAMPLER_PID
drive click-in quennetmain2 $IDLER_START
drive click-in quennetmain2 $IDLER_EXIT
wait_exit "$PROGRAM_PID" 15 || true
unset PROGRAM_PID
session_split

# Message 2 is the enabled line; each tick then posts status, reason, download.
enabled=$(session_time 2)
ticks=()
n=$(session_count)
for ((i = 3; i + 2 < n; i += 3)); do ticks+=("$(session_time "$i")"); done

echo
echo "== ticks (schedule: one interval after the start, then every 60 s)"
k=0
for t in "${ticks[@]}"; do
    k=$((k + 1))
    awk -v t="$t" -v e="$enabled" -v k="$k" 'BEGIN {
        printf "tick %d: %.3f s after the start, late by %+.1f ms\n", k, t - e, (t - e - 60 * k) * 1000 }'
done

echo
echo "== CPU (clock tick $((1000 / hz)) ms)"
awk -v hz="$hz" -v e="$enabled" -v list="${ticks[*]}" '
    BEGIN { nt = split(list, tick, " ") }
    { t[NR] = $1; p[NR] = $2; s[NR] = $3 }
    END {
        wall = t[NR] - t[1]
        printf "whole run: %.1f s, redoz.exe %.2f s CPU (%.3f%% of one core), wineserver %.2f s (%.3f%%)\n",
            wall, (p[NR] - p[1]) / hz, 100 * (p[NR] - p[1]) / hz / wall,
            (s[NR] - s[1]) / hz, 100 * (s[NR] - s[1]) / hz / wall
        # Quiet stretches: 3 s after the start or a tick until 1 s before the next.
        from[1] = e + 3; for (i = 1; i <= nt; i++) { to[i] = tick[i] - 1; from[i + 1] = tick[i] + 3 }
        to[nt + 1] = t[NR]
        qw = 0; qp = 0; qs = 0
        for (i = 1; i <= nt + 1; i++) {
            a = 0; b = 0
            for (j = 1; j <= NR; j++) { if (!a && t[j] >= from[i]) a = j; if (t[j] <= to[i]) b = j }
            if (!a || b <= a) continue
            w = t[b] - t[a]; dp = (p[b] - p[a]) / hz; ds = (s[b] - s[a]) / hz
            printf "between ticks %d and %d: %.1f s, redoz.exe %.2f s CPU (%.3f%%), wineserver %.2f s (%.3f%%)\n",
                i - 1, i, w, dp, 100 * dp / w, ds, 100 * ds / w
            qw += w; qp += dp; qs += ds
        }
        if (qw > 0)
            printf "all quiet stretches: %.1f s, redoz.exe %.3f%% of one core, wineserver %.3f%%\n",
                qw, 100 * qp / qw, 100 * qs / qw
    }' "$samples"

awk -v a="$base_from" -v b="$base_to" -v t0="$base_t0" -v t1="$base_t1" -v hz="$hz" 'BEGIN {
    printf "baseline, the client alone for %.1f s: wineserver %.2f s (%.3f%%)\n",
        t1 - t0, (b - a) / hz, 100 * (b - a) / hz / (t1 - t0) }'
echo
echo "== memory"
read -r peak current <<<"$memory"
awk -v p="$peak" -v c="$current" -v h="$hwm" 'BEGIN {
    printf "peak working set %.1f MB (now %.1f MB); Linux peak RSS %.1f MB\n", p / 1048576, c / 1048576, h / 1024 }'
echo
echo "lines received: $n (expected $((2 + 1 + 3 * ${#ticks[@]} + 1)))"
