#!/usr/bin/env bash
# A client whose windows stop answering messages: reading the download
# fields gives up on each message after the bound (1000 ms) and returns, so
# the program does not freeze. Each field costs at most the two messages of
# the one label read; with no answer the window does not pass as a
# file-transfer window and the fields read "n/a".
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
STANDIN_NAME=hung-client source "$REPO_ROOT/tests/e2e/standin.sh"

hung="$STANDIN_DIR/hung"
rm -f "$hung"
standin_start --rooms 0 --transfer --hang-after 100 --hang-for 60000 --hung "$(e2e_winpath "$hung")"
for _ in $(seq 100); do [ -f "$hung" ] && break; sleep 0.1; done
[ -f "$hung" ] || fail "the stand-in did not start its hang"

started=$(date +%s.%N)
check_fields n/a n/a n/a
awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "all three fields read in %.2f s\n", b - a }'
# Two messages per field, each bounded by 1000 ms, and some slack for Wine.
awk '{ ms = $NF; if (ms > 2500) { print "too slow: " $0; bad = 1 } } END { exit bad }' "$STANDIN_DIR/fields" \
    || fail "a field took longer than its messages' bound"
standin_stop
echo PASS
