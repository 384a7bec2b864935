#!/usr/bin/env bash
# Runs bench_waits under Wine on a private display and prints its figures
# (also kept in $E2E_DIR/bench-waits.txt). Extra arguments go to the
# benchmark, e.g. --runs 40.
set -uo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
e2e_prefix
e2e_display
trap e2e_stop EXIT

# Our prefix's wineserver, found by its working directory, which Wine names
# after the prefix's device and inode.
wineserver -p >>"$E2E_DIR/wine-out.log" 2>&1  # a server that stays for the whole run
server_dir=$(printf 'server-%x-%x' "$(stat -c %d "$WINEPREFIX")" "$(stat -c %i "$WINEPREFIX")")
server_pid=
for proc in /proc/[0-9]*; do
    case "$(readlink "$proc/cwd" 2>/dev/null)" in
        */"$server_dir") case "$(cat "$proc/comm" 2>/dev/null)" in wineserver*) server_pid=${proc#/proc/} ;; esac ;;
    esac
done

out="$E2E_DIR/bench-waits.txt"
wine "$WIN_BIN/bench_waits.exe" --server-pid "${server_pid:-0}" "$@" >"$out" 2>>"$E2E_DIR/wine-out.log"
rc=$?
cat "$out"
exit $rc
