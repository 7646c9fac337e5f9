#!/usr/bin/env bash
# The image runs: natively under crun (as root, in a private mount namespace with cgroups
# left alone), writing the line, and with status 0 into a pipe nobody reads; for another
# architecture, unpacked and its executable run under the build's emulator.
# Usage: container.sh BUILD, after image.sh made the image
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
[ "$platform" != - ] || skip "no image platform names $arch: no image is made"
[ "$image" != - ] || skip "no image target in this build (no buildah when it was configured)"
need umoci
scratch container
bundle=$work/bundle
if [ "${#emulator[@]}" -gt 0 ]; then
  umoci unpack --rootless --image "$image:$version" "$bundle" >/dev/null || {
    fail "umoci cannot unpack the image"
    finish
  }
  writes_line "$bundle/rootfs/quorvane" "the image's executable"
  finish "the $platform image's executable writes the line under ${emulator[*]}"
fi
need crun unshare
user=$(id -u)
[ "$user" -eq 0 ] || skip "running the image under crun needs root (its own mount namespace and cgroup2 mount)"
# Unpacked as root, the bundle runs as the image's user without a user namespace.
umoci unpack --image "$image:$version" "$bundle" >/dev/null || {
  fail "umoci cannot unpack the image"
  finish
}
python3 - "$bundle/config.json" <<'PY'
import json, sys
with open(sys.argv[1]) as f:
    c = json.load(f)
c["process"]["terminal"] = False
with open(sys.argv[1], "w") as f:
    json.dump(c, f)
PY
# This machine's cgroups are not ours to change: a private mount namespace with its own
# cgroup2 mount, and crun managing none; its state stays in the scratch folder. The status
# is the container process's own, waited for by reap.py (which says why not crun's).
crun="umount -R /sys/fs/cgroup && mount -t cgroup2 none /sys/fs/cgroup && \
exec python3 '$(cd "$(dirname "$0")" && pwd)/reap.py' '$work/state' "
status=0
out=$(timeout 20 unshare --mount --propagation private sh -c "$crun quorvane-$$ --bundle '$bundle'" 2>"$work/crun.err") || status=$?
if [ "$status" -ne 0 ] || [ "$out" != "$line" ] || [ -s "$work/crun.err" ]; then
  fail "under crun: status $status, output '$out', errors: $(<"$work/crun.err")"
fi
# Into a pipe whose reader is gone: the write fails, the status stays 0.
status=0
python3 -c 'import os, subprocess, sys
r, w = os.pipe()
os.close(r)
sys.exit(subprocess.run(sys.argv[1:], stdout=w).returncode)' \
  timeout 20 unshare --mount --propagation private sh -c "$crun quorvane-$$-pipe --bundle '$bundle'" 2>"$work/crun.err" || status=$?
[ "$status" -eq 0 ] || fail "into a closed pipe under crun: status $status: $(<"$work/crun.err")"
finish "crun: the $platform image wrote the line with status 0, and status 0 into a closed pipe"
