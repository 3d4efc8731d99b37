#!/usr/bin/env bash
# Takes the README's pictures from the real Kestrom under a virtual display, played as a user
# plays it (menu clicks, function keys, mouse drags): the board during a game, the optimal
# solution listed, a recursion decomposition in progress, in Chinese and in English, with the
# recursion picture beside it, and a pupil's slip while following the recursion. Given
# the page too, also takes it in headless Chromium (scripts/page_screenshots.py).
# Usage: scripts/screenshots.sh <folder holding Kestrom> <folder for the pictures> [kestrom.html]
# Needs xvfb, xauth, xdotool and imagemagick (scripts/setup.sh screenshots installs them).
set -euo pipefail

if [ "${1:-}" != --inside-display ]; then
    [ $# -eq 2 ] || [ $# -eq 3 ] ||
        { echo "usage: $0 <folder holding Kestrom> <folder for the pictures> [kestrom.html]" >&2; exit 2; }
    bin=$(realpath "$1")
    mkdir -p "$2"
    out=$(realpath "$2")
    page=${3:+$(realpath "$3")}
    exec xvfb-run -a -s '-screen 0 1280x800x24' "$0" --inside-display "$bin" "$out" "$page"
fi
bin=$2
out=$3
page=${4:-}
# The texts as a Chinese-speaking user sees them, whatever the locale of whoever runs this;
# `start` changes LANG alone for the English picture.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
# The View settings as a new user has them, whatever the person taking the pictures chose.
XDG_CONFIG_HOME=$(mktemp -d)
export XDG_CONFIG_HOME

pid=
window=
cleanup() { [ -n "$pid" ] && kill "$pid" 2>/dev/null; true; }
trap cleanup EXIT

pause() { sleep "${1:-0.4}"; }

# Starts Kestrom, under the locale $1 if given, and waits for its window (titled Kestrom游戏, or
# Kestrom in English); the window gets the keyboard.
start() {
    LANG=${1:-$LANG} "$bin/Kestrom" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kestrom(游戏)?$' | head -n 1)
    [ -n "$window" ] || { echo "Kestrom's window did not show" >&2; exit 1; }
    xdotool windowfocus --sync "$window"
    eval "$(xdotool getwindowgeometry --shell "$window")" # WIDTH, HEIGHT
    # The client area is 525 pixels high at start; the menu bar takes the rest.
    menuBar=$((HEIGHT - 525))
    if [ $menuBar -lt 10 ] || [ $menuBar -gt 60 ]; then
        echo "unexpected window size ${WIDTH}x$HEIGHT" >&2
        exit 1
    fi
    pause 1
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=
}

shoot() {
    pause 0.6
    import -window "$window" "$out/$1.png"
    echo "took $out/$1.png"
}

key() {
    xdotool key --window "$window" --clearmodifiers "$@"
    pause 0.3
}

# 开始游戏 > 选择盘数 > n个盘子 (Game > Number of discs > n discs), by mouse to open the menu
# and by arrow keys inside it.
chooseDiscs() {
    xdotool mousemove --window "$window" 34 $((menuBar / 2)) click 1
    pause 0.6
    xdotool key Down Down Right
    pause 0.4
    for ((i = 1; i < $1; i++)); do xdotool key Down; done
    xdotool key Return
    pause 0.6
}

# Board geometry in pixels, from the window's outer size: the x of peg p's centre, and the y in
# the window of the middle of the disc at level L (discs are (peg height - 800 twips) / 10 high,
# 30 twips apart, standing on the foot of the pegs at 8/15 of the height).
pegX() { awk -v w="$WIDTH" -v p="$1" 'BEGIN { printf "%d", w * (2 * p - 1) / 6 }'; }
discY() {
    awk -v h="$HEIGHT" -v l="$1" -v m="$menuBar" 'BEGIN {
        peg = int(h * 7 / 15 + 0.5); disc = (peg * 15 - 800) / 150
        printf "%d", m + h / 15 + peg - l * disc - (l - 1) * 2 + disc / 2 }'
}

# Stack heights, so that a drag grabs the top disc of its peg.
declare -A onPeg
dragMove() {
    local from=$1 to=$2
    local x1 y1 x2
    x1=$(pegX "$from")
    y1=$(discY "${onPeg[$from]}")
    x2=$(pegX "$to")
    xdotool mousemove --window "$window" "$x1" "$y1"
    pause 0.2
    xdotool mousedown 1
    pause 0.2
    xdotool mousemove --window "$window" $(((x1 + x2) / 2)) $((y1 - 60))
    pause 0.1
    xdotool mousemove --window "$window" "$x2" $((menuBar + 150))
    pause 0.2
    xdotool mouseup 1
    pause 0.4
    onPeg[$from]=$((onPeg[$from] - 1))
    onPeg[$to]=$((onPeg[$to] + 1))
}

# Scrolls the text box whose middle is at x to its newest line, with the mouse wheel.
scrollToEnd() {
    xdotool mousemove --window "$window" "$1" $((HEIGHT - 100))
    for _ in $(seq 20); do xdotool click 5; done
    xdotool mousemove --window "$window" $((WIDTH - 20)) $((HEIGHT - 20))
}

# The board during a game: five discs, nine moves made by hand, a disc on every peg, the move
# log at its newest line.
start
chooseDiscs 5
onPeg=([1]=5 [2]=0 [3]=0)
for move in 1:3 1:2 3:2 1:3 2:1 2:3 1:3 1:2 3:2; do
    dragMove "${move%:*}" "${move#*:}"
done
scrollToEnd $((WIDTH / 4))
shoot game
stop

# The optimal solution listed for four discs.
start
chooseDiscs 4
key F4
shoot listing
stop

# A decomposition of three discs, nine events in: the tree so far and the board it has moved;
# then the same under an English locale.
for locale in C.UTF-8 en_US.UTF-8; do
    start "$locale"
    chooseDiscs 3
    for _ in $(seq 9); do key F6; done
    # The recursion tree at its newest line, as a pupil following it sees it.
    scrollToEnd $((WIDTH * 3 / 4))
    if [ "$locale" = C.UTF-8 ]; then shoot decomposition; else shoot decomposition-en; fi
    stop
done

# The recursion picture (视图 > 递归图, F10) beside a decomposition of four discs, twelve events
# in: the stack of open calls and the tree of calls, the call at work marked on both and on its
# discs.
start
chooseDiscs 4
key F10
for _ in $(seq 12); do key F6; done
eval "$(xdotool getwindowgeometry --shell "$window")" # the window grew for the picture
shoot picture
stop

# Following the recursion by hand (练习 > 跟着递归走, Ctrl+F6), three discs: the first move right,
# then a slip, taken back and explained on the practice line.
start
chooseDiscs 3
key ctrl+F6
key F7 F9 # disc 1 onto peg 3: the recursion's first move
key F9 F8 # disc 1 on to peg 2: legal, but not the recursion's next move
shoot practice
stop

# The page, in Chinese and in English.
if [ -n "$page" ]; then
    /usr/bin/python3 "$(dirname "$0")/page_screenshots.py" "$page" "$out"
fi
