# Sourced by test.sh and run.sh: installs the Debian packages the build and
# the tests need, once, only when something is missing.
install_deps() {
    local need=()
    command -v cmake >/dev/null || need+=(cmake)
    command -v make >/dev/null || need+=(make)
    command -v g++ >/dev/null || need+=(g++)
    [ -f /usr/lib/x86_64-linux-gnu/libgtest.a ] || [ -f /usr/lib/libgtest.a ] || need+=(libgtest-dev googletest)
    command -v x86_64-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-x86-64)
    command -v wine >/dev/null || need+=(wine)
    [ -x /usr/lib/wine/wine64 ] || command -v wine64 >/dev/null || need+=(wine64)
    command -v Xvfb >/dev/null || need+=(xvfb)
    command -v import >/dev/null || need+=(imagemagick)
    command -v xdotool >/dev/null || need+=(xdotool)
    command -v python3 >/dev/null || need+=(python3)  # the transcript tool of the end-to-end tests
    # localedef and the Japanese locale's definition, for the double-byte code page test
    command -v localedef >/dev/null || need+=(libc-bin)
    [ -f /usr/share/i18n/locales/ja_JP ] || need+=(locales)
    if [ ${#need[@]} -gt 0 ]; then
        echo "== installing: ${need[*]}"
        local sudo=""
        [ "$(id -u)" -eq 0 ] || sudo="sudo"
        $sudo apt-get update >/dev/null &&
            DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y "${need[@]}" >/dev/null ||
            { echo "could not install ${need[*]}"; return 1; }
    fi
}
