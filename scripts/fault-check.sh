#!/usr/bin/env bash
# Starts the game on a full disk, on a read-only data directory, with a malformed settings.json and with damaged assets,
# and checks that each gives a clear message and leaves the save whole, and that a game whose message box is open ends
# when it is told to (with Xvfb). It needs the ordinary build. It mounts small
# file systems, so it runs as root or in a user namespace of its own.
set -euo pipefail
cd "$(dirname "$0")/.."
[ "$(id -u)" -eq 0 ] || exec unshare --user --map-root-user --mount "$0" "$@"

playtest=build/bin/playtest
velmora=build/bin/velmora
work=$(mktemp -d)
disk=$work/disk
mkdir "$disk"
trap 'umount "$disk" 2>/dev/null || true; rm -rf "$work"' EXIT

failures=0
fail() {
    echo "  FAILED: $*" >&2
    failures=$((failures + 1))
}

fingerprint() { md5sum <"$1/UserData.json"; }
# The play time that the game finds in the save when it starts on it.
loaded_playtime() {
    "$playtest" --data-dir "$1" --minutes 0.1 --print-playtime --skip-tutorial 2>/dev/null | sed -n 's/^playtime //p' | head -1
}

# expect_message CASE LOG PATTERN: the first line of what the game printed must explain the fault.
expect_message() {
    local line
    line=$(head -1 "$2")
    echo "  $1: $line"
    grep -qE "$3" <<<"$line" || fail "$1 does not say /$3/"
}

# expect_save_kept CASE FOLDER: the save is as it was, and the next start goes on from it.
expect_save_kept() {
    [ "$(fingerprint "$2")" = "$before" ] || fail "$1 changed the save"
    local playtime
    playtime=$(loaded_playtime "$2")
    awk -v now="${playtime:-0}" -v then="$played" 'BEGIN { exit !(now >= then) }' ||
        fail "$1: the next start found ${playtime:-no} s of play in place of $played s"
}

echo "Playing two minutes for a save..."
"$playtest" --data-dir "$work/save" --minutes 2 --save-interval 1 --skip-tutorial >/dev/null
before=$(fingerprint "$work/save")
played=$(loaded_playtime "$work/save")
before=$(fingerprint "$work/save")

reset_copy() {
    rm -rf "$work/copy"
    cp -a "$work/save" "$work/copy"
}

echo "A full disk"
mount -t tmpfs -o size=1m tmpfs "$disk"
cp -a "$work/save/." "$disk/"
dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
"$playtest" --data-dir "$disk" --minutes 1 --save-interval 1 --skip-tutorial >/dev/null 2>"$work/err.txt" || true
expect_message "a full disk" "$work/err.txt" "The save cannot be written: .*No space left on device"
rm "$disk/filler"
expect_save_kept "a full disk" "$disk"
umount "$disk"

# Both games play on behind the save's notice, the window until it is closed.
for folder in "with a save" "of a new player"; do
    echo "A read-only data directory $folder"
    mount -t tmpfs -o size=4m tmpfs "$disk"
    [ "$folder" != "with a save" ] || cp -a "$work/save/." "$disk/"
    mount -o remount,ro "$disk"
    "$playtest" --data-dir "$disk" --minutes 1 --save-interval 1 --skip-tutorial >"$work/out.txt" 2>"$work/err.txt" ||
        fail "the playtest ended on a read-only folder $folder"
    expect_message "a read-only folder $folder" "$work/err.txt" "Read-only file system"
    grep -q "The save cannot be written: .*Read-only file system" "$work/err.txt" ||
        fail "the playtest did not say that the save cannot be written"
    grep -q '"stuck": 0' "$work/out.txt" || fail "the playtest got stuck on a read-only folder $folder"
    status=0
    SDL_VIDEODRIVER=offscreen timeout 20 "$velmora" --data-dir "$disk" >/dev/null 2>"$work/err.txt" || status=$?
    [ "$status" -eq 124 ] || fail "the game ended with $status on a read-only folder $folder: $(head -1 "$work/err.txt")"
    mount -o remount,rw "$disk"
    [ "$folder" != "with a save" ] || expect_save_kept "a read-only folder" "$disk"
    umount "$disk"
done

echo "A malformed settings.json"
for settings in '{ "cloudFolder": ' '{"cloudFolder": 5}' '["cloudFolder"]' '{"cloudFodler": "/synced"}' \
    '{"uploadUrl": "http://example.org"}'; do
    reset_copy
    echo "$settings" >"$work/copy/settings.json"
    for game in "$playtest --minutes 1" "$velmora"; do
        if SDL_VIDEODRIVER=offscreen timeout 60 $game --data-dir "$work/copy" >/dev/null 2>"$work/err.txt"; then
            fail "${game%% *} started with $settings"
        fi
        expect_message "$settings" "$work/err.txt" "settings.json(:| is not valid JSON| must hold)"
    done
    rm "$work/copy/settings.json"
    expect_save_kept "$settings" "$work/copy"
done

# The box that tells why the game ended goes with the game when it is told to end, as a desktop does at log-out.
screen_is_blank() { [ "$(DISPLAY=$1 import -window root -format '%[fx:maxima]' info:)" = 0 ]; }
if command -v Xvfb >/dev/null && command -v import >/dev/null; then
    echo "A request to end a game whose message box is open"
    reset_copy
    echo '{ "cloudFolder": ' >"$work/copy/settings.json"
    display=:$((400 + RANDOM % 500))
    Xvfb "$display" -screen 0 720x1280x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    sleep 2
    DISPLAY=$display "$velmora" --data-dir "$work/copy" >/dev/null 2>&1 &
    game=$!
    sleep 3
    if screen_is_blank "$display"; then
        fail "the game showed no message box for a malformed settings.json"
    else
        kill -TERM "$game"
        sleep 2
        screen_is_blank "$display" || fail "the message box outlived the game"
    fi
    kill "$game" 2>/dev/null || true
    kill "$xvfb"
    wait "$xvfb" 2>/dev/null || true
    rm "$work/copy/settings.json"
fi

echo "Damaged assets"
cp -r build/assets "$work/assets"
for file in DataTableBinary/Foothold documents/Scenes/Stage_001.doc atlases/UIAtlas/avatars.index sound/Barbeque.wav; do
    reset_copy
    cp "$work/assets/$file" "$work/kept"
    truncate -s "$(($(stat -c %s "$work/kept") / 2))" "$work/assets/$file"
    for game in "$playtest --minutes 1" "$velmora"; do
        if SDL_VIDEODRIVER=offscreen timeout 60 $game --data-dir "$work/copy" --assets "$work/assets" >/dev/null \
            2>"$work/err.txt"; then
            fail "${game%% *} started with half of $file"
        fi
        expect_message "half of $file" "$work/err.txt" "The game's files are damaged: .*$file"
    done
    cp "$work/kept" "$work/assets/$file"
    expect_save_kept "half of $file" "$work/copy"
done

# A file of the right size with wrong bytes in it is found when it is read.
reset_copy
file=documents/Scenes/Stage_001.doc
cp "$work/assets/$file" "$work/kept"
printf 'garbage!' | dd of="$work/assets/$file" bs=1 seek=64 conv=notrunc 2>/dev/null
"$playtest" --data-dir "$work/copy" --assets "$work/assets" --minutes 1 >/dev/null 2>"$work/err.txt" || true
expect_message "garbage in $file" "$work/err.txt" "Scenes/Stage_001.*damaged"
cp "$work/kept" "$work/assets/$file"
played_after=$(loaded_playtime "$work/copy")
awk -v now="${played_after:-0}" -v then="$played" 'BEGIN { exit !(now >= then) }' ||
    fail "garbage in $file: the next start found ${played_after:-no} s of play in place of $played s"

[ "$failures" -eq 0 ] && echo "Every fault was reported and every save kept." || echo "$failures failures"
[ "$failures" -eq 0 ]
