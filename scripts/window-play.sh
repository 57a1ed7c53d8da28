#!/usr/bin/env bash
# Plays a new game for half an hour in a real window on a virtual portrait display, at the clock's pace, with the
# playtest's player steering by the display's own pointer: every tap and every drag on the joystick goes through the X
# server and the window, as a player's mouse does. The player knows where the pads, bills, guests and dirty furniture
# are, so it gets as far as a busy player does in that time.
# It judges its stops as a person does, by the frame: it comes onto each pad, pile, stock pad and dirty piece of
# furniture from each of six sides in turn (lower left, below, lower right, upper left, above, upper right), and lets go
# of the stick as soon as the cat's drawn feet are over the pad's drawn floor, or touch the furniture as drawn. Each such
# stop must do its work within a second: the pad takes an instalment, the pile's bill flies, the carried stack changes,
# the cleaning gauge fills. Prints the playtest's report and a table of the stops by side and by ground, with how many
# did their work in time, and writes a picture of each stop and of each minute.
# Usage: scripts/window-play.sh [MINUTES] [FOLDER FOR THE PICTURES] [MORE PLAYTEST FLAGS, such as --stage Stage_002]
# (needs a built game: cmake --build build). DISPLAY_NUMBER picks the virtual display, a random one otherwise, and
# PLAYTEST another build's program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
minutes=${1:-30}
pictures=$(realpath -m "${2:-$root/build/screenshots/window-play}")
shift $(($# < 2 ? $# : 2))
playtest=${PLAYTEST:-$root/build/bin/playtest}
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
"$playtest" --window --minutes "$minutes" --data-dir "$data" --screenshots "$pictures" --verbose "$@" \
    >"$pictures/journal.txt" 2>&1 || status=$?
report=$(tail -1 "$pictures/journal.txt")
echo "$report"
grep -E '^ *[0-9:]+ +(Fault|Stuck):' "$pictures/journal.txt" || true
jq -r '"\(.stops_on_pads) walks ended on pads, and \(.pads_paid_in_a_second) of them paid within a second; " +
    "\(.stops_on_bills) ended on bills, and \(.bills_taken_in_a_second) of them were taken within a second"' <<<"$report"
echo "Stops where the frame showed the cat on the ground, as done in time / made, by side:"
jq -r '.stops_by_side as $all
    | ["lower left", "below", "lower right", "upper left", "above", "upper right"] as $sides
    | (["ground"] + $sides + ["all"] | @tsv),
      ($all | map(.ground) | unique[] as $ground
        | [$ground] + [$sides[] as $side | ($all | map(select(.ground == $ground and .side == $side))
            | "\(map(.in_time) | add // 0)/\(map(.stops) | add // 0)")]
          + [$all | map(select(.ground == $ground)) | "\(map(.in_time) | add)/\(map(.stops) | add)"] | @tsv)' \
    <<<"$report" | column -t -s $'\t'
jq -r '"\(.unseen_stops) stops came to the spot of their chore without the frame ever showing the cat on its ground"' \
    <<<"$report"
exit "$status" # the playtest fails on a stop that did nothing in time, and on any error that the game logged
