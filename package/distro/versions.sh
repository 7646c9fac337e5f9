#!/usr/bin/env bash
# Each distribution's recipe packages the version the project builds and describes it as the
# project does. The version: debian/changelog's newest entry (an upstream version with a
# Debian revision, itself an entry of the project's changelog), the RPM build file's Version
# and its newest %changelog entry, the PKGBUILD's pkgver. The rest, copies of what the build's
# own packages take from one place each: debian/control's synopsis and the RPM build file's
# and the PKGBUILD's summary are the build's summary (with a capital for RPM and Arch);
# debian/control's and the RPM build file's description are package/description; the RPM
# build file's %changelog is the one the build makes from package/changelog for its RPM.
# Usage: versions.sh BUILD
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=../lib.sh
. "$(dirname "$0")/../lib.sh"
# shellcheck source-path=SCRIPTDIR source=../fact.sh
. "$(dirname "$0")/../fact.sh"
build=$1
source=$(fact "$build" source)
version=$(fact "$build" version)
summary=$(fact "$build" summary)
description=$(<"$source/package/description")
# same WHAT GOT EXPECTED: WHAT is as the project has it, or a failure that shows both.
same() {
  if [ "$2" = "$3" ]; then
    echo "$1: ${2%%$'\n'*}"
  else
    fail "$1 is '$2', not the project's '$3'"
  fi
}
need dpkg-parsechangelog
# versions CHANGELOG: the version of each of its entries, newest first.
versions() {
  dpkg-parsechangelog -l "$1" --all --format rfc822 | awk '/^Version: / { print $2 }'
}
released=$(versions "$source/package/changelog")
if [ -f "$source/debian/changelog" ]; then
  debian=$(dpkg-parsechangelog -l "$source/debian/changelog" -S Version)
  same "debian/changelog's newest upstream version" "${debian%-*}" "$version"
  [[ $debian == *-[1-9]* ]] || fail "debian/changelog's newest version '$debian' has no Debian revision"
  # Every upstream version Debian packaged is one the project released.
  packaged=$(versions "$source/debian/changelog" | sed 's/-[^-]*$//' | sort -u)
  for upstream in $packaged; do
    grep -qxF "$upstream" <<<"$released" ||
      fail "debian/changelog packages $upstream, which package/changelog does not release"
  done
  control=$source/debian/control
  synopsis=$(sed -n 's/^Description: //p' "$control")
  same "debian/control's synopsis" "$synopsis" "$summary"
  # The lines under the synopsis, each indented by one space, " ." for an empty one.
  extended=$(sed -n '/^Description: /,/^[^ ]/{ /^ /{ s/^ //; s/^\.$//; p; }; }' "$control")
  same "debian/control's description" "$extended" "$description"
else
  echo "no debian/ here (a source tarball leaves it out): the other recipes alone"
fi
rpm_file=$source/package/quorvane.spec
rpm_version=$(sed -n 's/^Version: *//p' "$rpm_file")
same "the RPM build file's Version" "$rpm_version" "$version"
rpm_summary=$(sed -n 's/^Summary: *//p' "$rpm_file")
same "the RPM build file's Summary" "$rpm_summary" "${summary^}"
# From %description to the next section, less the empty lines before it.
rpm_description=$(sed -n '/^%description$/,/^%/{ /^%/d; p; }' "$rpm_file")
same "the RPM build file's %description" "$rpm_description" "$description"
# package/changelog's entries in RPM's format (lib.sh). The RPM build file's %changelog, as
# the build takes it for CPack's RPM: its newest entry is the project's version as
# package/changelog's is (the changelog test).
made=$(rpm_changelog "$source/package/changelog")
made_changelog=$(fact "$build" rpm_changelog)
rpm_changelog=$(<"$made_changelog")
same "the RPM build file's %changelog" "$rpm_changelog" "$made"
pkgver=$(sed -n 's/^pkgver=//p' "$source/package/PKGBUILD")
same "the PKGBUILD's pkgver" "$pkgver" "$version"
pkgdesc=$(sed -n "s/^pkgdesc='\(.*\)'$/\1/p" "$source/package/PKGBUILD")
same "the PKGBUILD's pkgdesc" "$pkgdesc" "${summary^}"
finish "every recipe packages $version and describes it as the project does"
