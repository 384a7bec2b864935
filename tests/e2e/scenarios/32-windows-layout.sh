#!/usr/bin/env bash
# The handle prompt and the idler window read back from the real windows:
# every control's text, font (face asked for, size, bold), text and
# background colours and place, against the windows' tables.
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../windows_helpers.sh"
w_setup
out="$E2E_DIR/layout-check.txt"
rm -f "$out"
timeout 60 wine "$WIN_BIN/layout_check.exe" "$(e2e_winpath "$out")" >>"$E2E_DIR/wine-out.log" 2>&1
rc=$?
tr -d '\r' <"$out"
tr -d '\r' <"$out" | grep -q '^failures: 0$' || fail "the layout check found differences or did not run to its end"
expect_eq "layout check exit code" 0 "$rc"
echo "PASS"
