#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments, again and again on the same data directory, and checks that
# each start goes on from the save with at most the last two seconds of game time lost. At the end the hotel must
# still be finished. The game keeps to the pace of the clock, so a run is a few seconds of play. It needs the ordinary
# build.
#
#   scripts/kill-check.sh [KILLS] [LONGEST_RUN_SECONDS]
#
# PLAYTEST=program plays in place of build/bin/playtest; KEEP=1 keeps the data directory and prints where it is.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/save.sh

kills=${1:-200}
longest_run=${2:-5}
most_lost=2
playtest=${PLAYTEST:-build/bin/playtest}
# The game prints its play time four times a game second, so the last line may be this far behind the kill.
print_interval=0.25

work=$(mktemp -d)
[ -z "${KEEP:-}" ] || echo "Keeping $work" >&2
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
data=$work/data

# The play time that the save on the disk holds.
saved_playtime() {
    local save=$data/UserData.json
    [ -s "$save" ] || { echo 0; return; }
    open_save "$save" "$(dirname "$playtest")/.." | jq '.userTimeData.PlaytimeSec'
}

known=0    # the most game time that any run has been seen to reach
saved=0    # what the save held after the last kill
worst=0
failures=0
ended=0
for ((run = 1; run <= kills; run++)); do
    out=$work/out.txt
    "$playtest" --data-dir "$data" --minutes 600 --real-time --save-interval 1 --print-playtime --skip-tutorial \
        --seed "$run" >"$out" 2>"$work/err.txt" &
    pid=$!
    sleep "$(awk -v seed="$run" -v most="$longest_run" 'BEGIN { srand(seed); printf "%.2f", 0.2 + rand() * most }')"
    # A run that has ended by itself, as when its player got stuck, has still saved on its way out.
    by_itself=0
    kill -KILL "$pid" 2>/dev/null || by_itself=1
    wait "$pid" 2>/dev/null || true
    ended=$((ended + by_itself))

    first=$(sed -n 's/^playtime //p' "$out" | head -1)
    last=$(sed -n 's/^playtime //p' "$out" | tail -1)
    # One that has not even reached the hotel could not start at all.
    if [ "$by_itself" -eq 1 ] && [ -z "$first" ]; then
        echo "run $run: the game stopped before the hotel: $(tail -1 "$work/err.txt")" >&2
        failures=$((failures + 1))
    fi
    if [ -n "$first" ] && awk -v first="$first" -v saved="$saved" 'BEGIN { exit !(first + 0.001 < saved) }'; then
        echo "run $run: started from $first s of play, but the save held $saved s" >&2
        failures=$((failures + 1))
    fi
    [ -z "$last" ] || known=$(awk -v a="$known" -v b="$last" 'BEGIN { print (a > b ? a : b) }')

    saved=$(saved_playtime) || { echo "run $run: the save cannot be read" >&2; failures=$((failures + 1)); saved=0; }
    lost=$(awk -v known="$known" -v saved="$saved" -v gap="$print_interval" 'BEGIN { l = known + gap - saved; print (l > 0 ? l : 0) }')
    worst=$(awk -v a="$worst" -v b="$lost" 'BEGIN { print (a > b ? a : b) }')
    if awk -v lost="$lost" -v most="$most_lost" 'BEGIN { exit !(lost > most) }'; then
        echo "run $run: $lost s of game time lost (seen $known s, saved $saved s)" >&2
        failures=$((failures + 1))
    fi
    known=$saved
done
echo "$kills runs, $ended of which ended before their kill: $failures failures, at most $worst s of game time lost," \
    "$saved s played"

echo "Playing the hotel to its end from that save..."
"$playtest" --data-dir "$data" --until end --skip-tutorial --seed 1 | tail -1 || failures=$((failures + 1))
[ "$failures" -eq 0 ]
