#!/usr/bin/env bash
# Every control of the handle prompt and the idler window, as the real
# toolkit makes it, against the windows' tables: text, font (face asked for,
# size, bold), text and background colours and place. Windowed controls are
# read from their windows, labels from what the toolkit paints them with (see
# layout_check.cpp); the painted pixels are checked by 30-windows-flow.
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup
run_check layout_check
echo "PASS"
