#!/usr/bin/env bash
# The Win32 toolkit backend checked from inside one process: making on first
# reference and loading on the first show, centring, top and width in twips,
# texts across Windows-1252, clicks on labels front to back, Enter and the
# default button.
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup
run_check toolkit_check
echo "PASS"
