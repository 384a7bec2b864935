#!/usr/bin/env bash
# Under a double-byte ANSI code page (932, Japanese) a control's text is read
# as many bytes long as it has, not as many as it has characters: the time
# left with three Japanese characters after it comes back whole, and the
# download line built from the three fields arrives with what follows them.
# Wine carries a line between two programs as UTF-16, so the line's own
# Windows-1252 signs arrive changed; only the Japanese text and the percent
# after it are looked for. (Wine reports another program's caption twice as
# long under this code page, so the percent field ends in NULs and the line
# ends after "50".)
set -euo pipefail
source "$(dirname "$0")/../lib.sh"
e2e_setup

# The Japanese locale, made under build/ once and used only by this scenario.
locales="$E2E_DIR/locale"
if [ ! -f "$locales/ja_JP.UTF-8/LC_CTYPE" ]; then
    mkdir -p "$locales"
    localedef -i ja_JP -f UTF-8 "$locales/ja_JP.UTF-8" >"$STANDIN_DIR/localedef.log" 2>&1 ||
        [ -f "$locales/ja_JP.UTF-8/LC_CTYPE" ] || fail "could not make the ja_JP.UTF-8 locale"
fi
export LOCPATH="$locales"
# Bash itself does not read LOCPATH and would warn that it cannot set the
# locale; the programs it starts can.
export LANG=ja_JP.UTF-8 LC_ALL=ja_JP.UTF-8 2>/dev/null

standin_start --transfer-caption "File Transfer - 50%" --transfer-time "About 5 minutes remaining.日本語"
run_within 30 "$WIN_BIN/read_download_fields.exe" "$(e2e_winpath "$STANDIN_DIR/fields")" --post
cat "$STANDIN_DIR/fields"
session_wait_lines 1 || fail "the download line did not arrive"

python3 - "$STANDIN_DIR/fields" "$STANDIN_DIR/got/000.bin" <<'EOF'
import sys
fields, line = (open(path, "rb").read() for path in sys.argv[1:])
text = "5 日本語".encode("cp932")
# The fields file shows each byte as its Windows-1252 character, in UTF-8.
shown = "DownloadTimeLeft=[" + text.decode("cp1252") + "] "
ok = shown.encode("utf-8") in fields
print(("ok" if ok else "FAIL") + ": the time left is read whole, as", text.hex(" "))
at = line.find(text)
after = line.find(b"50", at + len(text)) if at >= 0 else -1
print(("ok" if after >= 0 else "FAIL") + ": the download line holds it and, after it, the percent:", line.hex(" ")[-90:])
sys.exit(0 if ok and after >= 0 else 1)
EOF
echo PASS
