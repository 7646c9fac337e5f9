#!/usr/bin/env bash
# The image this build makes: one image tagged with the version for the architecture's
# platform, one small layer holding only the executable (the build's, stripped) and the
# licence, run as an unprivileged user with the entrypoint and annotations it must have.
# Usage: image.sh BUILD   (it makes the image there: the image target)
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
[ "$platform" != - ] || skip "no image platform names $arch: no image is made"
[ "$image" != - ] || skip "no buildah when the build was configured: no image target (apt-get install -y buildah, then configure again)"
need skopeo python3
scratch image
cmake --build "$build" --target image >"$work/build.log" 2>&1 ||
  {
    cat "$work/build.log"
    fail "the image target failed"
    finish
  }
reference=oci:$image:$version
manifest=$(skopeo inspect --raw "$reference") || {
  fail "no image tagged $version in $image"
  finish
}
config=$(skopeo inspect --config --raw "$reference")
created=
[ -z "${SOURCE_DATE_EPOCH:-}" ] || created=$(TZ=UTC date -d "@$SOURCE_DATE_EPOCH" +%Y-%m-%dT%H:%M:%SZ)
problems=$(
  python3 - "$platform" "$version" "$created" "$manifest" "$config" <<'PY'
import json, sys
platform, version, created, manifest, config = sys.argv[1:]
manifest, config = json.loads(manifest), json.loads(config)
def fail(what):
    print(what)
layers = manifest["layers"]
if len(layers) != 1:
    fail(f"{len(layers)} layers, not one")
elif layers[0]["size"] >= 4096:
    fail(f"a layer of {layers[0]['size']} bytes, not under 4 KiB")
wanted = {"org.opencontainers.image.title": "quorvane",
          "org.opencontainers.image.version": version,
          "org.opencontainers.image.licenses": "MIT"}
if created:
    wanted["org.opencontainers.image.created"] = created
got = manifest.get("annotations", {})
for k, v in wanted.items():
    if got.get(k) != v:
        fail(f"annotation {k} is {got.get(k)!r}, not {v!r}")
named = "/".join(filter(None, [config["os"], config["architecture"], config.get("variant")]))
if named != platform:
    fail(f"the platform is {named}, not {platform}")
c = config["config"]
if c.get("Entrypoint") != ["/quorvane"] or c.get("Cmd"):
    fail(f"entrypoint {c.get('Entrypoint')} and command {c.get('Cmd')}, not ['/quorvane'] alone")
user = c.get("User", "")
if user != "65534:65534":
    fail(f"the image's user is {user or 'root (none set)'}, not 65534:65534")
if c.get("Env"):
    fail(f"an environment: {c['Env']}")
if created and config.get("created") != created:
    fail(f"created {config.get('created')}, not {created}")
PY
)
[ -z "$problems" ] || fail "$problems"
layer=$image/blobs/sha256/$(python3 -c 'import json, sys; print(json.loads(sys.argv[1])["layers"][0]["digest"].split(":")[1])' "$manifest")
layered=$(tar -tzf "$layer")
same_list "files in the image's layer" "LICENSE
quorvane" "$layered"
mkdir -p "$work/layer"
tar -xzf "$layer" -C "$work/layer"
ship
cmp "$work/layer/quorvane" "$shipped" || fail "the image's executable is not the build's, stripped"
cmp "$work/layer/LICENSE" "$source/LICENSE" || fail "the image's LICENSE is not the project's"
layer=$(python3 -c 'import json, sys; l = json.loads(sys.argv[1])["layers"][0]; print(l["size"], "bytes,", l["digest"])' "$manifest")
echo "$platform: layer $layer"
finish "the $platform image holds what it must"
