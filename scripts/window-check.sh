#!/usr/bin/env bash
# Plays the first minutes of a new game in a real window on a virtual portrait display, by mouse drags on the joystick and
# clicks: agrees to the terms, receives a guest at the counter, cleans the room, receives the next guest, collects the
# pile if need be and pays into the next room's pad, closes the window and starts again. The steering follows the lessons'
# arrows by sight: the cat stays in the middle of the window, and each drag heads for the tip of the nearest arrow, or
# round the furniture in the way.
# Every drag that ends on a pile of bills or on a pad must pay within a second of its release, as the purse on the screen
# shows: a pad takes its first instalment, or the pile's first bill lands in the purse (after its flight of about a second,
# which the check adds). One that the lesson turned away from on the way counts for nothing. It fails otherwise, and
# prints how many such drags there were and how many paid. Writes a picture of each step. The half hour after the
# lessons, with its many pads and piles, is for scripts/window-play.sh.
# The pad is judged by the frame, as a person judges it: the cat walks round to one side of the pad first (SIDE, or one
# picked at random: lower-left, below, lower-right, upper-left, above, upper-right), comes in from there with short
# drags, and lets go of the stick as soon as the screen shows its feet, the lowest rows of its white body, over the
# pad's dark floor. The picture of that stop is pad-stop.png.
# Usage: scripts/window-check.sh [FOLDER FOR THE PICTURES]   (needs a built game: cmake --build build)
# DISPLAY_NUMBER picks the virtual display; a random one otherwise.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pictures=$(realpath -m "${1:-$root/build/screenshots/window}")
game=$root/build/bin/velmora
[ -x "$game" ] || { echo "Build the game first: $game is missing" >&2; exit 1; }
for tool in Xvfb xdotool import convert python3; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run ./test.sh once, or install scripts/packages.txt" >&2; exit 1; }
done

sides=(lower-left below lower-right upper-left above upper-right)
pad_side=${SIDE:-${sides[$((RANDOM % 6))]}}
[[ " ${sides[*]} " == *" $pad_side "* ]] || { echo "SIDE is one of ${sides[*]}" >&2; exit 1; }

rm -rf "$pictures" && mkdir -p "$pictures"
data=$(mktemp -d) purse_log=$(mktemp -d)
export DISPLAY=:${DISPLAY_NUMBER:-$((90 + RANDOM % 100))}
screen_width=720 screen_height=1280
Xvfb "$DISPLAY" -screen 0 ${screen_width}x${screen_height}x24 -nolisten tcp >"$pictures/xvfb.log" 2>&1 &
display_pid=$!
game_pid= watcher=
cleanup() {
    # The purse's last watcher goes first, or it would go on reading a display and writing into a folder that are gone.
    [ -z "$watcher" ] || { kill "$watcher" && wait "$watcher"; } 2>/dev/null || true
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null || true
    kill "$display_pid" 2>/dev/null || true
    rm -rf "$data" "$purse_log"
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
released_at=0
steer() {
    local x=$((left + width / 2)) y=$((top + height * 77 / 100))
    local dx=$(($1 * width / 720)) dy=$(($2 * height / 1280))
    xdotool mousemove $x $y mousedown 1 sleep 0.1 mousemove $((x + dx / 3)) $((y + dy / 3)) sleep 0.1 \
        mousemove $((x + dx)) $((y + dy)) sleep "$3" mouseup 1
    released_at=$(date +%s.%N)
    watch_purse "$released_at" &
    watcher=$!
    released_purse=$(purse)
    sleep 0.3
}

# Writes "SECONDS FIGURE" lines of the purse for the 2.5 seconds after the release at TIME, into a file of that name,
# so that a payment is timed from the release, however long the steering then takes to see that the cat has arrived.
watch_purse() {
    # It also ends when the check does, in the middle of a look at the purse.
    while [ -d "$purse_log" ] && awk -v r="$1" -v now="$(date +%s.%N)" 'BEGIN { exit !(now - r < 2.5) }'; do
        echo "$(date +%s.%N) $(purse 2>/dev/null)" >>"$purse_log/$1" 2>/dev/null
        sleep 0.05
    done
}

# Where the cat stands: the camera keeps it in the middle of the window.
cat_x() { echo $((left + width / 2)); }
cat_y() { echo $((top + height / 2 + height * 28 / 1000)); }

# Prints "X Y COUNT", the tip of the lesson's arrow nearest to the cat in screen pixels and how many arrows show, or
# nothing. The arrows are of one
# yellow, which the stars of the level bar at the top left also use, so that corner is left out.
arrow_tip() {
    import -window root -resize 25% -depth 8 rgb:- | python3 -c '
import sys
w, h, cx, cy, right, bottom = (int(a) for a in sys.argv[1:])
data = sys.stdin.buffer.read()
seen = bytearray(w * h)
def yellow(i):
    return data[3 * i] > 235 and 190 < data[3 * i + 1] < 230 and 50 < data[3 * i + 2] < 110
best, arrows = None, 0
for start in range(w * h):
    if seen[start] or not yellow(start) or (start % w < right and start // w < bottom):
        continue
    seen[start] = 1
    todo, blob = [start], []
    while todo:
        i = todo.pop()
        blob.append(i)
        x, y = i % w, i // w
        for j, inside in ((i - 1, x > 0), (i + 1, x < w - 1), (i - w, y > 0), (i + w, y < h - 1)):
            if inside and not seen[j] and yellow(j):
                seen[j] = 1
                todo.append(j)
    if len(blob) < 12:  # a thin line or a letter, not an arrow, which may show only in part behind a bubble
        continue
    arrows += 1
    tip = (4 * sum(i % w for i in blob) / len(blob), 4 * max(i // w for i in blob))
    away = (tip[0] - cx) ** 2 + (tip[1] - cy) ** 2
    if best is None or away < best[0]:
        best = (away, tip)
if best:
    print("%d %d %d" % (best[1][0], best[1][1], arrows))
' "$((screen_width / 4))" "$((screen_height / 4))" "$(cat_x)" "$(cat_y)" \
        "$(((left + width * 57 / 100) / 4))" "$(((top + height * 16 / 100) / 4))"
}

# Walks to the nearest arrow until the cat stands under its tip, or within NEARNESS thousandths of the window's height
# of it, for at most SECONDS; or, with AIM_X AIM_Y, that many pixels of a 720 x 1280 window off the tip, or until the
# lesson takes the arrow away. Fails with 1 when no arrow shows, and with 2 when time runs out.
# When a drag has not moved the cat, which the arrow's place on the screen shows, the cat walks round the obstacle as a
# player walks round a desk: it heads sixty degrees to one side of the arrow, so that it keeps to the obstacle's edge
# and turns round its corner, until it is nearer the arrow than where it met the obstacle. Straight drags would slide it
# back along the edge. A side that is blocked too, by a wall or a plant, makes it turn to the other.
follow_arrow() {
    local until=$(($(date +%s) + $1)) nearness=${2:-45} tip dx dy away last='' met='' steps=0 ux uy
    local aim_x=$((${3:-0} * width / 720)) aim_y=$((${4:-0} * height / 1280))
    while [ "$(date +%s)" -lt "$until" ]; do
        [ -z "$until_purse_changes_from" ] || [ "$(purse)" = "$until_purse_changes_from" ] || return 0
        tip=$(arrow_tip)
        # An arrow that goes while the cat walks to it was taken away by its lesson: the cat got there.
        [ -n "$tip" ] || { [ -n "$last" ] && return 0; } || return 1
        read -r dx dy _ <<<"$tip"
        dx=$((dx + aim_x - $(cat_x))) dy=$((dy + aim_y + height * 25 / 1000 - $(cat_y)))
        away=$(awk -v x=$dx -v y=$dy 'BEGIN { printf "%d", sqrt(x * x + y * y) + 1 }')
        [ "$away" -gt $((height * nearness / 1000)) ] || return 0
        if [ -n "$last" ] && ! moved "$last" "$tip"; then
            [ -z "$met" ] || side=$((-side))
            met=$away steps=0
        elif [ -n "$met" ] && { [ "$away" -lt $((met - height * 3 / 100)) ] || [ "$steps" -ge 12 ]; }; then
            met=
        fi
        last=$tip
        ux=$((dx * 90 / away)) uy=$((dy * 90 / away))
        if [ -z "$met" ]; then
            # A shorter hold may pass in a frame or two of a busy machine, and move nothing.
            steer $ux $uy \
                "$(awk -v d="$away" -v h="$height" 'BEGIN { s = d / h * 3; printf "%.2f", (s < 0.35 ? 0.35 : (s > 1 ? 1 : s)) }')"
        else
            steps=$((steps + 1))
            steer $(((ux * 50 - side * uy * 87) / 100)) $(((uy * 50 + side * ux * 87) / 100)) 0.6
        fi
    done
    return 2
}
# The side the cat last walked round an obstacle by, which the next obstacle most likely wants too.
side=1
# When set, a walk ends as soon as the purse shows another figure than this: a pile has been taken, and the arrow that
# shows next, at the pad, is for the next walk.
until_purse_changes_from=

# Whether the arrow has moved on the screen from "X Y" to "X Y", and the cat with it: it bobs by some twenty pixels
# by itself.
moved() {
    local ax ay bx by
    read -r ax ay _ <<<"$1"
    read -r bx by _ <<<"$2"
    [ $(((bx - ax) ** 2 + (by - ay) ** 2)) -ge 625 ]
}

# Follows the arrows, which may hide for a moment behind a bubble or turn away with the camera, until the cat stands under
# one, for at most SECONDS. With "gone", arrows that have stayed away for five seconds end the walk with 3: the lesson
# went on while the cat walked, either because the cat got there or for a reason of its own.
arrive() {
    local until=$(($(date +%s) + $1)) missing=0 status
    while [ "$(date +%s)" -lt "$until" ]; do
        if follow_arrow 15; then return 0; else status=$?; fi
        if [ "$status" -eq 1 ] && [ "${2:-}" = gone ]; then
            missing=$((missing + 1))
            [ "$missing" -lt 5 ] || return 3
        else
            missing=0
        fi
        sleep 1
    done
    return 1
}

# Goes where the lesson points until its arrows have gone, for at most SECONDS: the room's door, then one piece of
# furniture after another, each as near as the furniture lets the cat come.
follow_arrows_until_gone() {
    local until=$(($(date +%s) + $1))
    while [ "$(date +%s)" -lt "$until" ]; do
        follow_arrow 8 90 || [ $? -eq 2 ] || return 0
        sleep 1
    done
}

# Waits at most SECONDS for an arrow to show, or with "away" for the nearest one to be off the cat.
wait_for_arrow() {
    local until=$(($(date +%s) + $1)) tip dx dy
    while [ "$(date +%s)" -lt "$until" ]; do
        tip=$(arrow_tip)
        if [ -n "$tip" ]; then
            [ "${2:-}" = away ] || return 0
            read -r dx dy _ <<<"$tip"
            [ $(((dx - $(cat_x)) ** 2 + (dy - $(cat_y)) ** 2)) -lt $((height * height / 100)) ] || return 0
        fi
        sleep 0.5
    done
    return 1
}

# Whether the screen shows the cat's feet over a pad's floor. The cat is the white body round the middle of the window,
# where the camera keeps it, with the legs that a bill held in front of it parts from its body; its feet are the lowest
# rows of that body. Round them and just below their outline the pad's dark brown, also where the cat's shadow darkens
# it, must show at least as much as the wooden floors and the grass do, also in the shadow, whose wood is near the pad's
# brown: a label drawn over the feet may hide the rest.
feet_on_pad() {
    local w=$((width / 4)) h=$((height * 17 / 100))
    local box="${w}x${h}+$(($(cat_x) - w / 2))+$(($(cat_y) - h * 3 / 4))"
    import -window root -crop "$box" +repage -depth 8 rgb:- | python3 -c '
import sys
w, h = int(sys.argv[1]), int(sys.argv[2])
data = sys.stdin.buffer.read()
def colour(x, y):
    i = 3 * (y * w + x)
    return data[i], data[i + 1], data[i + 2]
def fur(c):
    return min(c) >= 232 and max(c) - min(c) <= 22
def outline(c):
    return all(abs(a - b) < 28 for a, b in zip(c, (74, 50, 40)))
def pad(c):  # the floor of a pad, lit or in shade
    r, g, b = c
    return 55 <= r <= 135 and abs(r - 1.3 * g) < 8 and abs(g - 1.28 * b) < 8
furs = {(x, y) for y in range(h) for x in range(w) if fur(colour(x, y))}
seed = (w // 2, h * 3 // 4 - h // 4)
if not furs:
    sys.exit(1)
def component(start):
    found, todo = {start}, [start]
    while todo:
        x, y = todo.pop()
        for dy in range(-3, 4):
            for dx in range(-3, 4):
                p = (x + dx, y + dy)
                if p in furs and p not in found:
                    found.add(p)
                    todo.append(p)
    return found
body = component(min(furs, key=lambda p: (p[0] - seed[0]) ** 2 + (p[1] - seed[1]) ** 2))
# Legs that something held in front of the cat parts from its body, but no letter of a label.
rest = furs - body
while True:
    bottom = max(y for _, y in body)
    lowest = [x for x, y in body if y >= bottom - 6]
    below = [p for p in rest if min(lowest) <= p[0] <= max(lowest) and bottom < p[1] <= bottom + h // 16]
    legs = [part for part in map(component, below[:1])
            if len(part) >= 60 and max(x for x, _ in part) - min(x for x, _ in part) <= w // 4
            and max(y for _, y in part) - min(y for _, y in part) >= h // 20]  # not a dash of a border
    if not legs:
        break
    body |= legs[0]
    rest -= legs[0]
if len(body) > w * h // 6:  # white furniture, not a cat
    sys.exit(1)
bottom = max(y for _, y in body)
feet = [x for x, y in body if y >= bottom - 3]
# Round the feet, and below them past their outline: a label may lie over the feet themselves.
ground = [colour(x, y) for y in range(bottom - 4, min(bottom + 9, h))
          for x in range(max(min(feet) - 14, 0), min(max(feet) + 15, w)) if (x, y) not in body]
def other(c):  # the wooden floor of the hall or of a room, lit or in shade, or grass; not a held bill or a label
    r, g, b = c
    return not pad(c) and ((r > g > b and r - b >= 40) or (g > r > b and r >= 120))
pads, others = sum(map(pad, ground)), sum(map(other, ground))
sys.exit(0 if pads >= 10 and pads >= others else 1)' "$w" "$h"
}

# Where a place SIDE of the pad under the arrow lies from the pad's middle, in pixels of a 720 x 1280 window.
declare -A side_x=([lower-left]=-160 [below]=0 [lower-right]=160 [upper-left]=-160 [above]=0 [upper-right]=160)
declare -A side_y=([lower-left]=95 [below]=170 [lower-right]=95 [upper-left]=-95 [above]=-170 [upper-right]=-95)

# The side of the pad under the arrow on which the cat stands, as the screen shows it.
side_of_cat() {
    read -r dx dy _ <<<"$(arrow_tip)"
    awk -v x="$(($(cat_x) - dx))" -v y="$((dy + height * 25 / 1000 - $(cat_y)))" 'BEGIN {
        a = atan2(y, x) * 180 / 3.14159265; if (a < 0) a += 360
        split("upper-right above upper-left lower-left below lower-right", names, " ")
        print names[int(((a + 360) % 360) / 60) + 1] }'
}

# Walks round to the SIDE of the pad that the arrow shows, and then in, in short drags at half speed towards the pad's
# middle, letting go of the stick as soon as the screen shows the cat's feet on the pad, for at most SECONDS. Fails when
# the arrows go, or when time runs out. Sets came_from.
came_from=
walk_onto_pad() {
    local until=$(($(date +%s) + $2)) tip dx dy away last=''
    # A side that a wall or a fence keeps the cat from is left when the time for it runs out.
    follow_arrow 15 30 "${side_x[$1]}" "${side_y[$1]}" || [ $? -eq 2 ] || return 1
    came_from=$(side_of_cat)
    while [ "$(date +%s)" -lt "$until" ]; do
        tip=$(arrow_tip)
        # An arrow that goes while the cat walks to it was taken away by its lesson: the cat got there.
        [ -n "$tip" ] || { [ -n "$last" ] && return 0; } || return 1
        last=$tip
        read -r dx dy _ <<<"$tip"
        dx=$((dx - $(cat_x))) dy=$((dy + height * 25 / 1000 - $(cat_y)))
        away=$(awk -v x=$dx -v y=$dy 'BEGIN { printf "%d", sqrt(x * x + y * y) + 1 }')
        steer_until_on_pad $((dx * 45 / away)) $((dy * 45 / away)) 0.8 && return 0
    done
    return 1
}

# Drags the joystick like `steer`, by (DX, DY) pixels of a 720 x 1280 window, but lets go of it as soon as the screen
# shows the cat's feet on a pad, or after SECONDS. Fails when the feet are not on a pad.
steer_until_on_pad() {
    local x=$((left + width / 2)) y=$((top + height * 77 / 100)) on=1
    local dx=$(($1 * width / 720)) dy=$(($2 * height / 1280)) end
    end=$(awk -v s="$3" -v now="$(date +%s.%N)" 'BEGIN { printf "%.3f", now + s }')
    xdotool mousemove $x $y mousedown 1 sleep 0.1 mousemove $((x + dx / 3)) $((y + dy / 3)) sleep 0.1 \
        mousemove $((x + dx)) $((y + dy))
    while awk -v end="$end" -v now="$(date +%s.%N)" 'BEGIN { exit !(now < end) }'; do
        if feet_on_pad; then on=0 && break; fi
    done
    xdotool mouseup 1
    released_at=$(date +%s.%N)
    watch_purse "$released_at" &
    watcher=$!
    released_purse=$(purse)
    sleep 0.3
    return $on
}

# The purse's figure at the top of the window.
purse() {
    local size="$((width * 18 / 100))x$((height * 4 / 100))" at="+$((left + width * 12 / 100))+$((top + height * 25 / 1000))"
    import -window root -crop "$size$at" +repage -depth 8 rgb:- | md5sum | cut -d" " -f1
}

# The same for the hotel's level bar, which fills only as a room opens while the lessons go on.
level_bar() {
    local size="$((width * 26 / 100))x$((height * 18 / 1000))" at="+$((left + width * 14 / 100))+$((top + height * 111 / 1000))"
    import -window root -crop "$size$at" +repage -depth 8 rgb:- | md5sum | cut -d" " -f1
}

# After a drag that ended on a pad or a pile: the purse must change within a second of the release, plus EXTRA seconds
# for what flies to the purse. BEFORE is the purse as the walk began, for a pile that the cat took on its way onto it;
# a pad is judged from the release on, so that a tip caught on the way counts for nothing.
drags_on_money=0 paid_in_time=0
expect_paid() {
    local before=$1 what=$2 extra=${3:-0}
    [ "$extra" != 0 ] || before=$released_purse
    drags_on_money=$((drags_on_money + 1))
    [ -z "$watcher" ] || wait "$watcher"
    if awk -v r="$released_at" -v e="$extra" -v before="$before" '$1 - r < 1 + e && $2 != before { paid = 1 }
            END { exit !paid }' "$purse_log/$released_at" 2>/dev/null; then
        paid_in_time=$((paid_in_time + 1))
        echo "  the drag that ended on $what paid within a second"
        return
    fi
    shoot "unpaid-$drags_on_money"
    echo "The drag that ended on $what paid nothing within a second" >&2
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

echo "Follow the arrow to the counter and receive a guest"
follow_arrow 30 || { echo "No lesson showed the counter" >&2; exit 1; }
sleep 25 # the guest checks in; then the camera follows it into the room, and the stick is off meanwhile
shoot 04-received

echo "Clean the room, door first"
wait_for_arrow 90 || { echo "No lesson showed the dirty room" >&2; exit 1; }
# Right in, onto the floor, after which the arrows go on to the furniture.
follow_arrow 20 15 || [ $? -eq 2 ] || { echo "No lesson showed the room's door" >&2; exit 1; }
follow_arrows_until_gone 150
sleep 2
shoot 05-cleaned
sleep 8 # the last piece gets clean; a lesson shows the next pad, and then the counter

echo "Receive the next guest, then collect the pile if the purse is short of the next room's pad, and pay into the pad"
arrive 60 || { shoot lost; echo "No lesson showed the counter again" >&2; exit 1; }
# A cat still in the room was shown the way out first.
if wait_for_arrow 5 away; then arrive 60 || { shoot lost; echo "No lesson showed the counter again" >&2; exit 1; }; fi
wait_for_arrow 60 away || { shoot lost; echo "The arrow stayed on the counter" >&2; exit 1; }
level_before=$(level_bar)
for _ in 1 2 3 4 5 6; do
    # The pile lies beside the counter, and the pad is a corridor away.
    if ! wait_for_arrow 30; then
        [ "$drags_on_money" -eq 0 ] || break # the cat walked on from the pile onto the pad
        if [ "$(level_bar)" != "$level_before" ]; then
            # The room opened: a walk that the lessons led elsewhere crossed the pad and paid into it.
            echo "  the cat crossed the next room's pad on another way and paid into it, and no lesson is left"
            break
        fi
        shoot lost
        echo "No lesson showed the pile or the pad" >&2
        exit 1
    fi
    read -r dx dy arrows <<<"$(arrow_tip)"
    if [ "$arrows" -gt 1 ]; then
        # A guest left the room while the purse was short of the pad: the lesson shows the dirt first.
        echo "  the lesson shows the room's dirt again"
        follow_arrows_until_gone 150
        continue
    fi
    if [ $(((dx - $(cat_x)) ** 2 + (dy - $(cat_y)) ** 2)) -lt $((height * height * 9 / 100)) ]; then
        what="the counter's pile" extra=1.3 # the bills fly to the cat before the purse has them
    else
        what="the next room's pad" extra=0
    fi
    before=$(purse)
    if [ "$extra" = 0 ]; then
        if walk_onto_pad "$pad_side" 60; then
            shoot pad-stop
            echo "  the cat came onto $what from the $came_from, aiming at the $pad_side, and stopped where its feet showed on it"
            expect_paid "$before" "$what" 0
        else
            echo "  the walk to $what did not end with the cat's feet on it"
            continue
        fi
    elif until_purse_changes_from=$before arrive 60 gone; then
        expect_paid "$before" "$what" "$extra"
    elif [ $? -eq 3 ]; then
        # Only a purse that changed on the way tells that the cat got there and paid as it arrived; otherwise the
        # lesson turned elsewhere (to a room that got dirty, say) and the walk ended on nothing.
        [ "$(purse)" != "$before" ] || { echo "  the lesson turned elsewhere on the way to $what"; continue; }
        expect_paid "$before" "$what" 0.001
    else
        shoot lost
        echo "No lesson showed $what" >&2
        exit 1
    fi
    [ "$what" = "the counter's pile" ] || break
    wait_for_arrow 10 away || true # the arrow goes on to the pad, once the purse has enough for it
done
shoot 06-paying
sleep 4
shoot 07-paid

echo "Close the window and start again"
close_window
start_game
shoot 08-again
convert "$pictures/07-paid.png" "$pictures/08-again.png" +append -resize 50% "$pictures/before-and-after.png"

echo "$drags_on_money drags ended on piles and pads, and $paid_in_time of them paid within a second"
[ "$paid_in_time" -eq "$drags_on_money" ] || exit 1
if grep -E ' (error|critical):' "$data/velmora.log"; then echo "The game logged errors" >&2; exit 1; fi
echo "Look at the pictures: $pictures/before-and-after.png shows the purse and the level before the window was closed"
echo "and after the new start, which must be the same."
