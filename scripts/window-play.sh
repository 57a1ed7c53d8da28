#!/usr/bin/env bash
# Plays a new game for half an hour in a real window on a virtual portrait display, at the clock's pace, with the
# playtest's player steering by the display's own pointer: every tap and every drag on the joystick goes through the X
# server and the window, as a player's mouse does. The player knows where the pads, bills, guests and dirty furniture
# are, so it gets as far as a busy player does in that time; each walk that ends with the cat standing on a pad or on a
# bill of a pile must pay within a second of the stick's release. Prints the playtest's report, with how many such
# walks there were and how many paid in time, and writes a picture for each minute.
# Usage: scripts/window-play.sh [MINUTES] [FOLDER FOR THE PICTURES]   (needs a built game: cmake --build build)
# DISPLAY_NUMBER picks the virtual display; a random one otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-30}
pictures=$(realpath -m "${2:-$root/build/screenshots/window-play}")
playtest=$root/build/bin/playtest
[ -x "$playtest" ] || { echo "Build the game first: $playtest is missing" >&2; exit 1; }
for tool in Xvfb jq; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run ./test.sh once, or install scripts/packages.txt" >&2; exit 1; }
done

rm -rf "$pictures" && mkdir -p "$pictures"
data=$(mktemp -d)
export DISPLAY=:${DISPLAY_NUMBER:-$((90 + RANDOM % 100))}
Xvfb "$DISPLAY" -screen 0 720x1280x24 -nolisten tcp >"$pictures/xvfb.log" 2>&1 &
display_pid=$!
trap 'kill "$display_pid" 2>/dev/null || true; rm -rf "$data"' EXIT
sleep 2

echo "Playing $minutes minutes in a window; the journal goes to $pictures/journal.txt"
status=0
"$playtest" --window --minutes "$minutes" --data-dir "$data" --screenshots "$pictures" --verbose \
    >"$pictures/journal.txt" 2>&1 || status=$?
report=$(tail -1 "$pictures/journal.txt")
echo "$report"
grep -E '^ *[0-9:]+ +(Fault|Stuck):' "$pictures/journal.txt" || true
jq -r '"\(.stops_on_pads) walks ended on pads, and \(.pads_paid_in_a_second) of them paid within a second; " +
    "\(.stops_on_bills) ended on bills, and \(.bills_taken_in_a_second) of them were taken within a second"' <<<"$report"
exit "$status" # the playtest fails on a stop that paid nothing in time, and on any error that the game logged
