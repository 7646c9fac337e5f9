#!/usr/bin/env bash
# A release folder as it lives past its first version, served on 127.0.0.1 to an apt machine
# (a Debian 12 root) and a dnf one (dnf --installroot) set up as the README says:
#   the next version, made from one new entry in package/changelog of a clone of BUILD's
#   source (package/bump, then its build), released into the same folder: both upgrade to
#   it, go back to the first (apt-get install quorvane=VERSION, dnf downgrade) and upgrade
#   again; SHA256SUMS names every file of both; each tag from the registry is its index;
#   refused, each folder left with the same checksums: the same version again, another key,
#   a folder with a file missing, and one left by an interrupted run;
#   signed again with no new package, a later Valid-Until; signed again ten days ago
#   (faketime), apt-get update refuses the metadata as expired, and the package stays; served the first version's metadata after the second's (a
#   rollback): apt keeps the newer it has, and dnf takes the older, as the publishing page
#   says;
#   a new key added, then the old dropped: both machines follow by upgrade alone, and then
#   apt refuses metadata the old key alone signed (dnf, which keeps the keys it imported,
#   takes it, as the publishing page says).
# Usage: upgrade.sh BUILD   (the native release build, packaged: its package tests, or cpack)
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source-path=SCRIPTDIR source=../lib.sh
. "$here/lib.sh"
# shellcheck source-path=SCRIPTDIR source=../fact.sh
. "$here/fact.sh"
# shellcheck source-path=SCRIPTDIR source=../root.sh
. "$here/root.sh"
c_locale
[ $# -eq 1 ] || {
  echo "usage: $0 BUILD" >&2
  exit 2
}
user=$(id -u)
[ "$user" -eq 0 ] || skip "needs root, for the apt root's chroot and dnf's installroot"
need gpg gpgv faketime mmdebstrap dnf rpm rpmbuild createrepo_c apt-ftparchive dpkg-deb docker-registry
need skopeo curl jq python3 cmake ninja npm
build=$(cd "$1" && pwd)
emulator=$(fact "$build" emulator)
[ -z "$emulator" ] || skip "$build is no native build: its packages are not this machine's"
source=$(fact "$build" source)
version=$(fact "$build" version)
preset=$(fact "$build" preset)
git -C "$source" rev-parse --verify HEAD >/dev/null 2>&1 || skip "$source is no git clone: a release needs one"

servers=()
# shellcheck disable=SC2317 # the EXIT trap runs it
cleanup() {
  local home
  stop_servers
  gpgconf --kill all 2>/dev/null || true
  for home in "$scratch"/dnf/cache/*/pubring; do
    if [ -d "$home" ]; then gpgconf --homedir "$home" --kill all 2>/dev/null || true; fi
  done
  rm -rf "$scratch"
}
scratch=$(mktemp -d)
trap cleanup EXIT
chmod 755 "$scratch"
export GNUPGHOME=$scratch/gnupg
mkdir -m 700 "$GNUPGHOME"
# Throwaway keys, made thirty days ago so that metadata can be signed in the past.
newkey() {
  faketime -f -30d gpg --batch --quiet --passphrase '' --quick-gen-key "$1" rsa3072 sign 1y 2>/dev/null
  gpgconf --kill gpg-agent
  gpg --batch --with-colons --list-keys "$1" 2>/dev/null | awk -F: '$1 == "fpr" { print $10; exit }'
}
old=$(newkey 'quorvane old key <old@quorvane.invalid>')
new=$(newkey 'quorvane new key <new@quorvane.invalid>')

# The release is served from www/release; each step's folder is kept beside it, to serve again.
mkdir "$scratch/www"
serve_release "$scratch/registry" "$scratch/www"
url=http://127.0.0.1:$web_port/release repo=127.0.0.1:$registry_port/quorvane
export CONTAINERS_REGISTRIES_CONF=$scratch/registry/registries.conf
out=$scratch/www/release
release() { timeout 900 "$here/release" "$@" 2>"$scratch/release.log" || {
  cat "$scratch/release.log"
  return 1
}; }
keep() { cp -a "$out" "$scratch/$1"; }
# serve STEP: the folder kept as STEP served in the release's place, every file newer than any
# served before, as a mirror that serves it again would date it (HTTP's dates are whole
# seconds: a file of the same second would be "not modified" to apt).
serve() {
  local later
  rm -rf "$scratch/served"
  mv "$out" "$scratch/served"
  cp -a "$scratch/$1" "$out"
  later=$(($(date +%s) + 2))
  find "$out" -exec touch -d "@$later" {} +
}
unserve() {
  rm -rf "$out"
  mv "$scratch/served" "$out"
}
sums() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort | xargs -d '\n' sha256sum | sha256sum); }

# Each source's packages are made and released at its own commit's time, as package/release
# asks and as both take it where none is given: the caller's (CI's is its own commit's) would
# be the next version's too.
unset SOURCE_DATE_EPOCH
echo "== $version, signed by the old key $old"
release --key "$old" --url "$url" --registry "$repo" "$out" "$build"
keep first

echo "== the next version, from one new entry in package/changelog of a clone"
next=${version%.*}.$((${version##*.} + 1))
git clone --quiet --no-hardlinks "$source" "$scratch/next"
who=$(dpkg-parsechangelog -l "$scratch/next/package/changelog" -S Maintainer)
when=$(date -R)
{
  printf 'quorvane (%s) unstable; urgency=medium\n\n  * The next release.\n\n -- %s  %s\n\n' "$next" "$who" "$when"
  cat "$scratch/next/package/changelog"
} >"$scratch/changelog"
mv "$scratch/changelog" "$scratch/next/package/changelog"
"$scratch/next/package/bump"
git -C "$scratch/next" -c user.name=test -c user.email=test@quorvane.invalid commit --quiet -am "quorvane $next"
git -C "$scratch/next" diff --stat HEAD~ | sed 's/^/    /'
# What still names the version before it in the README's and pages' words (the recipes'
# are distro.versions' to check).
left=$(grep -nE "(^|[^0-9.])${version//./\\.}([^0-9]|$)" "$scratch/next/README.md" "$scratch/next"/doc/*.md || true)
[ -z "$left" ] || fail "package/bump left $version in: ${left//$'\n'/; }"
if ! { cmake -S "$scratch/next" --preset "$preset" -B "$scratch/next/build" -DBUILD_TESTING=OFF &&
  cmake --build "$scratch/next/build" && (cd "$scratch/next/build" && cpack); } >"$scratch/next.log" 2>&1; then
  tail -n 30 "$scratch/next.log"
  fail "no build of $next"
  finish ""
fi
image=$(fact "$build" image)
if [ "$image" != - ] && command -v buildah >/dev/null; then
  cmake --build "$scratch/next/build" --target image >>"$scratch/next.log" 2>&1
fi
made=$(fact "$scratch/next/build" version)
[ "$made" = "$next" ] || fail "the clone with $next in package/changelog builds $made"

# The machines, with the first version's keyring and configuration as the README places them.
debian_root "$scratch/debian" "$scratch/mmdebstrap.log" bookworm host --variant=apt
a=$scratch/debian
rm -f "$a/etc/apt/sources.list" "$a"/etc/apt/sources.list.d/*
install -d "$a/etc/apt/keyrings"
cp "$out/quorvane-archive-keyring.gpg" "$a/etc/apt/keyrings/"
cp "$out/quorvane.sources" "$a/etc/apt/sources.list.d/"
in_root=(timeout 300 unshare --mount --pid --fork --mount-proc="$a/proc" chroot "$a" env DEBIAN_FRONTEND=noninteractive)
apt_get=("${in_root[@]}" apt-get -q -y -o Dpkg::Use-Pty=0)
d=$scratch/dnf
mkdir -p "$d/root/etc/pki/rpm-gpg" "$d/repos"
cp "$out/quorvane-archive-keyring.asc" "$d/root/etc/pki/rpm-gpg/RPM-GPG-KEY-quorvane"
# dnf --installroot reads a file: gpgkey on this machine, not in the root.
sed "s|file:///etc/|file://$d/root/etc/|" "$out/quorvane.repo" >"$d/repos/quorvane.repo"
printf '[main]\ngpgcheck=1\nrepo_gpgcheck=1\n' >"$d/dnf.conf"
dnf_=(timeout 300 dnf -y --noplugins --config="$d/dnf.conf" --installroot="$d/root" --setopt=reposdir="$d/repos"
  --setopt=cachedir="$d/cache" --releasever=1)
# installed WHERE WHAT: fails unless the machine (apt or dnf) has exactly the packages WHAT,
# "NAME VERSION" a line.
installed() {
  local have
  case $1 in
    apt) have=$("${in_root[@]}" dpkg-query -W -f "\${Package} \${Version}\n" 'quorvane*') ;;
    *) have=$(rpm --root "$d/root" -q --qf '%{NAME} %{VERSION}\n' quorvane quorvane-archive-keyring) || true ;;
  esac
  if [ "$have" = "$2" ]; then
    echo "  $1: ${have//$'\n'/, }"
  else
    fail "$1 has ${have//$'\n'/, }, not ${2//$'\n'/, }"
  fi
}
# step WHERE LOG COMMAND...: runs the command, its output in LOG; shows it and fails where it
# fails.
step() {
  local where=$1 log=$2
  shift 2
  "$@" >"$log" 2>&1 || {
    sed 's/^/    /' "$log"
    fail "$where: $* failed"
  }
}
step apt "$scratch/apt.log" "${apt_get[@]}" update
step apt "$scratch/apt.log" "${apt_get[@]}" install quorvane quorvane-archive-keyring
step dnf "$scratch/dnf.log" "${dnf_[@]}" install quorvane quorvane-archive-keyring
installed apt "quorvane $version"$'\n'"quorvane-archive-keyring 1"
installed dnf "quorvane $version"$'\n'"quorvane-archive-keyring 1"

echo "== refused, the folder left as it was"
before=$(sums "$out")
mkdir "$scratch/half"
cp -a "$out/." "$scratch/half/"
rm "$scratch/half/apt/dists/stable/InRelease"
half_before=$(sums "$scratch/half")
# refused WHAT FOLDER PATTERN ARGS...: package/release with ARGS fails, saying PATTERN.
refused() {
  local what=$1 folder=$2 pattern=$3 status=0
  shift 3
  timeout 900 "$here/release" "$@" >"$scratch/refused.log" 2>&1 || status=$?
  echo "  $what: status $status"
  sed 's/^/    /' "$scratch/refused.log"
  if [ "$status" -eq 0 ] || ! grep -qE "$pattern" "$scratch/refused.log"; then
    fail "package/release took $what"
  fi
}
refused "the same version again" "$out" "not newer" --key "$old" "$out" "$build"
refused "another key" "$out" "another key" --key "$new" "$out" "$scratch/next/build"
refused "a folder with a file missing" "$scratch/half" "half-written" "$scratch/half" "$scratch/next/build"
mkdir "$out.part"
refused "a run's leftover beside it" "$out" "interrupted" "$out" "$scratch/next/build"
rmdir "$out.part"
after=$(sums "$out")
[ "$after" = "$before" ] || fail "a refused release changed $out"
after=$(sums "$scratch/half")
[ "$after" = "$half_before" ] || fail "a refused release changed the half-written folder"

echo "== $next into the same folder"
release "$out" "$scratch/next/build"
keep second
(cd "$out" && sha256sum --strict --quiet -c SHA256SUMS) || fail "sha256sum -c SHA256SUMS fails"
for v in "$version" "$next"; do
  for file in "quorvane_${v}_$(fact "$build" deb_arch).deb" "quorvane-$v-1.$(fact "$build" rpm_arch).rpm" \
    "quorvane-$v.tar.gz" "quorvane_$v-1.dsc"; do
    grep -qF "  $file" "$out/SHA256SUMS" || fail "SHA256SUMS names no $file"
  done
done
step apt "$scratch/apt.log" "${apt_get[@]}" update
step apt "$scratch/apt.log" "${apt_get[@]}" upgrade
installed apt "quorvane $next"$'\n'"quorvane-archive-keyring 1"
step apt "$scratch/apt.log" "${apt_get[@]}" install --allow-downgrades "quorvane=$version"
installed apt "quorvane $version"$'\n'"quorvane-archive-keyring 1"
step apt "$scratch/apt.log" "${apt_get[@]}" upgrade
step dnf "$scratch/dnf.log" "${dnf_[@]}" upgrade --refresh
installed dnf "quorvane $next"$'\n'"quorvane-archive-keyring 1"
step dnf "$scratch/dnf.log" "${dnf_[@]}" downgrade quorvane
installed dnf "quorvane $version"$'\n'"quorvane-archive-keyring 1"
step dnf "$scratch/dnf.log" "${dnf_[@]}" upgrade
installed dnf "quorvane $next"$'\n'"quorvane-archive-keyring 1"
if [ -f "$out/policy.json" ]; then
  printf '{"default": [{"type": "insecureAcceptAnything"}]}\n' >"$scratch/accept.json"
  jq -s '.[0].transports.docker += .[1].transports.docker | .[0]' "$scratch/accept.json" "$out/policy.json" >"$scratch/policy.json"
  for v in "$version" "$next"; do
    rm -rf "$scratch/pulled"
    step registry "$scratch/skopeo.log" timeout 120 skopeo --registries-conf "$CONTAINERS_REGISTRIES_CONF" \
      --policy "$scratch/policy.json" --registries.d "$out/registries.d" copy --quiet --all --preserve-digests --remove-signatures \
      "docker://$repo:$v" "oci:$scratch/pulled:$v"
    [ -f "$scratch/pulled/index.json" ] || continue
    pulled=$(skopeo inspect --raw "oci:$scratch/pulled:$v" | sha256sum)
    published=$(skopeo inspect --raw "oci:$out/image:$v" | sha256sum)
    echo "  $repo:$v: index sha256:${pulled%% *}"
    [ "$pulled" = "$published" ] || fail "$repo:$v is not the release's index tagged $v"
  done
fi

echo "== rollback: the first version's metadata served after the second's"
serve first
status=0
"${apt_get[@]}" update >"$scratch/apt.log" 2>&1 || status=$?
policy=$("${in_root[@]}" apt-cache policy quorvane)
candidate=$(sed -n 's/^  Candidate: //p' <<<"$policy")
echo "  apt-get update: status $status; the candidate stays $candidate"
[ "$candidate" = "$next" ] || fail "apt took the older metadata: its candidate is $candidate"
status=0
"${dnf_[@]}" --refresh list --showduplicates --available quorvane >"$scratch/dnf.log" 2>&1 || status=$?
available=$(awk '$1 == "quorvane.x86_64" || $1 ~ /^quorvane\./ { print $2 }' "$scratch/dnf.log" | tr '\n' ' ')
echo "  dnf --refresh list --available: status $status; available: $available"
if [ "$status" -ne 0 ] || [ "$available" != "$version-1 " ]; then
  fail "dnf did not take the older metadata as the publishing page says: ${available:-nothing} available"
fi
unserve
step dnf "$scratch/dnf.log" "${dnf_[@]}" makecache --refresh

echo "== signed again with no new package; then signed in the past"
earlier=$(sed -n 's/^Valid-Until: //p' "$out/apt/dists/stable/Release")
release "$out"
until=$(sed -n 's/^Valid-Until: //p' "$out/apt/dists/stable/Release")
echo "  Valid-Until: $earlier, then $until"
[ "$until" != "$earlier" ] || fail "signed again, the metadata is valid until the same time"
# The same, signed again ten days ago: its Valid-Until is past. Served to a machine whose lists
# are gone (apt keeps newer metadata it has over older, as the rollback above shows).
cp -a "$out" "$scratch/stale"
faketime -f -10d "$here/release" "$scratch/stale" 2>"$scratch/release.log" || {
  cat "$scratch/release.log"
  fail "no release signed ten days ago"
}
stale=$(sed -n 's/^Valid-Until: //p' "$scratch/stale/apt/dists/stable/Release")
serve stale
find "$a/var/lib/apt/lists" -maxdepth 1 -type f ! -name lock -delete
status=0
"${apt_get[@]}" update >"$scratch/apt.log" 2>&1 || status=$?
echo "  signed ten days ago, valid until $stale: apt-get update, status $status"
sed 's/^/    /' "$scratch/apt.log"
if [ "$status" -eq 0 ] || ! grep -q 'is expired' "$scratch/apt.log"; then
  fail "apt-get update took expired metadata"
fi
installed apt "quorvane $next"$'\n'"quorvane-archive-keyring 1"

echo "== a new key $new, beside the old; then the old dropped"
release --add-key "$new" "$out"
step apt "$scratch/apt.log" "${apt_get[@]}" update
step apt "$scratch/apt.log" "${apt_get[@]}" upgrade
installed apt "quorvane $next"$'\n'"quorvane-archive-keyring 2"
step dnf "$scratch/dnf.log" "${dnf_[@]}" upgrade --refresh
installed dnf "quorvane $next"$'\n'"quorvane-archive-keyring 2"
release --drop-key "$old" "$out"
step apt "$scratch/apt.log" "${apt_get[@]}" update
step apt "$scratch/apt.log" "${apt_get[@]}" upgrade
installed apt "quorvane $next"$'\n'"quorvane-archive-keyring 3"
step dnf "$scratch/dnf.log" "${dnf_[@]}" upgrade --refresh
installed dnf "quorvane $next"$'\n'"quorvane-archive-keyring 3"
keys=$(gpg --batch --with-colons --show-keys "$a/etc/apt/keyrings/quorvane-archive-keyring.gpg" | awk -F: '$1 == "fpr" { print $10 }')
[ "$keys" = "$new" ] || fail "apt's keyring holds ${keys//$'\n'/ }, not $new alone"
# What the old key alone signs, as of now.
keep dropped
gpg --batch --yes --local-user "$old" --clearsign -o "$scratch/dropped/apt/dists/stable/InRelease" \
  "$scratch/dropped/apt/dists/stable/Release"
gpg --batch --yes --local-user "$old" --armor --detach-sign -o "$scratch/dropped/apt/dists/stable/Release.gpg" \
  "$scratch/dropped/apt/dists/stable/Release"
gpg --batch --yes --local-user "$old" --armor --detach-sign -o "$scratch/dropped/rpm/repodata/repomd.xml.asc" \
  "$scratch/dropped/rpm/repodata/repomd.xml"
serve dropped
find "$a/var/lib/apt/lists" -maxdepth 1 -type f ! -name lock -delete
status=0
"${apt_get[@]}" update --error-on=any >"$scratch/apt.log" 2>&1 || status=$?
echo "  apt-get update, the old key's signature alone: status $status"
sed 's/^/    /' "$scratch/apt.log"
if [ "$status" -eq 0 ] || ! grep -q NO_PUBKEY "$scratch/apt.log"; then
  fail "apt took metadata the dropped key alone signed"
fi
status=0
"${dnf_[@]}" makecache --refresh >"$scratch/dnf.log" 2>&1 || status=$?
echo "  dnf makecache --refresh, the old key's signature alone: status $status (dnf keeps the keys it imported)"
unserve
finish "$version then $next in one folder, then a new key: apt and dnf followed by upgrade alone"
