#!/usr/bin/env bash
# Plays the first minutes of a new game in a real window on a virtual portrait display, by mouse drags on the joystick and
# clicks: agrees to the terms, receives a guest at the counter, collects the charge, cleans the room, pays into the next
# room's pad, closes the window, starts again and walks back to the pad. Writes a picture of each step. The steering is
# blind and by time, as a finger's would be with closed eyes: a lesson that turns the camera away at another moment, or a
# busy machine, leaves the player short of a target on the longer walks. Look at the pictures to see how far it got.
# Usage: scripts/window-check.sh [FOLDER FOR THE PICTURES]   (needs a built game: cmake --build build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pictures=$(realpath -m "${1:-$root/build/screenshots/window}")
game=$root/build/bin/velmora
[ -x "$game" ] || { echo "Build the game first: $game is missing" >&2; exit 1; }
for tool in Xvfb xdotool import convert python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run ./test.sh once, or install scripts/packages.txt" >&2; exit 1; }
done

rm -rf "$pictures" && mkdir -p "$pictures"
data=$(mktemp -d)
export DISPLAY=:$((90 + RANDOM % 100))
Xvfb "$DISPLAY" -screen 0 720x1280x24 -nolisten tcp >"$pictures/xvfb.log" 2>&1 &
display_pid=$!
game_pid=
cleanup() {
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    kill "$display_pid" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT
sleep 2

window=
left=0 top=0 width=720 height=1280
start_game() {
    "$game" --data-dir "$data" >>"$pictures/game.log" 2>&1 &
    game_pid=$!
    window=$(xdotool search --sync --name '^Velmora$' | head -1)
    eval "$(xdotool getwindowgeometry --shell "$window")"
    left=$X top=$Y width=$WIDTH height=$HEIGHT
    sleep 10 # the boot
}

# Sends the window manager's close request, as the close button of a desktop would.
close_window() {
    python3 - "$window" <<'EOF'
import ctypes, sys
x = ctypes.cdll.LoadLibrary("libX11.so.6")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.restype = ctypes.c_ulong
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
x.XFlush.argtypes = [ctypes.c_void_p]
class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]
class Event(ctypes.Union):
    _fields_ = [("message", ClientMessage), ("pad", ctypes.c_long * 24)]
display = x.XOpenDisplay(None)
event = Event()
event.message.type = 33  # ClientMessage
event.message.window = int(sys.argv[1])
event.message.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", 0)
event.message.format = 32
event.message.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", 0)
x.XSendEvent(display, int(sys.argv[1]), 0, 0, ctypes.byref(event))
x.XFlush(display)
EOF
    for _ in $(seq 50); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$game_pid" 2>/dev/null; then echo "The game did not close its window" >&2; exit 1; fi
    wait "$game_pid" || { echo "The game ended with an error" >&2; exit 1; }
    game_pid=
}

# Clicks at a share of the window's width and height.
click() {
    xdotool mousemove "$(awk -v s="$1" -v l="$left" -v w="$width" 'BEGIN { printf "%d", l + s * w }')" \
        "$(awk -v s="$2" -v t="$top" -v h="$height" 'BEGIN { printf "%d", t + s * h }')" click 1
}

# Drags the joystick from the lower middle of the window by (DX, DY) pixels of a 720 x 1280 window, and holds it there
# for SECONDS. The stick is at full speed from half its reach on, so only the direction matters.
steer() {
    local x=$((left + width / 2)) y=$((top + height * 77 / 100))
    local dx=$(($1 * width / 720)) dy=$(($2 * height / 1280))
    xdotool mousemove $x $y mousedown 1 sleep 0.1 mousemove $((x + dx / 3)) $((y + dy / 3)) sleep 0.1 \
        mousemove $((x + dx)) $((y + dy)) sleep "$3" mouseup 1
    sleep 0.3
}

shoot() {
    import -window root "$pictures/$1.png"
    echo "  $pictures/$1.png"
}

echo "A new game"
start_game
shoot 01-terms
click 0.5 0.639 # Agree
sleep 6
shoot 02-ad-choices
click 0.31 0.608 # Don't Allow
sleep 8
shoot 03-hotel

echo "Steer to the counter and receive a guest"
steer 60 -6 0.35
sleep 18 # the lesson shows the stack once the guest has gone
shoot 04-received

echo "Collect the charge from the counter's stack"
steer 90 -40 1.1
steer 90 -38 0.4
steer 90 -15 0.3
sleep 3
shoot 05-collected
# The guest sleeps and leaves; then a lesson turns the camera to the dirty room, and while the camera looks elsewhere the
# stick is off.
sleep 30

echo "Walk to the guest room and clean it"
steer 70 -80 1.2 # up to the room's corner
steer 80 -50 0.5
steer 60 10 2.0 # along its side, up to the plant
steer -52 30 0.3 # round the plant
steer 0 60 0.6
steer 60 40 1.6
steer 20 -60 0.7 # before the front rail
shoot 06-at-the-room
for _ in 1 2 3 4 5; do
    steer 52 -30 0.25 # along the rail, until the door lets the player in
    steer -52 -30 0.4
done
sleep 4
steer -52 -30 1.5 # to the back wall, by the bed
sleep 4
steer 52 -30 1.0 # to the right-hand wall, by the table
steer 52 30 0.6
sleep 4
steer -52 30 2.0 # to the left-hand wall, by the chest of drawers
steer -52 -30 0.6
sleep 5
shoot 07-cleaned
sleep 6 # a lesson shows the next pad

echo "Pay into the next room's pad"
steer 52 30 1.5 # to the front rail
steer 52 -30 0.5 # to the door
steer 52 30 0.6 # out
steer 52 -30 1.8 # along the corridor to the pad
sleep 4
shoot 08-paying

echo "Close the window and start again"
close_window
start_game
shoot 09-again
steer 60 -6 0.35
steer 90 -40 1.1
steer 90 -38 0.4
steer 90 -15 0.3
steer 70 -80 1.2
steer 80 -50 0.5
steer 0 60 0.6
steer 52 30 1.6
steer 52 -30 2.6
sleep 1
shoot 10-back-at-the-pad
convert "$pictures/08-paying.png" "$pictures/10-back-at-the-pad.png" +append -resize 50% "$pictures/before-and-after.png"

if grep -E ' (error|critical):' "$data/velmora.log"; then echo "The game logged errors" >&2; exit 1; fi
echo "Look at the pictures: $pictures/before-and-after.png shows the purse, the level and the pad before the window"
echo "was closed and after the new start, which must be the same."
