#!/usr/bin/env bash
# The .deb this build makes: its name and fields, no dependency, exactly its files, lintian
# silent at every level, and an executable with the right headers that writes the line.
# Usage: deb.sh BUILD   (it makes the .deb there, as cpack does)
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
[ "$deb_arch" != - ] || skip "dpkg knows no $arch architecture: no .deb is made"
need dpkg-deb lintian
scratch deb
rm -f "$deb"
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$build" >"$work/cpack.log" 2>&1 ||
  {
    cat "$work/cpack.log"
    fail "cpack -G DEB failed"
    finish
  }
made=$(cd "$build" && echo *.deb)
[ -f "$deb" ] || {
  fail "no $deb; cpack made: $made"
  finish
}
dpkg-deb -I "$deb"

field() { dpkg-deb -f "$deb" "$1"; }
for expected in Package=quorvane Version="$version" Section=utils Priority=optional Architecture="$deb_arch"; do
  name=${expected%%=*} value=${expected#*=}
  got=$(field "$name")
  [ "$got" = "$value" ] || fail "$name is '$got', not '$value'"
done
# A static executable needs nothing installed beside it.
for name in Depends Pre-Depends Recommends; do
  got=$(field "$name")
  [ -z "$got" ] || fail "a $name line: $got"
done

# What the install puts in place, the command's and Debian's own, under /usr.
contents=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $NF }' <<<"$contents")
expected=$(installed ./usr/ quorvane debian)
same_list "files in the .deb" "$expected" "$files"
owners=$(awk '$2 != "root/root" { print $NF " is owned by " $2 }' <<<"$contents")
[ -z "$owners" ] || fail "entries not owned by root: $owners"

# Any tag at all fails, error to pedantic and experimental; only root's warning is dropped.
# lintian's status says no more than its tags.
if [ "$package_lint" = yes ]; then
  said=$(lintian --pedantic --display-info --display-experimental "$deb" 2>&1) || true
  tags=$(grep -vxF 'running with root privileges is not recommended!' <<<"$said" || true)
  [ -z "$tags" ] || fail "lintian: $tags"
  # The overrides too, for the log; the tags were checked above.
  lintian --pedantic --display-info --display-experimental --show-overrides "$deb" 2>/dev/null || true
else
  echo "lintian not run: this build lints no package (QUORVANE_PACKAGE_LINT), its release build does"
fi

dpkg-deb -x "$deb" "$work/root"
exe=$work/root/usr/bin/quorvane
QUORVANE_TESTED=$build bash "$source/tests/elf.sh" "$exe" || fail "the executable's ELF headers (above)"
ship
cmp "$exe" "$shipped" || fail "the executable is not the build's, stripped"
writes_line "$exe" "the .deb's executable"
finish "the $deb_arch .deb holds what it must"
