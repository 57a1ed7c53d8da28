#!/usr/bin/env bash
# Runs clang-tidy over the game and its tools. It needs the ordinary build.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tools -name '*.cpp' -print0 |
    xargs -0 -n 8 -P "$(nproc)" clang-tidy-16 -p build --quiet 2> >(grep -v 'warnings\? generated' >&2)
