#!/usr/bin/env bash
# A client whose windows stop answering messages: each read gives up on each
# message after the bound (1000 ms) and returns, so the program does not
# freeze.
#  1. The whole client hangs: the file-transfer window's first label does not
#     answer, so the window does not pass as one and every field is "n/a".
#  2. Only the label with the time left hangs: that field comes back empty,
#     the other two are read as usual.
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

hung="$STANDIN_DIR/hung"

start_hung() {  # stand-in options...: starts it and waits until it hangs
    rm -f "$hung"
    standin_start --rooms 0 --hang-after 100 --hang-for 60000 --hung "$(e2e_winpath "$hung")" "$@"
    for _ in $(seq 100); do [ -f "$hung" ] && return 0; sleep 0.1; done
    fail "the stand-in did not start its hang"
}

# A read of one label is two messages, each bounded by 1000 ms. The bounds
# leave a busy machine room and still fail a field that waits on a hung
# window more than 3500 ms (a bound of 1750 ms or more a message), or one that
# should not wait at all but waits out a bound (900 ms).
check_bounds() {  # FIELD-NAME MAX-MS ...
    local name limit ms
    while [ $# -gt 0 ]; do
        name=$1 limit=$2; shift 2
        ms=$(sed -n "s/^$name=\[.*\] \([0-9]*\)$/\1/p" "$STANDIN_DIR/fields")
        echo "$name took $ms ms (bound $limit ms)"
        [ -n "$ms" ] && [ "$ms" -le "$limit" ] || fail "$name took too long"
    done
}

echo "the whole client hangs"
start_hung --transfer
check_fields n/a n/a n/a
check_bounds DownloadFileName 3500 DownloadTimeLeft 3500 DownloadPercent 3500
standin_stop

echo "only the time-left label hangs"
start_hung --hang-time-label-only
check_fields "holiday.jpg" "" "45"
check_bounds DownloadFileName 900 DownloadTimeLeft 3500 DownloadPercent 900
standin_stop
echo PASS
