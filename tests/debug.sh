#!/usr/bin/env bash
# Checks that a build with debug information can be debugged: valgrind's memcheck runs it
# with nothing to say, and gdb, started far from the sources, stops at main and lists them.
# Usage: debug.sh EXECUTABLE
# Each check that finds something wrong says so and the rest go on; any other step that fails
# ends it.
set -euo pipefail
shopt -s inherit_errexit
# fail, the line and C's locale for the tools' output: package/lib.sh.
# shellcheck source-path=SCRIPTDIR source=../package/lib.sh
. "$(dirname "$0")/../package/lib.sh"
c_locale
exe=$(realpath "$1")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
checked=() unchecked=()

# Each tool is first tried on `true`, so that a machine where it cannot work is told from a
# fault of the command's: gdb needs ptrace, which a container may forbid and qemu-user (which
# runs every program of a root made for another architecture) does not emulate, and valgrind
# may not run under such an emulator either.
# try TOOL SAYS COMMAND...: into works, 1 where COMMAND succeeds and, unless SAYS is empty,
# says SAYS; else nothing, and why in unchecked.
try() {
  local tool=$1 says=$2 said
  shift 2
  works=''
  if ! command -v "$tool" >/dev/null; then
    unchecked+=("$tool not found")
  elif ! timeout 25 "$@" >"$scratch/try" 2>&1 </dev/null ||
    { [ -n "$says" ] && ! grep -qF "$says" "$scratch/try"; }; then
    said=$(head -n 3 "$scratch/try")
    unchecked+=("$tool cannot run a program here: ${said//$'\n'/ }")
  else
    works=1
  fi
}

try valgrind '' valgrind -q --error-exitcode=99 true
if [ -n "$works" ]; then
  checked+=(valgrind)
  status=0
  timeout 25 valgrind -q --error-exitcode=99 "$exe" >"$scratch/out" 2>"$scratch/err" || status=$?
  [ "$status" -eq 0 ] || fail "under valgrind the command exited with $status"
  [ -s "$scratch/err" ] && fail "valgrind had something to say: $(<"$scratch/err")"
  printf '%s\n' "$line" >"$scratch/line"
  if ! cmp -s "$scratch/out" "$scratch/line"; then
    written=$(od -c "$scratch/out")
    fail "under valgrind the output was $written"
  fi
fi

# gdb's batch mode exits 0 even when it cannot start the program: what it says is read.
true_path=$(command -v true)
try gdb 'exited normally' gdb -batch -nx -ex run "$true_path"
if [ -n "$works" ]; then
  checked+=(gdb)
  # From /, where no relative path to the sources can resolve by chance. Where gdb stops is
  # main's first statement, which in an optimised build (RelWithDebInfo) may be a line of what
  # was inlined into it: g++ puts the write loop's first instruction at main's own address,
  # and gdb reports the innermost line there, io.h's. So the listing is checked against the
  # file and line gdb says it stopped at, whichever they are: it must show that line as the
  # file holds it. What gdb says is checked, whatever its status.
  listing=$(cd / && timeout 25 gdb -batch -nx -ex 'break main' -ex run -ex list "$exe" 2>&1 </dev/null) || true
  stop=$(sed -n 's/^Breakpoint 1, main () at \(.*\):\([0-9][0-9]*\)$/\2 \1/p' <<<"$listing")
  if [ -z "$stop" ]; then
    fail "gdb did not stop at main in a source file: $listing"
  else
    read -r number file <<<"$stop"
    text=$(sed -n "${number}p" "$file" 2>/dev/null) || text=''
    if [ -z "$text" ] || ! grep -qxF "$number	$text" <<<"$listing"; then
      fail "gdb did not list line $number of $file, where it stopped: $listing"
    fi
  fi
fi

for why in "${unchecked[@]}"; do
  echo "not checked: $why"
done
if [ "${#checked[@]}" -eq 0 ]; then
  echo "neither valgrind nor gdb can run here: debugging is not checked"
  exit 77
fi
[ "$failures" -eq 0 ] && echo "the executable debugs under ${checked[*]}"
exit $((failures > 0))
