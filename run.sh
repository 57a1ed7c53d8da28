#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags are passed on: try ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/common.sh
    install_missing_packages
    build default build velmora
)
exec "$root/build/bin/velmora" "$@"
