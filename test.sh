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

count_gtest() {  # log file -> adds its passed/failed test counts
    local p f
    p=$(grep -Eo '^\[  PASSED  \] [0-9]+' "$1" | grep -Eo '[0-9]+$' || true)
    f=$(grep -Eo '^\[  FAILED  \] [0-9]+ test' "$1" | grep -Eo '[0-9]+' || true)
    passed=$((passed + ${p:-0}))
    failed=$((failed + ${f:-0}))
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
        ASAN_OPTIONS=detect_leaks=1 "build/$preset/unit_tests" --gtest_brief=1 >"$log" 2>&1
        grep -E '^\[  FAILED  \]|Failure|ERROR' "$log" | head -n 40
        count_gtest "$log"
        tail -n 3 "$log"
    else
        failed=$((failed + 1))
    fi
done

if build windows; then
    echo "== end-to-end tests under Wine"
    if tests/e2e/run-all.sh; then :; fi
    if [ -f build/e2e/counts ]; then
        read -r p f <build/e2e/counts
        passed=$((passed + p))
        failed=$((failed + f))
    else
        failed=$((failed + 1))
    fi
else
    failed=$((failed + 1))
fi

echo "TOTAL: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
