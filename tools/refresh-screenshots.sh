#!/usr/bin/env bash
# Refreshes the README's screenshots (docs/*.png): builds the Win32 programs,
# runs the end-to-end scenario that photographs the three windows under Wine
# and copies its pictures over the ones in docs/. The tests themselves never
# write outside build/.
set -uo pipefail
cd "$(dirname "$0")/.."
source tools/install-deps.sh
install_deps || exit 1

mkdir -p build
echo "== building the Win32 programs"
{ cmake --preset windows && cmake --build --preset windows -j 3; } >build/refresh-screenshots-build.log 2>&1 ||
    { tail -n 30 build/refresh-screenshots-build.log; echo "the build failed"; exit 1; }

export E2E_DIR="$PWD/build/e2e" WIN_BIN="$PWD/build/windows"
scenario=30-windows-flow
shots="$E2E_DIR/$scenario"
rm -f "$shots"/{splash,prompt,idler}.png
echo "== running $scenario (log: build/e2e/$scenario.log)"
if ! bash "tests/e2e/scenarios/$scenario.sh" >"$E2E_DIR/$scenario.log" 2>&1; then
    tail -n 20 "$E2E_DIR/$scenario.log"
    echo "the scenario failed: docs/ left as it was"
    exit 1
fi
for name in splash prompt idler; do
    cp "$shots/$name.png" "docs/$name.png" || exit 1
done
git status --short docs/ 2>/dev/null
echo "docs/splash.png, docs/prompt.png and docs/idler.png refreshed"
