#!/usr/bin/env bash
# Builds everything and runs every test: native unit tests (plain and with
# sanitizers), then the end-to-end tests of the real Win32 programs under Wine
# on a virtual display. Installs what is missing first (needs root on Debian).
set -uo pipefail
cd "$(dirname "$0")"
source tools/install-deps.sh
install_deps

jobs=$(nproc 2>/dev/null || echo 2)
passed=0
failed=0
results=build/test-results
mkdir -p "$results"

# One unit-test program's result: its own counts, and a failure more when it
# ended badly without saying so (a crash or a sanitizer abort prints no
# summary) or left no readable log.
count_unit() {  # log exit-status
    local log=$1 rc=$2 p f
    if [ ! -r "$log" ]; then
        echo "no readable result in $log"
        failed=$((failed + 1))
        return
    fi
    p=$(grep -Eo '^\[  PASSED  \] [0-9]+' "$log" | grep -Eo '[0-9]+$' || true)
    f=$(grep -Eo '^\[  FAILED  \] [0-9]+ test' "$log" | grep -Eo '[0-9]+' || true)
    passed=$((passed + ${p:-0}))
    failed=$((failed + ${f:-0}))
    if [ "$rc" -ne 0 ] && [ "${f:-0}" -eq 0 ]; then
        echo "the unit-test program ended with exit status $rc and reported no failed test: counted as one failure"
        failed=$((failed + 1))
    elif [ "$rc" -eq 0 ] && ! grep -Eq '^\[==========\] [0-9]+ tests? from .* ran' "$log"; then
        echo "the unit-test program printed no summary: counted as one failure"
        failed=$((failed + 1))
    fi
}

build() {  # preset
    echo "== build $1"
    if ! { cmake --preset "$1" >"$results/configure-$1.log" 2>&1 &&
           cmake --build --preset "$1" -j "$jobs" >"$results/build-$1.log" 2>&1; }; then
        tail -n 40 "$results/configure-$1.log" "$results/build-$1.log" 2>/dev/null
        echo "build of $1 failed"
        return 1
    fi
}

for preset in native native-asan; do
    if build "$preset"; then
        echo "== unit tests ($preset)"
        log="$results/unit-$preset.log"
        rm -f "$log"
        ASAN_OPTIONS=detect_leaks=1 "build/$preset/unit_tests" --gtest_brief=1 >"$log" 2>&1
        rc=$?
        grep -E '^\[  FAILED  \]|Failure|ERROR' "$log" | head -n 40
        tail -n 3 "$log"
        count_unit "$log" "$rc"
    else
        failed=$((failed + 1))
    fi
done

if build windows; then
    echo "== end-to-end tests under Wine"
    # Counts from an earlier run must never stand in for this one's.
    export E2E_DIR="$PWD/build/e2e" WIN_BIN="$PWD/build/windows"
    counts="$E2E_DIR/counts"
    rm -f "$counts"
    tests/e2e/run-all.sh
    rc=$?
    if read -r p f 2>/dev/null <"$counts" && [[ "$p" =~ ^[0-9]+$ && "$f" =~ ^[0-9]+$ ]]; then
        passed=$((passed + p))
        failed=$((failed + f))
        if [ "$rc" -ne 0 ] && [ "$f" -eq 0 ]; then
            echo "the end-to-end run ended with exit status $rc and reported no failed scenario: counted as one failure"
            failed=$((failed + 1))
        fi
    else
        echo "the end-to-end run (exit status $rc) left no readable counts: counted as one failure"
        failed=$((failed + 1))
    fi
else
    failed=$((failed + 1))
fi

echo "TOTAL: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
