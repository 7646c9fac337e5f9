#!/usr/bin/env bash
# What the pages say of the builds, against the builds: each architecture's row of the table
# in doc/architectures.md (its .deb, RPM and image names, the stripped executable's size), the
# README's range of sizes and amd64's, its count of architectures each format has, and the
# system calls a run makes as the README and the manual page count them (strace over the
# native build's executable, where strace is).
# Usage: claims.sh BUILD...   (release builds; of each architecture, the first g++ build
# counted, as the table gives g++'s sizes, or the first of any compiler where it has none)
set -euo pipefail
shopt -s inherit_errexit
[ $# -ge 1 ] || {
  echo "usage: $0 BUILD..." >&2
  exit 2
}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../package/check/common.sh
. "$here/../package/check/common.sh" "$1"
readme=$source/README.md table=$source/doc/architectures.md manual=$source/man/quorvane.1.in
scratch_root=$(mktemp -d)
# A page's text as one line, its line breaks and indents one space each.
flat() { tr '\n' ' ' <"$1" | tr -s ' '; }
trap 'rm -rf "$scratch_root"' EXIT

# cell ARCH COLUMN: the architecture's cell in the table's column (1 is the architecture).
cell() {
  awk -F'|' -v a="$1" -v c="$(($2 + 1))" '{ gsub(/ /, "", $2) } $2 == a { v = $c; gsub(/^ +| +$/, "", v); print v; exit }' "$table"
}
declare -A seen=()
sizes=() debs=0 rpms=0 images=0 tarballs=0 native=''
ordered=()
for b; do
  compiler=$(fact "$b" compiler)
  if [ "$compiler" = GNU ]; then ordered+=("$b"); fi
done
for b; do
  compiler=$(fact "$b" compiler)
  if [ "$compiler" != GNU ]; then ordered+=("$b"); fi
done
for b in "${ordered[@]}"; do
  a=$(fact "$b" arch)
  if [ -n "${seen[$a]:-}" ]; then continue; fi
  seen[$a]=1
  build=$b work=$scratch_root/$a
  mkdir -p "$work"
  ship
  executable=$shipped
  size=$(stat -c %s "$executable")
  sizes+=("$size")
  tarballs=$((tarballs + 1))
  its_deb=$(fact "$b" deb_arch)
  its_rpm=$(fact "$b" rpm_arch)
  its_platform=$(fact "$b" platform)
  its_emulator=$(fact "$b" emulator)
  its_unrunnable=$(fact "$b" unrunnable)
  [ "$its_deb" = - ] || debs=$((debs + 1))
  [ "$its_rpm" = - ] || rpms=$((rpms + 1))
  [ "$its_platform" = - ] || images=$((images + 1))
  [ -n "$its_emulator" ] || [ -n "$its_unrunnable" ] || native=$executable
  if [ "$a" = amd64 ]; then
    amd64=$size
    amd64_deb=$(fact "$b" deb)
    amd64_tarball=$(fact "$b" tarball)
  fi
  row=$(cell "$a" 1)
  [ -n "$row" ] || {
    fail "doc/architectures.md has no row for $a"
    continue
  }
  for column in "6 deb_arch" "7 rpm_arch" "8 platform"; do
    read -r n name <<<"$column"
    given=$(cell "$a" "$n")
    built=$(fact "$b" "$name")
    [ "$given" = "$built" ] || fail "doc/architectures.md gives $a's $name as '$given', its build '$built'"
  done
  given=$(cell "$a" 9)
  [ "$given" = "$size" ] ||
    fail "doc/architectures.md gives $a's stripped executable as $given bytes, its build's is $size"
  echo "$a: $size bytes stripped; .deb $its_deb, RPM $its_rpm, image $its_platform"
done

smallest=$(printf '%s\n' "${sizes[@]}" | sort -n | head -n 1)
largest=$(printf '%s\n' "${sizes[@]}" | sort -n | tail -n 1)
said=$(grep -oE 'is [0-9]+ to [0-9]+ bytes by architecture' "$readme" || true)
[ "$said" = "is $smallest to $largest bytes by architecture" ] ||
  fail "README.md says the executable ${said:-(no range of sizes)}; the builds' run from $smallest to $largest bytes"
if [ -n "${amd64:-}" ]; then
  grep -qF "(amd64's $amd64;" "$readme" || fail "README.md does not give amd64's size as the build's, $amd64 bytes"
fi
readme_text=$(flat "$readme")
# amd64's .deb and tarball, in KiB to a tenth, where the build has made them.
kib() { awk -v n="$1" 'BEGIN { printf "%.1f", n / 1024 }'; }
if [ -n "${amd64:-}" ] && [ -f "$amd64_deb" ] && [ -f "$amd64_tarball" ]; then
  deb_size=$(stat -c %s "$amd64_deb")
  tarball_size=$(stat -c %s "$amd64_tarball")
  deb_kib=$(kib "$deb_size")
  tarball_kib=$(kib "$tarball_size")
  # shellcheck disable=SC2016 # a backquote of the page's, not an expansion
  grep -qF "the \`.deb\` $deb_kib KiB and the tarball $tarball_kib KiB (amd64's)" <<<"$readme_text" ||
    fail "README.md does not give amd64's .deb and tarball as the build's, $deb_kib KiB ($deb_size bytes) and $tarball_kib KiB ($tarball_size bytes)"
  echo "amd64's .deb $deb_size bytes, tarball $tarball_size"
elif [ -n "${amd64:-}" ]; then
  echo "SKIPPED: amd64's package sizes: its build has not made its .deb and tarball (cpack)"
fi
# shellcheck disable=SC2016 # a backquote of the page's, not an expansion
counts=$(grep -oE 'a tarball for each of [0-9]+ architectures, a `\.deb` for [0-9]+ of them, an RPM for [0-9]+ and an image for [0-9]+' <<<"$readme_text" || true)
[ "$counts" = "a tarball for each of $tarballs architectures, a \`.deb\` for $debs of them, an RPM for $rpms and an image for $images" ] ||
  fail "README.md says '${counts:-(no count of architectures)}'; the builds give tarballs $tarballs, .debs $debs, RPMs $rpms, images $images"
echo "sizes $smallest to $largest bytes; tarballs $tarballs, .debs $debs, RPMs $rpms, images $images"

# The system calls: as many as strace logs of a run into /dev/null, execve included.
words=(zero one two three four five six seven eight nine ten)
if [ -z "$native" ]; then
  echo "SKIPPED: the system calls: no native build among $*"
elif ! command -v strace >/dev/null; then
  echo "SKIPPED: the system calls: no strace here (apt-get install -y strace)"
else
  timeout 20 strace -qq -o "$scratch_root/strace" "$native" >/dev/null
  calls=$(grep -vc '^+++ ' "$scratch_root/strace")
  made=$(cut -d'(' -f1 "$scratch_root/strace" | grep -v '^+++ ')
  echo "system calls: $calls (${made//$'\n'/ } )"
  grep -qF "${words[$calls]} system calls in all when the line goes in one write" <<<"$readme_text" ||
    fail "README.md does not say '${words[$calls]} system calls in all when the line goes in one write'"
  grep -qE "^\| quorvane \|.*\| $calls \|" "$readme" || fail "README.md's table does not give quorvane $calls system calls"
  manual_text=$(flat "$manual")
  grep -qF "${words[$calls]} system calls" <<<"$manual_text" || fail "the manual page does not say ${words[$calls]} system calls"
fi
finish "the pages' sizes, counts of architectures and system calls are the builds'"
