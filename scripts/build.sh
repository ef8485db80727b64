#!/usr/bin/env bash
# Builds one configuration: "release" (default) or "asan" (Debug with ASan and UBSan).
set -euo pipefail
cd "$(dirname "$0")/.."

config="${1:-release}"
case "$config" in
  release) dir=build/release; args=(-DCMAKE_BUILD_TYPE=RelWithDebInfo) ;;
  asan) dir=build/asan; args=(-DCMAKE_BUILD_TYPE=Debug -DORMBEL_SANITIZE=ON) ;;
  *) echo "usage: $0 [release|asan]" >&2; exit 2 ;;
esac

# The scripts keep the game's own empty window titles on X11, so they insist on libxcb.
cmake -S . -B "$dir" -G Ninja -DORMBEL_WERROR=ON -DORMBEL_X11_TITLE=ON "${args[@]}" >/dev/null

cmake --build "$dir" --parallel
