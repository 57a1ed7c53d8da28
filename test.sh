#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests.
# Usage: ./test.sh [--sanitize] [ctest flags, such as -L engine or -R Routine]
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

preset=default folder=build
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize folder=build-sanitize
    shift
fi

install_missing_packages
build "$preset" "$folder"
ctest --preset "$preset" --parallel "$(nproc)" "$@"
