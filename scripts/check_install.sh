#!/bin/sh
# Installs the game as a desktop program into a scratch prefix and starts it headless from another
# folder, so it must find its assets from where it was installed; then builds the Debian package,
# checks what it holds and what it depends on, and starts the game unpacked from it. Nothing is
# installed on the system.
#
#   scripts/check_install.sh BUILD_DIR
set -eu
build=${1:?usage: scripts/check_install.sh BUILD_DIR}
build=$(cd "$build" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "install check: FAIL: $*" >&2
    exit 1
}

# The places a desktop looks for a program's parts, under the prefix.
parts="bin/quorvane share/quorvane/sprites.idx share/applications/quorvane.desktop share/man/man6/quorvane.6.gz"
for size in 16 32 48 64 128 256; do parts="$parts share/icons/hicolor/${size}x$size/apps/quorvane.png"; done

# Starts the game under prefix for a few frames from an unrelated folder, with no help from the
# environment, and checks the frame it drew.
start() {
    (cd / && env -u QUORVANE_ASSETS "$1/bin/quorvane" --headless --frames 20 --shot "20:$work/shot.png") ||
        fail "the game installed in $1 does not start"
    [ -s "$work/shot.png" ] || fail "the game installed in $1 drew no frame"
    rm -f "$work/shot.png"
}

cmake --install "$build" --prefix "$work/prefix" >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "cmake --install"; }
for part in $parts; do [ -f "$work/prefix/$part" ] || fail "cmake --install put no $part"; done
start "$work/prefix"
desktop-file-validate "$work/prefix/share/applications/quorvane.desktop" || fail "the desktop entry is not valid"
warnings=$(gzip -dc "$work/prefix/share/man/man6/quorvane.6.gz" | groff -man -Tutf8 -ww -z 2>&1)
[ -z "$warnings" ] || fail "the man page has faults: $warnings"

# Without its assets it says where it looked, in one line, and fails.
mv "$work/prefix/share/quorvane" "$work/away"
(cd / && env -u QUORVANE_ASSETS "$work/prefix/bin/quorvane" --headless --frames 1 >"$work/out" 2>&1) &&
    fail "the game started without its assets"
[ "$(wc -l <"$work/out")" -eq 1 ] && grep -q "share/quorvane" "$work/out" ||
    fail "the game without its assets did not say where it looked: $(cat "$work/out")"

cpack --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/log" 2>&1 || { cat "$work/log" >&2; fail "cpack"; }
deb=$(ls "$work"/package/quorvane_*.deb)
dpkg-deb -c "$deb" >"$work/contents"
for part in $parts; do grep -q " \./usr/$part\$" "$work/contents" || fail "the package holds no /usr/$part"; done
dpkg-deb -f "$deb" Depends | grep -q 'libsdl2-2\.0-0' || fail "the package does not depend on SDL2's library"
# Its dependencies name packages the system knows (only simulated: nothing is installed).
apt-get install --simulate --no-install-recommends "$deb" >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; fail "apt cannot install the package"; }
dpkg-deb -x "$deb" "$work/unpacked"
start "$work/unpacked/usr"

echo "install check: ok ($(basename "$deb"), $(wc -l <"$work/contents") entries)"
