#!/usr/bin/env bash
# The working stand-in component, registered: the program's holder creates it
# by ProgID and the call by dispatch id returns without error; an id the
# component does not know is reported as such.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_prefix

out="$E2E_DIR/component-working.txt"
probe() {  # [dispid] -> the probe's outcome line
    rm -f "$out"
    e2e_run "$WIN_BIN/component_probe.exe" "$(e2e_winpath "$out")" "$@"
    cat "$out"
}

e2e_register_component
[ "$(cat "$WINEPREFIX/.redoz-component")" = working ]

got=$(probe)
echo "call 0x60030008: $got"
[ "$got" = "ok" ]

got=$(probe 0x60030009)
echo "call 0x60030009: $got"
[[ "$got" == "failed: Automation error 0x80020003"* ]]
echo PASS
