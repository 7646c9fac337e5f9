#!/usr/bin/env bash
# A packager's build makes the executable a release build of the same compiler makes, less
# its debug information: stripped, the same sections and the same size.
# Usage: reference.sh STRIP READELF EXECUTABLE REFERENCE
set -euo pipefail
shopt -s inherit_errexit
# The tools' output in C's words: package/lib.sh.
# shellcheck source-path=SCRIPTDIR source=../package/lib.sh
. "$(dirname "$0")/../package/lib.sh"
c_locale
strip=$1 readelf=$2 executable=$3 reference=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
[ -f "$reference" ] || {
  echo "no reference executable $reference (build it first)"
  exit 1
}
# stripped NAME FILE: FILE stripped into the scratch folder as NAME, and its section names.
stripped() {
  "$strip" -o "$work/$1" "$2"
  "$readelf" -SW "$work/$1" >"$work/$1.headers"
  sed -n 's/^ *\[ *[0-9]*\] \([^ ]*\).*/\1/p' "$work/$1.headers" >"$work/$1.sections"
}
stripped executable "$executable"
stripped reference "$reference"
status=0
if ! diff "$work/reference.sections" "$work/executable.sections"; then
  echo "FAIL: the sections differ from the reference's (< reference, > this build)"
  status=1
fi
size=$(stat -c %s "$work/executable")
expected=$(stat -c %s "$work/reference")
if [ "$size" -ne "$expected" ]; then
  echo "FAIL: stripped, $size bytes; the reference, $expected"
  status=1
fi
sections=$(<"$work/executable.sections")
[ "$status" -ne 0 ] ||
  echo "stripped $size bytes as $reference: ${sections//$'\n'/ }"
exit "$status"
