#!/usr/bin/env bash
# A packager's build: Release, no tests, installed into a scratch prefix, and the installed
# game starts. GoogleTest, Qt Test and libxcb are hidden from CMake, as on a machine without
# them, so the build proves it needs none of them.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=build/package
prefix="$(mktemp -d)"
log="$(mktemp)"
trap 'rm -rf "$prefix" "$log"' EXIT

fail() {
  echo "package check: $*" >&2
  cat "$log" >&2
  exit 1
}

# --fresh: the lookups run again on every check, not from an earlier cache.
cmake --fresh -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
  -DORMBEL_WERROR=ON --no-warn-unused-cli \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_Qt6Test=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_X11=ON >"$log" 2>&1 || fail "configure failed"
grep -q "Empty window titles written to X11: OFF" "$log" ||
  fail "the build without libxcb still writes window titles to X11"

cmake --build "$dir" --parallel >"$log" 2>&1 || fail "build failed"
cmake --install "$dir" --prefix "$prefix" >"$log" 2>&1 || fail "install failed"

installed="$(cd "$prefix" && find . -mindepth 1 ! -type d | sort)"
[ "$installed" = "./bin/ormbel" ] || fail "installed files are not just bin/ormbel:
$installed"

# The game runs until the player leaves it: still running when the timeout ends it (124)
# means it started.
status=0
QT_QPA_PLATFORM=offscreen timeout 2 "$prefix/bin/ormbel" >"$log" 2>&1 || status=$?
[ "$status" -eq 124 ] || fail "the installed game exited with status $status"

echo "package check: the Release build without tests installs bin/ormbel, and it starts"
