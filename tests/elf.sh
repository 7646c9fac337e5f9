#!/usr/bin/env bash
# Checks the executable's ELF headers: built for the expected machine, position-independent
# (where the architecture has a static PIE) and static, with nothing for a loader to do, no
# unwind tables, no initializer or finalizer that nothing would run and no compiler banner,
# no executable stack, no segment both writable and executable, segments that load under 4,
# 16 and 64 KiB pages alike, and (built Release) stripped as the packages ship it, one 4 KiB
# page at most.
# Usage: elf.sh [EXECUTABLE]   (of the build QUORVANE_TESTED names, whose facts say what it is
# for and how it was built; its own executable by default)
# Each check that finds something wrong says so and the rest go on; any other step that fails
# (readelf refusing the file, say) ends it.
set -euo pipefail
shopt -s inherit_errexit
# fail and C's locale for the tools' output: package/lib.sh.
# shellcheck source-path=SCRIPTDIR source=../package/lib.sh
. "$(dirname "$0")/../package/lib.sh"
c_locale
# Each loop reads a variable that readelf's output was read into, not a process
# substitution: bash names that one /dev/fd/63 and closes it once it has reaped the process
# writing it, which a slow machine (a root run through qemu-user) can do before the loop
# opens the name; and a failing readelf ends the check rather than passing unseen.
build=${QUORVANE_TESTED:?names no build whose executable to check}

# What the architecture's record (cmake/ARCH.cmake) says its executables are: its machine as
# readelf names it, its ELF class and byte order, what readelf's Flags line must say where one
# ELF machine has several ABIs, the relative relocation type where the entry stub applies
# them itself, and the ELF type (EXEC where no static PIE is made).
# shellcheck source-path=SCRIPTDIR source=../package/fact.sh
. "$(dirname "$0")/../package/fact.sh"
exe=${1:-$(fact "$build" executable)}
build_type=$(fact "$build" build_type)
arch=$(fact "$build" arch)
machine=$(fact "$build" elf_machine)
class=$(fact "$build" elf_class)
order=$(fact "$build" elf_data)
abi=$(fact "$build" elf_flags)
relative=$(fact "$build" relative)
type=$(fact "$build" elf_type)
# As the checks below use them: the machine as a pattern matching itself alone, and "-"
# (none) as nothing.
# shellcheck disable=SC2001 # one bracket expression for every special character
machine=$(sed 's/[][\.*^$+?(){}|]/\\&/g' <<<"$machine")
[ "$abi" != - ] || abi=""
[ "$relative" != - ] || relative=""

header=$(readelf -hW "$exe") || {
  echo "FAIL: readelf cannot read $exe"
  exit 1
}
segments=$(readelf -lW "$exe")
dynamic=$(readelf -dW "$exe")
sections=$(readelf -SW "$exe")

grep -Eq "Machine:[[:space:]]+$machine\$" <<<"$header" || fail "not built for $arch: $(grep Machine: <<<"$header" || true)"
grep -Eq "Class:[[:space:]]+$class\$" <<<"$header" || fail "not $class: $(grep Class: <<<"$header" || true)"
grep -Eq "Data:[[:space:]]+2's complement, $order endian\$" <<<"$header" || fail "not $order-endian: $(grep Data: <<<"$header" || true)"
if [ -n "$abi" ]; then
  grep -Eq "Flags:.*$abi" <<<"$header" || fail "not the $abi: $(grep Flags: <<<"$header" || true)"
fi
grep -Eq "Type:[[:space:]]+$type " <<<"$header" || fail "ELF type is not $type: $(grep Type: <<<"$header" || true)"
grep -q 'INTERP' <<<"$segments" && fail "asks for a program interpreter"
grep -q '(NEEDED)' <<<"$dynamic" && fail "needs a shared library"
host=$(uname -m)
if [ "$arch" = amd64 ] && [ "$host" = x86_64 ] && command -v ldd >/dev/null; then
  # A static PIE is "statically linked" to ldd; a static non-PIE, "not a dynamic executable".
  libraries=$(ldd "$exe" 2>&1)
  grep -Eq 'statically linked|not a dynamic executable' <<<"$libraries" || fail "ldd lists libraries: $libraries"
fi
relocations=$(readelf -rW "$exe")
if [ -n "$relative" ]; then
  # The entry stub applies the relative relocations (a word moved by the load offset) itself,
  # as a loader would, from the one table the dynamic section names as DT_RELA; what it
  # cannot do is anything else, such as look a symbol up.
  tables=$(sed -n "s/^Relocation section '\([^']*\)'.*/\1/p" <<<"$relocations")
  [ -z "$tables" ] || [ "$tables" = .rela.dyn ] || fail "relocations outside .rela.dyn, the table the start-up reads: $tables"
  others=$(awk -v relative="$relative" '$3 ~ /^R_/ && $3 != relative { print $3 }' <<<"$relocations")
  for other in $others; do
    fail "has a relocation for a loader to apply ($other)"
  done
else
  grep -q 'There are no relocations in this file' <<<"$relocations" || fail "has relocations for a loader to apply"
fi

# On MIPS a loader also moves every address in the GOT by the load offset, with no
# relocation record naming them, so readelf -r shows nothing to do. The entry stub does
# that itself, for the one GOT that the dynamic section describes; what it cannot do is
# look a symbol up (a global entry for one undefined and not weak) or bind lazily (a PLT).
if [[ $arch == mips* ]]; then
  for tag in PLTGOT MIPS_LOCAL_GOTNO MIPS_GOTSYM MIPS_SYMTABNO; do
    grep -q "($tag)" <<<"$dynamic" || fail "no $tag in the dynamic section, which the start-up reads to find the GOT"
  done
  got=$(readelf -AW "$exe")
  grep -q 'Primary GOT:' <<<"$got" || fail "no GOT for the start-up to move"
  grep -q 'PLT GOT:' <<<"$got" && fail "has a PLT, which only a loader binds"
  symbols=$(readelf --dyn-syms -W "$exe")
  weak=$(awk '$5 == "WEAK" { print $8 }' <<<"$symbols")
  undefined=$(awk '/Global entries:/ { global = 1; next } global && NF == 0 { global = 0 }
    global && $6 == "UND" { print $7 }' <<<"$got")
  for name in $undefined; do
    grep -qxF "$name" <<<"$weak" || fail "the GOT needs $name looked up, which only a loader does"
  done
fi

# The program changes no data of its own: a .data or .bss section is a constant the compiler
# did not keep read-only.
grep -Eq '[[:space:]]\.(data|bss)[[:space:]]' <<<"$sections" && fail "has writable data (.data or .bss)"

# Each section's name and its size in bytes. GNU ld leaves an empty .eh_frame of its own
# even when no object brings one: that is no unwind table, but any byte in it, or an index
# to it, is. A .comment section is a compiler's banner.
named=$(sed -n 's/^ *\[ *[0-9]*\] //p' <<<"$sections")
while read -r name _ _ _ size _; do
  case $name in
    .eh_frame) ((16#$size == 0)) || fail "unwind tables: .eh_frame holds $((16#$size)) bytes" ;;
    .eh_frame_hdr) fail "an index to unwind tables (.eh_frame_hdr)" ;;
    .comment) fail "a compiler's banner (.comment)" ;;
    # A static object whose constructor or destructor is not constexpr is put in one of
    # these, for the C library's start-up or exit to run: with no C library here, nothing
    # would ever run it, and the object would be used unconstructed.
    .init_array | .preinit_array | .fini_array | .ctors | .dtors | .init | .fini)
      fail "an initializer or finalizer section ($name), which nothing would run: there is no C library"
      ;;
    *) ;;
  esac
done <<<"$named"
grep -q 'GNU_EH_FRAME' <<<"$segments" && fail "a segment for unwind tables (GNU_EH_FRAME)"

# Flags are the fields between MemSiz and Align, written as R, W and E ("R E", "RW").
flags() { awk -v type="$1" '$1 == type { f = ""; for (i = 7; i < NF; i++) f = f $i; print f }' <<<"$segments"; }

stack=$(flags GNU_STACK)
[ -n "$stack" ] || fail "no GNU_STACK header: the stack would be executable"
[[ $stack == *E* ]] && fail "the stack is executable ($stack)"
load_flags=$(flags LOAD)
while read -r load; do
  [[ $load == *W*E* ]] && fail "a segment is writable and executable ($load)"
done <<<"$load_flags"

# Under pages of up to 64 KiB the kernel maps each segment from the 64 KiB page its offset
# falls in, to the 64 KiB page its address falls in: the two must agree, and no two segments
# may share a page of memory.
page=$((0x10000))
loads=0 previous_end=-1
placed=$(awk '$1 == "LOAD" { print $2, $3, $6, $NF }' <<<"$segments")
while read -r offset vaddr memsz align; do
  [ -n "$offset" ] || continue
  loads=$((loads + 1))
  ((align >= page && (align & (align - 1)) == 0)) || fail "a segment at $vaddr is aligned to $align, not to 64 KiB"
  ((offset % page == vaddr % page)) || fail "a segment at $vaddr lies at offset $offset: not congruent modulo 64 KiB"
  ((vaddr / page > previous_end)) || fail "a segment at $vaddr shares a 64 KiB page with the one before it"
  previous_end=$(((vaddr + memsz - 1) / page))
done <<<"$placed"
[ "$loads" -gt 0 ] || fail "no loadable segment"

# The release executables are all under 3 KiB stripped (doc/architectures.md gives each): one
# page of the smallest size any is loaded in holds each, and a change that brings in a
# library's code, a table or unwind data of any size is caught. The build's own is stripped
# here as every package strips it; one given is taken as it is (a package's, stripped already).
if [ "$build_type" = Release ]; then
  stripped=$exe
  if [ $# -eq 0 ]; then
    shipped=$(mktemp -d)
    trap 'rm -rf "$shipped"' EXIT
    cmake --install "$build" --component quorvane --prefix "$shipped" --strip >/dev/null
    stripped=$shipped/bin/quorvane
  fi
  size=$(stat -c %s "$stripped")
  echo "size, stripped: $size bytes"
  ((size <= 4096)) || fail "$size bytes stripped, more than one 4 KiB page"
fi

[ "$failures" -eq 0 ] && echo "ELF headers as required for $arch"
exit $((failures > 0))
