#!/usr/bin/env bash
# The handle prompt and the idler window read back from the real windows:
# every control's text, font (face asked for, size, bold), text and
# background colours and place, against the windows' tables.
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup
run_check layout_check
echo "PASS"
