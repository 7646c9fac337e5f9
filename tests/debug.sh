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
checked=0

if command -v valgrind >/dev/null; then
  checked=1
  timeout 25 valgrind -q --error-exitcode=99 "$exe" >"$scratch/out" 2>"$scratch/err"
  status=$?
  [ "$status" -eq 0 ] || fail "under valgrind the command exited with $status"
  [ -s "$scratch/err" ] && fail "valgrind had something to say: $(cat "$scratch/err")"
  cmp -s "$scratch/out" <(printf '%s\n' "$line") || fail "under valgrind the output was $(od -c "$scratch/out")"
fi

if command -v gdb >/dev/null; then
  checked=1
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

if [ "$checked" -eq 0 ]; then
  echo "neither valgrind nor gdb found: debugging is not checked"
  exit 77
fi
[ "$failures" -eq 0 ] && echo "valgrind and gdb debug the executable"
exit $((failures > 0))
