#!/usr/bin/env bash
# Checks that a build with debug information can be debugged: valgrind's memcheck runs it
# with nothing to say, and gdb, started far from the sources, stops at main and lists them.
# Usage: debug.sh EXECUTABLE
set -u
# The tools' output is read in C's words, whatever the caller's language (gettext would
# take LANGUAGE's over any locale but C's).
export LC_ALL=C
unset LANGUAGE
exe=$(realpath "$1")
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
line='Hello, world! This is a placeholder.'
checked=() unchecked=()

# Each tool is first tried on `true`, so that a machine where it cannot work is told from a
# fault of the command's: gdb needs ptrace, which a container may forbid and qemu-user (which
# runs every program of a root made for another architecture) does not emulate, and valgrind
# may not run under such an emulator either.
# works TOOL SAYS COMMAND...: COMMAND succeeds and, unless SAYS is empty, says SAYS.
works() {
  local tool=$1 says=$2
  shift 2
  if ! command -v "$tool" >/dev/null; then
    unchecked+=("$tool not found")
    return 1
  fi
  if ! timeout 25 "$@" >"$scratch/try" 2>&1 </dev/null ||
    { [ -n "$says" ] && ! grep -qF "$says" "$scratch/try"; }; then
    unchecked+=("$tool cannot run a program here: $(head -n 3 "$scratch/try" | tr '\n' ' ')")
    return 1
  fi
}

if works valgrind '' valgrind -q --error-exitcode=99 true; then
  checked+=(valgrind)
  timeout 25 valgrind -q --error-exitcode=99 "$exe" >"$scratch/out" 2>"$scratch/err"
  status=$?
  [ "$status" -eq 0 ] || fail "under valgrind the command exited with $status"
  [ -s "$scratch/err" ] && fail "valgrind had something to say: $(cat "$scratch/err")"
  printf '%s\n' "$line" | cmp -s "$scratch/out" - || fail "under valgrind the output was $(od -c "$scratch/out")"
fi

# gdb's batch mode exits 0 even when it cannot start the program: what it says is read.
if works gdb 'exited normally' gdb -batch -nx -ex run "$(command -v true)"; then
  checked+=(gdb)
  # From /, where no relative path to the sources can resolve by chance. Where gdb stops is
  # main's first statement, which in an optimised build (RelWithDebInfo) may be a line of what
  # was inlined into it: g++ puts the write loop's first instruction at main's own address,
  # and gdb reports the innermost line there, io.h's. So the listing is checked against the
  # file and line gdb says it stopped at, whichever they are: it must show that line as the
  # file holds it.
  listing=$(cd / && timeout 25 gdb -batch -nx -ex 'break main' -ex run -ex list "$exe" 2>&1 </dev/null)
  stop=$(sed -n 's/^Breakpoint 1, main () at \(.*\):\([0-9][0-9]*\)$/\2 \1/p' <<<"$listing")
  if [ -z "$stop" ]; then
    fail "gdb did not stop at main in a source file: $listing"
  else
    read -r number file <<<"$stop"
    text=$(sed -n "${number}p" "$file" 2>/dev/null)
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
