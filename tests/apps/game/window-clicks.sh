#!/usr/bin/env bash
# The game in a real window on a private X server (Xvfb), played with real pointer clicks (XTEST,
# through xdotool): the book scene's question after its failed download leads into the menu, where the
# first launch's notice is confirmed.
# Each step waits until the screen shows what it needs (pixels read with xwd), never for a fixed time.
#   window-clicks.sh GAME DATA_DIR PROFILE_SERVER CA_DIR
set -euo pipefail
game=$1
data=$2
profile_server=$3
ca=$4
work=$(mktemp -d)
pids=()
last=""
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "window-clicks: $*" >&2
  [ -f "$work/game.log" ] && sed 's/^/  game: /' "$work/game.log" >&2
  exit 1
}
for tool in Xvfb xdotool xwd od; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done

# The local profile server on a port the system picks, trusted through the test CA.
"$(dirname "$0")/../../../tools/servers/make-test-ca" "$ca" >/dev/null
"$profile_server" --data "$work/server" --config "$data/servers/profile-server.json" --cert "$ca/server.pem" \
  --key "$ca/server.key" --port-file "$work/port" >"$work/server.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 300); do [ -s "$work/port" ] && break; sleep 0.1; done
[ -s "$work/port" ] || fail "the profile server did not start: $(cat "$work/server.log")"
export PROFILE_SERVER_URL="https://127.0.0.1:$(cat "$work/port")/" TEST_CA_FILE="$ca/ca.pem"
# No content server: the chapter's download fails whatever else listens on the default catalogue port.
export CONTENT_CATALOGUE_URL="http://127.0.0.1:9/content/catalogue.json"

# A display number the server picks itself, so parallel runs never collide.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 1 300); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n 1 "$work/display")"
unset SDL_VIDEODRIVER

SDL_AUDIODRIVER=dummy "$game" --data "$data" --persistent-path "$work/persistent" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")
wid=$(timeout 60 xdotool search --sync --onlyvisible --pid "$game_pid" --name . | tail -n 1) || true
[ -n "$wid" ] || fail "no game window appeared"

# The window's pixel at (x, y) as rrggbb, from an X window dump (32-bit pixels, header in big endian,
# pixels in the server's byte order).
field() { od -An -t u4 --endian=big -j $(($1 * 4)) -N 4 "$work/shot.xwd" | tr -d ' '; }
pixel() {
  xwd -silent -id "$wid" >"$work/shot.xwd"
  local header order ncolors perline offset
  header=$(field 0)
  order=$(field 7)
  perline=$(field 12)
  ncolors=$(field 19)
  offset=$((header + ncolors * 12 + $2 * perline + $1 * 4))
  local b0 b1 b2 b3 r g b
  read -r b0 b1 b2 b3 < <(od -An -t u1 -j "$offset" -N 4 "$work/shot.xwd")
  if [ "$order" = 0 ]; then r=$b2 g=$b1 b=$b0; else r=$b1 g=$b2 b=$b3; fi
  printf '%02x%02x%02x\n' "$r" "$g" "$b"
}
# True when the pixel is within 12 per channel of the colour.
near() {
  local got want=$3
  got=$(pixel "$1" "$2")
  local dr=$((16#${got:0:2} - 16#${want:0:2})) dg=$((16#${got:2:2} - 16#${want:2:2})) db=$((16#${got:4:2} - 16#${want:4:2}))
  last="#$got"
  [ ${dr#-} -le 12 ] && [ ${dg#-} -le 12 ] && [ ${db#-} -le 12 ]
}
# Waits (up to about a minute) until the pixel shows the colour.
wait_for() {
  for _ in $(seq 1 300); do
    near "$1" "$2" "$3" && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended while waiting for $4"
    sleep 0.2
  done
  fail "$4 not shown: pixel ($1, $2) is $last, not #$3"
}
# Clicks at (x, y) until the pixel at (x2, y2) shows the colour: a screen that is still fading in may
# take no tap yet, as on a phone.
press_until() {
  local x=$1 y=$2 x2=$3 y2=$4 want=$5 what=$6
  for _ in $(seq 1 20); do
    xdotool mousemove --window "$wid" "$x" "$y" click 1
    for _ in $(seq 1 15); do
      near "$x2" "$y2" "$want" && return 0
      sleep 0.2
    done
  done
  fail "$what not shown after clicks at ($x, $y): pixel ($x2, $y2) is $last, not #$want"
}

button=404552  # an enabled button's fill
# This data has no catalogue of the book's bundles: the chapter's download fails and the book scene
# asks, over the first launch's notice, whether to try again; its No (right) leads to the menu.
wait_for 460 590 "$button" "the no-connection question over the book scene"
echo "window-clicks: the book scene asks to try its download again"
press_until 377 571 270 560 "$button" "the first launch's notice with its Ready button"
echo "window-clicks: No taken, the first launch's notice is up"
press_until 270 560 150 568 "$button" "the menu's Read button"
echo "window-clicks: Ready taken, the menu shows"

# Ends like a player closing the window: the stored values reach the disk.
kill -TERM "$game_pid"  # the window system's quit request
for _ in $(seq 1 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.2; done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not end when asked to"
grep -q '"SkipChapterWarning"' "$work/persistent/prefs.json" || fail "the notice's answer was not stored"
echo "window-clicks: first launch, the book scene and the menu by real clicks"
