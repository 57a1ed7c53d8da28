#!/usr/bin/env bash
# Plays the game in spells, as a player who leaves and comes back many times a day: each spell is a new start of the
# headless game on the save that the last one left, with a seed of its own. A start goes wrong when its playtest fails
# (a unit or the player stuck, an error logged, or a balance below zero), or when its save holds another amount of the
# hotel's cash than the game left: in the purse, on the stacks and the floor, and paid into the pads. It needs the
# ordinary build.
#
#   scripts/spells-check.sh [SPELLS] [MINUTES] [FIRST_SEED]
#
# SPELLS 0, the default, plays on until the game is finished, and then fails unless every start went right. Spells are
# 5 game minutes long by default; the seeds count up from FIRST_SEED. PLAYTEST=program plays in place of
# build/bin/playtest; KEEP=1 keeps the data directory and what each start printed, and says where they are.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/save.sh

spells=${1:-0}
minutes=${2:-5}
first_seed=${3:-1}
playtest=${PLAYTEST:-build/bin/playtest}
# More than the whole game takes by far, so that a game that can no longer be finished ends all the same.
most_spells=400

work=$(mktemp -d)
[ -z "${KEEP:-}" ] || echo "Keeping $work" >&2
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
data=$work/data

# The current hotel's cash that the save holds, counted as the playtest counts it.
saved_hotel_cash() {
    local save=$data/UserData.json
    open_save "$save" "$(dirname "$playtest")/.." | jq '.stageDataById[.currentStageId] | (.userCurrencyData.Currencies.Cash // 0)
            + ([.userUnlockFootholdDatas[]?.AmountPaid] | add // 0) + ([.userBillStackAmounts[]?] | add // 0)
            + ([.looseBills[]?.Amount] | add // 0)'
}

limit=$spells
[ "$limit" -gt 0 ] || limit=$most_spells
starts=0
wrong=0
finished=false
for ((start = 1; start <= limit; start++)); do
    seed=$((first_seed + start - 1))
    out=$work/start-$start.txt
    status=0
    "$playtest" --data-dir "$data" --minutes "$minutes" --seed "$seed" >"$out" 2>&1 || status=$?
    starts=$start

    report=$(grep '^{' "$out" | tail -1 || true)
    if [ -n "$report" ] && [ "$(jq '.hotel_cash' <<<"$report")" != "$(saved_hotel_cash)" ]; then
        echo "start $start (seed $seed): the game left $(jq '.hotel_cash' <<<"$report") of cash, the save holds" \
            "$(saved_hotel_cash)" >&2
        status=1
    fi
    if [ "$status" -ne 0 ] || [ -z "$report" ]; then
        wrong=$((wrong + 1))
        echo "start $start (seed $seed) went wrong:" >&2
        grep -v '^{' "$out" | grep -iE 'stuck|fault|error|^playtest:' | head -5 | sed 's/^/    /' >&2 || true
        [ -n "$report" ] && echo "    $report" >&2
    fi
    if [ -n "$report" ] && [ "$(jq '.finished' <<<"$report")" = true ]; then
        finished=true
        break
    fi
done

echo "$starts starts of $minutes game minutes each, $wrong of which went wrong; the game is" \
    "$([ "$finished" = true ] || echo "not ")finished"
[ "$wrong" -eq 0 ] && { [ "$spells" -gt 0 ] || [ "$finished" = true ]; }
