#!/usr/bin/env bash
# The release folder over release builds, the first of each architecture: SHA256SUMS names
# every file in it, and each build's packages are there, one of each kind its architecture has
# a name for, with the digests SHA256SUMS gives them taken from the build's own files: the
# bytes the build made, not the copies release summed.
# Usage: release.sh BUILD...   (each built and packaged: its package tests, or cpack in BUILD)
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=builds.sh
. "$(dirname "$0")/builds.sh"
[ $# -ge 1 ] || {
  echo "usage: $0 BUILD..." >&2
  exit 2
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
out=$work/out
first_per arch "$@"
"$(dirname "$0")/../release" "$out" "${chosen[@]}" || {
  fail "no release over ${chosen[*]}"
  finish
}
cat "$out/SHA256SUMS"
listed=$(cut -d' ' -f3- "$out/SHA256SUMS" | LC_ALL=C sort)
present=$(cd "$out" && find . -type f ! -name SHA256SUMS ! -name SHA256SUMS.asc -printf '%P\n' | LC_ALL=C sort)
[ "$listed" = "$present" ] || fail "SHA256SUMS names
$listed
but the folder holds
$present"
for build in "${chosen[@]}"; do
  for kind in tarball deb rpm; do
    file=$(fact "$build" "$kind")
    [ "$file" != - ] || continue
    name=${file##*/}
    # Its line in SHA256SUMS, in the folder or one below it.
    summed=$(awk -v f="$name" '{ n = $2; sub(/^\*/, "", n); sub(/.*\//, "", n) } n == f { print $1; exit }' "$out/SHA256SUMS")
    [ -n "$summed" ] || {
      fail "$build's $name is not in the release"
      continue
    }
    made=$(sha256sum "$file")
    [ "$summed" = "${made%% *}" ] || fail "SHA256SUMS gives $name as $summed, $build made ${made%% *}"
  done
done
count=$(wc -l <<<"$present")
finish "a release of $count files from ${#chosen[@]} architectures, every one in SHA256SUMS"
