#!/usr/bin/env bash
# Each distribution's recipe packages the version the project builds: debian/changelog's
# newest entry (an upstream version with a Debian revision, itself an entry of the project's
# changelog), the RPM spec's Version and its newest %changelog entry, the PKGBUILD's pkgver.
# Usage: versions.sh SOURCE VERSION
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=../lib.sh
. "$(dirname "$0")/../lib.sh"
source=$1 version=$2
same() {
  if [ "$2" = "$3" ]; then echo "$1: $2"; else fail "$1 is '$2', the project's version $3"; fi
}
if [ -f "$source/debian/changelog" ]; then
  debian=$(sed -n '1s/^quorvane (\([^)]*\)) .*/\1/p' "$source/debian/changelog")
  same "debian/changelog's newest upstream version" "${debian%-*}" "$version"
  [[ $debian == *-[1-9]* ]] || fail "debian/changelog's newest version '$debian' has no Debian revision"
  # Every upstream version Debian packaged is one the project released.
  packaged=$(sed -n 's/^quorvane (\([^)]*\)-[^)-]*) .*/\1/p' "$source/debian/changelog" | sort -u)
  for upstream in $packaged; do
    grep -q "^quorvane ($upstream) " "$source/package/changelog" ||
      fail "debian/changelog packages $upstream, which package/changelog does not release"
  done
else
  echo "no debian/ here (a source tarball leaves it out): the other recipes alone"
fi
spec=$source/package/quorvane.spec
spec_version=$(sed -n 's/^Version: *//p' "$spec")
same "the spec's Version" "$spec_version" "$version"
entries=$(sed -n '/^%changelog/,$s/^\* .* - \([^ ]*\)-[^-]*$/\1/p' "$spec")
same "the spec's newest %changelog entry" "${entries%%$'\n'*}" "$version"
pkgver=$(sed -n 's/^pkgver=//p' "$source/package/PKGBUILD")
same "the PKGBUILD's pkgver" "$pkgver" "$version"
[ "$failures" -eq 0 ] || exit 1
