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
made_changelog=$(fact "$build" rpm_changelog)
description=$(<"$source/package/description")
# same WHAT GOT EXPECTED: WHAT is as the project has it, or a failure that shows both.
same() {
  if [ "$2" = "$3" ]; then
    echo "$1: ${2%%$'\n'*}"
  else
    fail "$1 is '$2', not the project's '$3'"
  fi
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
entries=$(sed -n '/^%changelog/,$s/^\* .* - \([^ ]*\)-[^-]*$/\1/p' "$rpm_file")
same "the RPM build file's newest %changelog entry" "${entries%%$'\n'*}" "$version"
rpm_summary=$(sed -n 's/^Summary: *//p' "$rpm_file")
same "the RPM build file's Summary" "$rpm_summary" "${summary^}"
# From %description to the next section, less the empty lines before it.
rpm_description=$(sed -n '/^%description$/,/^%/{ /^%/d; p; }' "$rpm_file")
same "the RPM build file's %description" "$rpm_description" "$description"
rpm_changelog=$(sed -n '/^%changelog$/,${ /^%changelog$/d; p; }' "$rpm_file")
made=$(<"$made_changelog")
same "the RPM build file's %changelog" "$rpm_changelog" "$made"
pkgver=$(sed -n 's/^pkgver=//p' "$source/package/PKGBUILD")
same "the PKGBUILD's pkgver" "$pkgver" "$version"
pkgdesc=$(sed -n "s/^pkgdesc='\(.*\)'$/\1/p" "$source/package/PKGBUILD")
same "the PKGBUILD's pkgdesc" "$pkgdesc" "${summary^}"
finish "every recipe packages $version and describes it as the project does"
