# What every package check shares: the build's facts, how a check fails or is skipped, and
# how the executable a package ships is run and compared. Sourced, with the build folder as
# $1 (its facts: BUILD/package/facts, read through `fact`).
# The facts are read by the checks that source this.
# shellcheck shell=bash disable=SC2034
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=report.sh
. "$(dirname "${BASH_SOURCE[0]}")/report.sh"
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
# The emulator and its arguments, as words; none natively.
read -ra emulator <<<"$emulator_words"
line='Hello, world! This is a placeholder.'
# Exit status 77 is ctest's skip (SKIP_RETURN_CODE), with the reason as the test's output.
skip() {
  echo "SKIPPED: $*"
  exit 77
}
need() {
  local tool package
  for tool; do
    package=$(package_of "$tool")
    command -v "$tool" >/dev/null || skip "no $tool here (apt-get install -y $package)"
  done
}
# package_of TOOL: Debian 12's package that has it, from the table in package/check/packages
# (the tool's own name where the table has none); the docs test looks each up in Debian's archive.
package_of() {
  local package
  package=$(awk -v t="$1" '$1 == t { print $2 }' "$(dirname "${BASH_SOURCE[0]}")/packages")
  echo "${package:-$1}"
}
# A scratch folder of the test's own, under the build, made empty.
scratch() {
  work=$build/package/check/$1
  rm -rf "$work"
  mkdir -p "$work"
}
# The executable as every package ships it, into `shipped`: the build's, installed stripped.
ship() {
  cmake --install "$build" --component quorvane --prefix "$work/shipped" --strip >/dev/null
  shipped=$work/shipped/bin/quorvane
}
# Runs an executable the package installed (under the build's emulator, if any) and checks
# it writes the line, and nothing else, with status 0.
writes_line() {
  local out status=0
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
# Compares two lists, one entry a line, and fails naming what is missing and what is extra.
same_list() {
  local what=$1 expected=$2 actual=$3 missing extra
  missing=$(only_in "$expected" "$actual")
  extra=$(only_in "$actual" "$expected")
  [ -z "$missing" ] || fail "$what: missing ${missing//$'\n'/ }"
  [ -z "$extra" ] || fail "$what: not expected ${extra//$'\n'/ }"
}
