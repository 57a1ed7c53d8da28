#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Flags are passed on: try ./run.sh --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

program=velmora
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-}" ] && [[ ! " $* " =~ \ (-h|--help|--version)\  ]]; then
    echo "There is no display to open a window on, so the game will play itself for five minutes without one."
    program=playtest
fi

(
    cd "$root"
    source scripts/common.sh
    install_missing_packages
    build default build "$program"
)
[ "$program" = playtest ] || exec "$root/build/bin/velmora" "$@"

screenshots=$root/build/screenshots/playtest
trap 'echo "The screenshots are in $screenshots"' EXIT
"$root/build/bin/playtest" --minutes 5 --screenshots "$screenshots" "$@"
