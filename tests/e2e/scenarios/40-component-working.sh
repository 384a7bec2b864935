#!/usr/bin/env bash
# The working stand-in component, registered: the program's holder creates it
# by ProgID and the call by dispatch id returns without error; an id the
# component does not know is reported as such.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

e2e_register_component
[ "$(cat "$REDOZ_WINEPREFIX/.redoz-component")" = working ]

got=$(component_probe)
echo "call 0x60030008: $got"
[ "$got" = "ok" ]

got=$(component_probe 0x60030009)
echo "call 0x60030009: $got"
[[ "$got" == "failed: Automation error 0x80020003"* ]]
echo PASS
