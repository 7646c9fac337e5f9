#!/usr/bin/env bash
# `cmake --install` puts everything in place: under a DESTDIR and under another prefix, an
# executable that writes the line whatever its arguments, and a manual page man reads
# without a warning.
# Usage: install.sh BUILD
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
scratch install
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null || {
  fail "install into a DESTDIR"
  finish
}
# Everything a plain install puts in place is the command's own component, under the DESTDIR
# as under a prefix: Debian's changelog and lintian override are the .deb's alone.
staged=$(find "$work/stage" -type f -printf '%P\n')
expected=$(installed usr/ quorvane)
same_list "files installed into a DESTDIR" "$expected" "$staged"
writes_line "$work/stage/usr/bin/quorvane" "the installed executable"
if command -v man >/dev/null; then
  warnings=$(man --warnings -l "$work/stage/usr/share/man/man1/quorvane.1.gz" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man warns about the installed page: $warnings"
else
  echo "no man here: the installed page is not read (apt-get install -y man-db)"
fi
cmake --install "$build" --prefix "$work/prefix" --component quorvane >/dev/null || fail "install under a prefix"
for file in bin/quorvane share/man/man1/quorvane.1.gz share/doc/quorvane/copyright; do
  [ -f "$work/prefix/$file" ] || fail "no $file under the prefix"
done
[ ! -e "$work/prefix/share/lintian" ] || fail "the quorvane component alone installs Debian's lintian override"
finish "installed under a DESTDIR and under another prefix"
