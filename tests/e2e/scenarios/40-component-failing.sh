#!/usr/bin/env bash
# The failing build of the stand-in component: the call reports
# DISP_E_EXCEPTION with the component's own description, which reaches the
# message the program ends with. Registering the working build again
# replaces it under the same ProgID.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

e2e_register_component failing
[ "$(cat "$REDOZ_WINEPREFIX/.redoz-component")" = failing ]
got=$(component_probe)
echo "failing build: $got"
[ "$got" = "failed: Automation error 0x80020009: The chat room is not available (tessel.chat)" ]

e2e_register_component
got=$(component_probe)
echo "working build registered over it: $got"
[ "$got" = "ok" ]
echo PASS
