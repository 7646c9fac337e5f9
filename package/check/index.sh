#!/usr/bin/env bash
# The image index over release builds: refused where two builds have one platform, and over
# the first build of each platform, one entry each, that build's own image under its platform.
# Usage: index.sh BUILD...   (each built, with its image: cmake --build BUILD --target image)
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=builds.sh
. "$(dirname "$0")/builds.sh"
[ $# -ge 1 ] || {
  echo "usage: $0 BUILD..." >&2
  exit 2
}
index=$(dirname "$0")/../index
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
first_per platform "$@"
imaged=0
for build; do
  platform=$(fact "$build" platform)
  [ "$platform" = - ] || imaged=$((imaged + 1))
done
if [ "$imaged" -gt "${#chosen[@]}" ]; then
  if "$index" "$work/twice" "$@" 2>"$work/err" || [ -e "$work/twice" ]; then
    fail "an index was made with two images of one platform"
  else
    echo "refused, as it must be: $(<"$work/err")"
  fi
fi
"$index" "$work/index" "${chosen[@]}" || {
  fail "no index over ${chosen[*]}"
  finish
}
version=$(fact "${chosen[0]}" version)
# digest REFERENCE: the SHA-256 of the manifest skopeo finds there, as its bytes are.
digest() {
  local sum
  skopeo inspect --raw "$1" >"$work/manifest"
  sum=$(sha256sum "$work/manifest")
  echo "${sum%% *}"
}
raw=$(skopeo inspect --raw "oci:$work/index:$version")
printf '%s\n' "$raw"
got=$(python3 -c '
import json, sys
for m in json.loads(sys.argv[1])["manifests"]:
    p = m["platform"]
    print("/".join(filter(None, [p["os"], p["architecture"], p.get("variant")])), m["digest"])' "$raw" | sort)
expected=''
for build in "${chosen[@]}"; do
  platform=$(fact "$build" platform)
  image=$(fact "$build" image)
  sum=$(digest "oci:$image:$version")
  expected+="$platform sha256:$sum"$'\n'
done
expected=$(printf '%s' "$expected" | sort)
[ "$got" = "$expected" ] || fail "the index's entries:
$got
not one a build, each its own image:
$expected"
sum=$(digest "oci:$work/index:$version")
finish "an index of ${#chosen[@]} platforms, $sum"
