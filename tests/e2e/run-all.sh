#!/usr/bin/env bash
# Runs every end-to-end scenario (tests/e2e/scenarios/*.sh) under Wine on a
# virtual display that they share; each scenario exits 0 on pass. Writes
# "passed failed" to $E2E_DIR/counts at the end.
set -uo pipefail
source "$(dirname "$0")/lib.sh"
e2e_prefix
trap e2e_stop EXIT
e2e_display || exit 1
export E2E_DISPLAY="$DISPLAY"
passed=0
failed=0
for scenario in "$REPO_ROOT"/tests/e2e/scenarios/*.sh; do
    [ -e "$scenario" ] || continue
    name=$(basename "$scenario" .sh)
    log="$E2E_DIR/$name.log"
    if timeout 600 bash "$scenario" >"$log" 2>&1; then
        echo "  PASS $name"
        passed=$((passed + 1))
    else
        echo "  FAIL $name (log: $log)"
        tail -n 20 "$log" | sed 's/^/    /'
        failed=$((failed + 1))
    fi
    e2e_wineserver -k 2>/dev/null; e2e_wineserver -w 2>/dev/null
done
echo "$passed $failed" >"$E2E_DIR/counts"
echo "end-to-end: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
