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

cmake -S . -B "$dir" -G Ninja "${args[@]}" >/dev/null

# CMake 3.25 with Ninja does not rerun moc when a target gains a header: force the rerun
# whenever the configure step rewrote a target's moc settings.
for info in "$dir"/CMakeFiles/*_autogen.dir/AutogenInfo.json "$dir"/*/*/CMakeFiles/*_autogen.dir/AutogenInfo.json; do
  [ -f "$info" ] || continue
  target_dir="$(dirname "$(dirname "$(dirname "$info")")")"
  stamp="$target_dir/$(basename "$(dirname "$info")" .dir)/timestamp"
  if [ -f "$stamp" ] && [ "$info" -nt "$stamp" ]; then
    rm -f "$stamp"
  fi
done
cmake --build "$dir" --parallel
