#!/usr/bin/env bash
# What the Windows stand costs under wine, side by side with the floor (stand_floor.exe, the
# least a Win32 program can do to show the same moving pictures): on a dummy Xorg of its own and
# one wine prefix, the two programs take turns, several rounds, each run showing the stand for a
# while before it is measured. Prints medians and the ratio of the two; never fails on speed
# (the exit code only says whether the runs themselves worked).
#
# - CPU: user and system time of the program, of the prefix's wineserver and of the X server
#   over the measured seconds, in per cent of one core.
# - Wake-ups: the program's voluntary context switches (every thread), per second: each is one
#   sleep that something ended.
# - Wineserver requests per 10 ms: from a separate run on a wineserver that traces every
#   request (which slows the program; only the count per stretch of running is read from it),
#   the prefix's idle background processes included.
# - System calls per second: from a separate run under strace.
# - First city on screen: from the start of wine (its server already running) until a pixel of
#   the city's sky shows on the screen, for the program, the floor, and the floor that also
#   decodes all the pictures and switches the screen mode first (--full-start).
#
#   bench/win32_floor/compare.sh [<Windows build directory>] [rounds] [seconds measured]
set -euo pipefail
cd "$(dirname "$0")/../.."
export LC_ALL=C.UTF-8

build=${1:-build-windows}
rounds=${2:-5}
measured=${3:-10}
readonly Settle=4 TracedSeconds=4
# A pixel of the city's sky on the screen, where both windows put it (the window's corner at
# (0, 200), wine's frame, the panel and the city's place in it), and the city picture's point.
readonly SkyOnScreen=319,281 SkyInCity=300,10

stand=$build/vedaris.exe
floor=$build/bench/win32_floor/stand_floor.exe
for file in "$stand" "$floor"; do
  [ -f "$file" ] || { echo "$file is missing: build the Windows program first (./tools/dev.sh windows)" >&2; exit 2; }
done
for tool in wine wineserver strace xdotool Xorg; do
  command -v "$tool" >/dev/null || { echo "$tool not found" >&2; exit 2; }
done

# shellcheck source-path=SCRIPTDIR/../.. source=tools/xharness/xharness.sh
source tools/xharness/xharness.sh
# shellcheck source-path=SCRIPTDIR/../.. source=tests/e2e/windows/support/wine.sh
source tests/e2e/windows/support/wine.sh

cleanup() {
  [ -z "${program_pid:-}" ] || kill "$program_pid" 2>/dev/null || true
  [ -z "${server:-}" ] || stop_server
  wine_end
  xharness_stop
}
trap cleanup EXIT

xharness_start dummy >/dev/null
export DISPLAY=$XHARNESS_DISPLAY
wine_setup >/dev/null 2>&1 || { echo "wine could not be set up" >&2; exit 1; }
work=$WINE_WORK
# One wineserver for the runs, kept from one to the next as a warm one is, in the foreground so
# that its process is known; started with -d1 it writes the trace of every request.
start_server() {
  wineserver -f -p "$@" 2>"$work/server.log" &
  server=$!
  sleep 1
}

stop_server() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  server=""
}

start_server
ticks_per_second=$(getconf CLK_TCK)

cpu_ticks() {
  awk '{ sub(/^.*\) /, ""); print $12 + $13 }' "/proc/$1/stat"
}

voluntary_switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}

start_program() {
  local exe=$1
  shift
  "$@" wine "$exe" >/dev/null 2>&1 &
  program_pid=$!
}

stop_program() {
  kill "$program_pid" 2>/dev/null || true
  wait "$program_pid" 2>/dev/null || true
  program_pid=""
  sleep 1
}

# One measured run: "cpu-percent wakeups-per-second".
measure() {
  local exe=$1 p0 s0 x0 w0 p1 s1 x1 w1
  start_program "$exe" env
  sleep "$Settle"
  p0=$(cpu_ticks "$program_pid") s0=$(cpu_ticks "$server") x0=$(cpu_ticks "$XHARNESS_SERVER_PID")
  w0=$(voluntary_switches "$program_pid")
  sleep "$measured"
  p1=$(cpu_ticks "$program_pid") s1=$(cpu_ticks "$server") x1=$(cpu_ticks "$XHARNESS_SERVER_PID")
  w1=$(voluntary_switches "$program_pid")
  stop_program
  awk -v d="$(((p1 - p0) + (s1 - s0) + (x1 - x0)))" -v w="$((w1 - w0))" -v hz="$ticks_per_second" \
    -v t="$measured" 'BEGIN { printf "%.2f %.0f\n", 100 * d / hz / t, w / t }'
}

# The requests in the server's trace so far (its replies left out).
requests_traced() {
  grep -E '^[0-9a-f]+: [a-z_]+\(' "$work/server.log" | grep -cvE '^[0-9a-f]+: [a-z_]+\(\) = ' || true
}

# Wineserver requests per 10 ms while the program runs, into `traced`, from a tracing server
# (in this shell, not a command substitution, which would wait for the server's end): the
# prefix's own background processes are counted too, idle as they are by then.
traced_requests() {
  local exe=$1 count before after
  stop_server
  start_server -d1
  start_program "$exe" env
  sleep "$Settle"
  before=$(requests_traced)
  sleep "$TracedSeconds"
  after=$(requests_traced)
  stop_program
  stop_server
  start_server
  count=$((after - before))
  traced=$(awk -v n="$count" -v t="$TracedSeconds" 'BEGIN { printf "%.1f", n / (t * 100) }')
}

syscalls_per_second() {
  local exe=$1 out=$work/strace.out
  start_program "$exe" env
  sleep "$Settle"
  timeout -s INT "$TracedSeconds" strace -f -c -p "$program_pid" -o "$out" 2>/dev/null || true
  stop_program
  awk -v t="$TracedSeconds" '$NF == "total" { printf "%.0f\n", $(NF - 2) / t }' "$out"
}

# Milliseconds from the program's start until the city's sky is seen at its place.
first_city() {
  local exe=$1 start now seen
  shift
  start=${EPOCHREALTIME/[.,]/}
  wine "$exe" "$@" >/dev/null 2>&1 &
  program_pid=$!
  while :; do
    seen=$(import -silent -window root -crop "1x1+${SkyOnScreen/,/+}" -depth 8 -format '%[hex:p{0,0}]' info: 2>/dev/null) || seen=""
    now=${EPOCHREALTIME/[.,]/}
    if [ -n "$seen" ] &&
      awk "$colours"' BEGIN { exit !colour_within(ARGV[1], ARGV[2], 16) }' "$seen" "$sky"; then
      break
    fi
    [ $((now - start)) -lt 20000000 ] || { now=""; break; }
  done
  stop_program
  [ -n "$now" ] && echo $(((now - start) / 1000))
}

median() {
  sort -g | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

declare -A cpu=() wake=()
for round in $(seq "$rounds"); do
  for name in stand floor; do
    exe=$stand
    [ "$name" == stand ] || exe=$floor
    read -r c w <<<"$(measure "$exe")"
    cpu[$name]+="$c "
    wake[$name]+="$w "
    echo "round $round, $name: CPU $c % of a core, $w wake-ups/s" >&2
  done
done
colours=$(<tests/e2e/colours.awk)
sky=$(/usr/bin/convert "artwork/images/Image8.jpg" -format "%[hex:p{${SkyInCity}}]" info:)
# Each start finds the screen as it was before any run, so that a switch of the mode costs what
# it costs at a real start (a program that was ended left it switched).
first_size=$(xrandr --current | sed -n 's/^Screen 0:.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p')
declare -A start=()
for round in $(seq "$rounds"); do
  for name in stand floor full; do
    xrandr -s "$first_size" 2>/dev/null || true
    sleep 1
    case $name in
      stand) ms=$(first_city "$stand") ;;
      floor) ms=$(first_city "$floor" 60) ;;
      full) ms=$(first_city "$floor" 60 --full-start) ;;
    esac
    start[$name]+="$ms "
    echo "round $round, $name: first city after ${ms:-?} ms" >&2
  done
done
declare -A requests=() syscalls=()
for name in stand floor; do
  exe=$stand
  [ "$name" == stand ] || exe=$floor
  traced_requests "$exe"
  requests[$name]=$traced
  syscalls[$name]=$(syscalls_per_second "$exe")
done

row() {
  awk -v m="$1" -v a="$2" -v b="$3" 'BEGIN { printf "| %s | %s | %s | %s |\n", m, a, b, (b > 0 ? sprintf("%.2f", a / b) : "-") }'
}
echo
echo "Medians of $rounds interleaved runs of $measured s each (after $Settle s shown); traced runs $TracedSeconds s."
echo
echo "| measure | vedaris.exe | stand_floor.exe | ratio |"
echo "|---|---|---|---|"
row "CPU: program + wineserver + X server, % of a core" \
  "$(tr ' ' '\n' <<<"${cpu[stand]}" | grep . | median)" "$(tr ' ' '\n' <<<"${cpu[floor]}" | grep . | median)"
row "wake-ups/s of the program" \
  "$(tr ' ' '\n' <<<"${wake[stand]}" | grep . | median)" "$(tr ' ' '\n' <<<"${wake[floor]}" | grep . | median)"
row "wineserver requests per 10 ms" "${requests[stand]}" "${requests[floor]}"
row "system calls/s of the program" "${syscalls[stand]}" "${syscalls[floor]}"
row "first city on screen, warm wineserver, ms" \
  "$(tr ' ' '\n' <<<"${start[stand]}" | grep . | median)" "$(tr ' ' '\n' <<<"${start[floor]}" | grep . | median)"
row "the same against the floor decoding all pictures and switching the mode, ms" \
  "$(tr ' ' '\n' <<<"${start[stand]}" | grep . | median)" "$(tr ' ' '\n' <<<"${start[full]}" | grep . | median)"
