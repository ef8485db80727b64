#!/usr/bin/env bash
# Builds and runs every test twice: the normal build, then the sanitizer build; then checks
# a packager's build and install.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

for config in release asan; do
  echo "== $config build =="
  bash scripts/build.sh "$config"
  ctest --test-dir "build/$config" --output-on-failure --parallel "$(nproc)"
done

echo "== package check =="
bash scripts/package-check.sh
