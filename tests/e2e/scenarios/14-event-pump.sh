#!/usr/bin/env bash
# The Win32 event pump inside a real wait: messages and timer ticks are
# handled, the wait keeps its length, and a quit is not lost.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

out="$STANDIN_DIR/pump-check.txt"
rc=0
timeout 30 wine "$WIN_BIN/pump_check.exe" >"$out" 2>>"$E2E_DIR/wine-out.log" || rc=$?
cat "$out"
[ "$rc" -eq 0 ] || fail "pump_check ended with $rc"
echo PASS
