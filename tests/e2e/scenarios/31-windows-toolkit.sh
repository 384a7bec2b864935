#!/usr/bin/env bash
# The Win32 toolkit backend checked from inside one process: loading on
# first reference, centring, top and width in twips, texts across
# Windows-1252, clicks on labels front to back, Enter and the default button.
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../windows_helpers.sh"
e2e_setup
out="$E2E_DIR/toolkit-check.txt"
rm -f "$out"
timeout 60 wine "$WIN_BIN/toolkit_check.exe" "$(e2e_winpath "$out")" >>"$E2E_DIR/wine-out.log" 2>&1
rc=$?
tr -d '\r' <"$out"
tr -d '\r' <"$out" | grep -q '^failures: 0$' || fail "the toolkit check did not run to its end"
expect_eq "toolkit check exit code" 0 "$rc"
echo "PASS"
