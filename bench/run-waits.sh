#!/usr/bin/env bash
# Runs bench_waits under Wine on a private display and prints its figures
# (also kept in $E2E_DIR/bench-waits.txt). Extra arguments go to the
# benchmark, e.g. --runs 40.
set -uo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
e2e_setup

e2e_wineserver -p >>"$E2E_DIR/wine-out.log" 2>&1  # a server that stays for the whole run
server_pid=$(e2e_wineserver_pid)

out="$E2E_DIR/bench-waits.txt"
wine "$WIN_BIN/bench_waits.exe" --server-pid "${server_pid:-0}" "$@" >"$out" 2>>"$E2E_DIR/wine-out.log"
rc=$?
cat "$out"
exit $rc
