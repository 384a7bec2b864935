#!/usr/bin/env bash
# The failing build of the stand-in component: the call reports
# DISP_E_EXCEPTION with the component's own description, which reaches the
# message the program ends with. Registering the working build again
# replaces it under the same ProgID.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_prefix

out="$E2E_DIR/component-failing.txt"
probe() {
    rm -f "$out"
    e2e_run "$WIN_BIN/component_probe.exe" "$(e2e_winpath "$out")" "$@"
    cat "$out"
}

e2e_register_component failing
[ "$(cat "$WINEPREFIX/.redoz-component")" = failing ]
got=$(probe)
echo "failing build: $got"
[ "$got" = "failed: Automation error 0x80020009: The chat room is not available (tessel.chat)" ]

e2e_register_component
got=$(probe)
echo "working build registered over it: $got"
[ "$got" = "ok" ]
echo PASS
