#!/usr/bin/env bash
# Checks the executable's ELF headers: built for the expected machine, position-independent
# and static, with nothing for a loader to do, no executable stack, no segment both writable
# and executable, segments that load under 4, 16 and 64 KiB pages alike, and (built Release)
# at most 16 KiB.
# Usage: elf.sh EXECUTABLE BUILD_TYPE [ARCHITECTURE]   (Debian's name; amd64 by default)
set -u
exe=$1 build_type=${2:-} arch=${3:-amd64}
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Each architecture: its machine as readelf names it, its ELF class and, where one ELF
# machine has several ABIs, what readelf's Flags line must say.
abi=''
case $arch in
  amd64) machine='Advanced Micro Devices X86-64' class=ELF64 ;;
  arm64) machine='AArch64' class=ELF64 ;;
  riscv64) machine='RISC-V' class=ELF64 ;;
  ppc64el) machine='PowerPC64' class=ELF64 abi='abiv2' ;;
  *) echo "FAIL: unknown architecture $arch"; exit 1 ;;
esac

header=$(readelf -hW "$exe") || { echo "FAIL: readelf cannot read $exe"; exit 1; }
segments=$(readelf -lW "$exe")

grep -Eq "Machine:[[:space:]]+$machine\$" <<<"$header" || fail "not built for $arch: $(grep Machine: <<<"$header")"
grep -Eq "Class:[[:space:]]+$class\$" <<<"$header" || fail "not $class: $(grep Class: <<<"$header")"
if [ -n "$abi" ]; then
  grep -Eq "Flags:.*$abi" <<<"$header" || fail "not the $abi: $(grep Flags: <<<"$header")"
fi
grep -Eq 'Type:[[:space:]]+DYN' <<<"$header" || fail "not position-independent (ELF type is not DYN)"
grep -q 'INTERP' <<<"$segments" && fail "asks for a program interpreter"
readelf -dW "$exe" | grep -q '(NEEDED)' && fail "needs a shared library"
if [ "$arch" = amd64 ] && [ "$(uname -m)" = x86_64 ] && command -v ldd >/dev/null; then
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

# Under pages of up to 64 KiB the kernel maps each segment from the 64 KiB page its offset
# falls in, to the 64 KiB page its address falls in: the two must agree, and no two segments
# may share a page of memory.
page=$((0x10000))
loads=0 previous_end=-1
while read -r offset vaddr memsz align; do
  loads=$((loads + 1))
  ((align >= page && (align & (align - 1)) == 0)) || fail "a segment at $vaddr is aligned to $align, not to 64 KiB"
  ((offset % page == vaddr % page)) || fail "a segment at $vaddr lies at offset $offset: not congruent modulo 64 KiB"
  ((vaddr / page > previous_end)) || fail "a segment at $vaddr shares a 64 KiB page with the one before it"
  previous_end=$(((vaddr + memsz - 1) / page))
done < <(awk '$1 == "LOAD" { print $2, $3, $6, $NF }' <<<"$segments")
[ "$loads" -gt 0 ] || fail "no loadable segment"

size=$(stat -c %s "$exe")
echo "size: $size bytes"
if [ "$build_type" = Release ] && [ "$size" -gt 16384 ]; then
  fail "$size bytes, more than 16 KiB"
fi

[ "$failures" -eq 0 ] && echo "ELF headers as required for $arch"
exit $((failures > 0))
