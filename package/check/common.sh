# What every package check shares: the build's facts, what its install puts in place, and
# how the executable a package ships is run and compared; with ../lib.sh's fail, skip, need
# and finish, in C's locale. Sourced, with the build folder as $1 (its facts:
# BUILD/package/facts, read through `fact`).
# The facts are read by the checks that source this.
# shellcheck shell=bash disable=SC2034
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=../lib.sh
. "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"
c_locale
# shellcheck source-path=SCRIPTDIR source=../fact.sh
. "$(dirname "${BASH_SOURCE[0]}")/../fact.sh"
build=$1
# What it is, and the packages and image it makes, where they are ("-": none of that kind).
# A build without them ends the check, with fact's status (2) and reason.
source=$(fact "$build" source)
version=$(fact "$build" version)
build_type=$(fact "$build" build_type)
arch=$(fact "$build" arch)
deb_arch=$(fact "$build" deb_arch)
rpm_arch=$(fact "$build" rpm_arch)
platform=$(fact "$build" platform)
deb=$(fact "$build" deb)
rpm=$(fact "$build" rpm)
tarball=$(fact "$build" tarball)
image=$(fact "$build" image)
emulator_words=$(fact "$build" emulator)
unrunnable=$(fact "$build" unrunnable)
package_lint=$(fact "$build" package_lint)
# The emulator and its arguments, as words; none natively.
read -ra emulator <<<"$emulator_words"
# A scratch folder of the test's own, under the build, made empty.
scratch() {
  work=$build/package/check/$1
  rm -rf "$work"
  mkdir -p "$work"
}
# installed PREFIX COMPONENT...: what `cmake --install` puts in place for those components,
# one file a line, sorted, each path under the install's prefix written after PREFIX
# (./usr/bin/quorvane for ./usr/): what each package must hold, in its own layout, so that a
# file the install gains or loses is expected by every check. "quorvane" is the command's
# own; "debian", what only the .deb adds (package/CMakeLists.txt).
installed() {
  local prefix=$1 component stage=$work/installed
  shift
  rm -rf "$stage"
  for component; do
    cmake --install "$build" --component "$component" --prefix "$stage" >/dev/null
  done
  find "$stage" -type f -printf '%P\n' | sed "s|^|$prefix|" | LC_ALL=C sort
  rm -rf "$stage"
}
# The executable as every package ships it, into `shipped`: the build's, installed stripped.
ship() {
  cmake --install "$build" --component quorvane --prefix "$work/shipped" --strip >/dev/null
  shipped=$work/shipped/bin/quorvane
}
# Runs an executable the package installed (under the build's emulator, if any) and checks
# it writes the line, and nothing else, with status 0; where nothing here can run it, says
# so and why, and the package's other checks go on.
writes_line() {
  local out status=0
  if [ -n "$unrunnable" ]; then
    echo "NOT RUN: $2: $unrunnable"
    return 0
  fi
  out=$(timeout 20 "${emulator[@]}" "$1" --version 2>&1) || status=$?
  if [ "$status" -ne 0 ] || [ "$out" != "$line" ]; then
    fail "$2 does not write the line with status 0: status $status, output: $out"
  fi
}
# The lines of the first list that the second lacks, sorted. Both come in as words, not
# process substitutions, whose /dev/fd names bash may close before they are opened.
only_in() {
  other=$2 awk 'BEGIN { n = split(ENVIRON["other"], lines, "\n"); for (i = 1; i <= n; i++) seen[lines[i]] = 1 }
    $0 != "" && !($0 in seen)' <<<"$1" | sort
}
# rpm_holds RPM: the RPM needs only rpm's own features (a static executable needs nothing),
# owns the install's files under /usr and the one folder that is its own (not /usr/share/man
# and the rest), beside any build-id links, and marks the copyright file its licence.
rpm_holds() {
  local needs requires owned expected licences
  needs=$(rpm -qp --requires "$1")
  requires=$(grep -v '^rpmlib(' <<<"$needs" || true)
  [ -z "$requires" ] || fail "requires ${requires//$'\n'/ }"
  owned=$(rpm -qpl "$1")
  owned=$(grep -v '^/usr/lib/\.build-id' <<<"$owned" || true)
  expected=$(installed /usr/ quorvane)
  same_list "files the RPM owns, less any build-id links" "$expected
/usr/share/doc/quorvane" "$owned"
  licences=$(rpm -qpL "$1")
  [ "$licences" = /usr/share/doc/quorvane/copyright ] ||
    fail "the licence files are '$licences', not the copyright file"
}
# Compares two lists, one entry a line, and fails naming what is missing and what is extra.
same_list() {
  local what=$1 expected=$2 actual=$3 missing extra
  missing=$(only_in "$expected" "$actual")
  extra=$(only_in "$actual" "$expected")
  [ -z "$missing" ] || fail "$what: missing ${missing//$'\n'/ }"
  [ -z "$extra" ] || fail "$what: not expected ${extra//$'\n'/ }"
}
