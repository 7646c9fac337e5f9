#!/usr/bin/env bash
# The tarball this build makes: one folder of its own name with the executable, the manual
# page and the copyright file, sorted, owned by root, with usual permissions and (where
# SOURCE_DATE_EPOCH is set) the source's time; the executable writes the line.
# Usage: tarball.sh BUILD   (it makes the tarball there, as cpack does)
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
need tar xz
scratch tarball
rm -f "$tarball"
cpack --config "$build/CPackConfig.cmake" -G TXZ -B "$build" >"$work/cpack.log" 2>&1 ||
  {
    cat "$work/cpack.log"
    fail "cpack -G TXZ failed"
    finish
  }
made=$(cd "$build" && echo *.tar.*)
[ -f "$tarball" ] || {
  fail "no $tarball; cpack made: $made"
  finish
}
top=$(basename "$tarball" .tar.xz)
listing=$(TZ=UTC tar --full-time -tvJf "$tarball")
printf '%s\n' "$listing"

# The command's files as the install puts them in place, under the one folder, and every
# folder above each.
installed=$(installed '' quorvane)
expected=$(awk -v top="$top/" 'BEGIN { print top }
  { path = top; n = split($0, parts, "/")
    for (i = 1; i < n; i++) { path = path parts[i] "/"; if (!(path in seen)) { seen[path]; print path } }
    print top $0 }' <<<"$installed")
entries=$(tar -tJf "$tarball")
same_list "tarball entries" "$expected" "$entries"
sorted=$(LC_ALL=C sort <<<"$entries")
[ "$entries" = "$sorted" ] || fail "entries are not in sorted order"
owners=$(TZ=UTC tar --numeric-owner -tvJf "$tarball" | awk '$2 != "0/0" { print $NF " is owned by " $2 }')
[ -z "$owners" ] || fail "entries not owned by root: $owners"
modes=$(awk '{ m = $1 ~ /^d/ || $NF ~ /bin\/quorvane$/ ? "rwxr-xr-x" : "rw-r--r--"
  if (substr($1, 2) != m) print $NF " is " $1 }' <<<"$listing")
[ -z "$modes" ] || fail "permissions: $modes"
if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
  when=$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
  dates=$(awk -v when="$when" '$4 " " $5 != when { print $NF " is dated " $4 " " $5 }' <<<"$listing")
  [ -z "$dates" ] || fail "not dated SOURCE_DATE_EPOCH ($when): $dates"
fi

tar -xJf "$tarball" -C "$work"
ship
cmp "$work/$top/bin/quorvane" "$shipped" || fail "the executable is not the build's, stripped"
writes_line "$work/$top/bin/quorvane" "the tarball's executable"
finish "the $arch tarball holds what it must"
