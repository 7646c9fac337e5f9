#!/usr/bin/env bash
# Checks the executable's ELF headers: position-independent and static, with nothing for
# a loader to do, no executable stack, no segment both writable and executable, and
# (built Release) at most 16 KiB.
# Usage: elf.sh EXECUTABLE BUILD_TYPE
set -u
exe=$1 build_type=${2:-}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

header=$(readelf -hW "$exe") || { echo "FAIL: readelf cannot read $exe"; exit 1; }
segments=$(readelf -lW "$exe")

grep -Eq 'Type:[[:space:]]+DYN' <<<"$header" || fail "not position-independent (ELF type is not DYN)"
grep -q 'INTERP' <<<"$segments" && fail "asks for a program interpreter"
readelf -dW "$exe" | grep -q '(NEEDED)' && fail "needs a shared library"
if command -v ldd >/dev/null; then
  # A static PIE is "statically linked" to ldd; a static non-PIE, "not a dynamic executable".
  libraries=$(ldd "$exe" 2>&1)
  grep -Eq 'statically linked|not a dynamic executable' <<<"$libraries" || fail "ldd lists libraries: $libraries"
fi
readelf -rW "$exe" | grep -q 'There are no relocations in this file' || fail "has relocations for a loader to apply"

# Flags are the fields between MemSiz and Align, written as R, W and E ("R E", "RW").
flags() { awk -v type="$1" '$1 == type { f = ""; for (i = 7; i < NF; i++) f = f $i; print f }' <<<"$segments"; }

stack=$(flags GNU_STACK)
[ -n "$stack" ] || fail "no GNU_STACK header: the stack would be executable"
[[ $stack == *E* ]] && fail "the stack is executable ($stack)"
while read -r load; do
  [[ $load == *W*E* ]] && fail "a segment is writable and executable ($load)"
done < <(flags LOAD)

size=$(stat -c %s "$exe")
echo "size: $size bytes"
if [ "$build_type" = Release ] && [ "$size" -gt 16384 ]; then
  fail "$size bytes, more than 16 KiB"
fi

[ "$failures" -eq 0 ] && echo "ELF headers as required"
exit $((failures > 0))
