#!/usr/bin/env bash
# Without the component: an unregistered ProgID, and a registration whose DLL
# has gone, both leave the component not creatable (the program then goes on
# without it).
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

e2e_unregister_component
[ "$(cat "$REDOZ_WINEPREFIX/.redoz-component")" = none ]
got=$(component_probe)
echo "unregistered: $got"
[ "$got" = 'not creatable: Class "tessel.chat" is not registered (0x800401F3)' ]

# Registered from a copy that is then deleted: the class is known, its DLL is not there.
gone="$E2E_DIR/component-gone"
mkdir -p "$gone"
cp "$WIN_BIN/tessel_chat.dll" "$gone/tessel_chat.dll"
e2e_run regsvr32 /s "$(e2e_winpath "$gone/tessel_chat.dll")"
rm -f "$gone/tessel_chat.dll"
got=$(component_probe)
echo "dll missing: $got"
[[ "$got" == 'not creatable: Cannot create "tessel.chat" ('* ]]

e2e_unregister_component
echo PASS
