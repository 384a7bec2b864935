#!/usr/bin/env bash
# Closing any of the windows by the platform's own means (Alt+F4, a taskbar
# "Close") ends the program with exit code 0: it never runs on with no window
# on the screen.
set -uo pipefail
source "$(dirname "$0")/../lib.sh"
source "$(dirname "$0")/../windows_helpers.sh"
e2e_setup

echo "-- the splash window, closed as a taskbar command does"
start_program
drive close quennetmain
expect_exit 0

echo "-- the prompt, with Alt+F4"
start_program
# Alt+F4 goes to the window that has the focus when it is handled.
to_prompt
drive key alt+f4
expect_exit 0

echo "-- the idler window, with Alt+F4"
start_program
to_idler "someone"
drive key alt+f4
expect_exit 0

echo "-- the idler window, closed as a taskbar command does"
start_program
to_idler "someone"
drive close quennetmain2
expect_exit 0
echo "PASS"
