#!/usr/bin/env bash
# The Debian source package, built as Debian's archive builds it: debian/ beside the release's
# source tarball (unchanged, as the .orig.tar.gz), sbuild in a clean Debian 12 root made by
# mmdebstrap, as an unprivileged user in its own user namespace, the suite run there. lintian
# silent, pedantic and experimental tags included, but for the overrides debian/ gives with
# their reasons; autopkgtest runs debian/tests against the .deb in a fresh root; and, against a g++
# release build of this machine's architecture, its executable differs only in what Debian's
# -g must change (the build ID) and in the link to its debug file that dh_strip adds.
# Usage: debian.sh BUILD COMPILER_ID   (the build, and its compiler)
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
compiler=$2
need sbuild mmdebstrap autopkgtest dpkg-source dpkg-deb lintian newuidmap curl objcopy readelf
mirror=http://deb.debian.org/debian suite=bookworm
host_arch=$(dpkg --print-architecture)
namespaces=$(cat /proc/sys/user/max_user_namespaces 2>/dev/null || echo 0)
unprivileged=$(cat /proc/sys/kernel/unprivileged_userns_clone 2>/dev/null || echo 1)
if [ ! -e /proc/self/ns/user ] || [ "$namespaces" -eq 0 ] || [ "$unprivileged" != 1 ]; then
  skip "no unprivileged user namespaces here: sbuild's and mmdebstrap's unshare mode needs them"
fi
timeout 20 curl -fsSI "$mirror/dists/$suite/InRelease" >/dev/null ||
  skip "Debian's mirror $mirror is out of reach: mmdebstrap and sbuild fetch from it"
scratch_distro debian
throwaway
{ grep -q "^$user:" /etc/subuid && grep -q "^$user:" /etc/subgid; } ||
  skip "useradd gave $user no subordinate ids (SUB_UID_MIN in /etc/login.defs): unshare mode needs them"
tarball

# The clean root, made once and kept beside the build for the day: sbuild unpacks a fresh
# copy of it for every build and updates its package lists first.
cache=$build/package/distro/root
root=$cache/$suite-$host_arch.tar
recent=$(find "$root" -mmin -1440 2>/dev/null) || recent=''
if [ -n "$recent" ]; then
  echo "the clean root, from earlier today: $root"
else
  mkdir -p "$cache"
  rm -f "$root"
  timed "mmdebstrap --mode=unshare --variant=buildd $suite" "$work/mmdebstrap.log" \
    "${as_user[@]}" timeout 600 mmdebstrap --mode=unshare --variant=buildd "$suite" "$dir/root.tar" "$mirror"
  [ "$status" -eq 0 ] ||
    {
      tail -n 40 "$work/mmdebstrap.log"
      fail "mmdebstrap made no root"
      finish
    }
  cp "$dir/root.tar" "$root"
  chmod 0644 "$root"
fi
# The user's own copy, which it reaches wherever the build is.
if [ ! -e "$dir/root.tar" ]; then
  cp "$root" "$dir/root.tar"
  chown "$user:" "$dir/root.tar"
fi

# The source package, as the release makes it (package/dsc): the tarball as it is, and
# debian/ as the commit has it.
dsc=$("$source/package/dsc" "$work/quorvane-$version.tar.gz" "$dir" 2>"$work/source.log") ||
  {
    cat "$work/source.log"
    fail "package/dsc cannot build the source package"
    finish
  }
chown -R "$user:" "$dir"
revision=${dsc##*/quorvane_} revision=${revision%.dsc}
cmp "$dir/quorvane_$version.orig.tar.gz" "$work/quorvane-$version.tar.gz" || fail "the .orig.tar.gz is not the release's tarball"

# The changes name the changelog's distribution; the root is this machine's Debian 12.
# sbuild's own lintian is not asked: the test runs it below over all three files.
timed sbuild "$work/sbuild.log" "${as_user[@]}" timeout 1500 sbuild --chroot-mode=unshare --chroot="$dir/root.tar" --dist=unstable \
  --arch="$host_arch" --source --no-run-lintian --no-run-piuparts --no-run-autopkgtest \
  --no-apt-upgrade --no-apt-distupgrade --build-dir="$dir" --nolog "$dsc"
[ "$status" -eq 0 ] ||
  {
    tail -n 80 "$work/sbuild.log"
    fail "sbuild failed (the whole log: $work/sbuild.log)"
    finish
  }
grep -E '^(dpkg-buildpackage|[0-9]+% tests passed|Status:)' "$work/sbuild.log" || true
# The suite ran inside, nothing failing: dh_auto_test stops the build otherwise, but a
# nocheck that crept in would skip it silently.
grep -qE '^100% tests passed, 0 tests failed out of [1-9]' "$work/sbuild.log" ||
  fail "the suite did not run in the package build (see $work/sbuild.log)"
changes=$dir/quorvane_${revision}_$host_arch.changes
deb=$dir/quorvane_${revision}_$host_arch.deb
for file in "$changes" "$deb" "$dir/quorvane_${revision}_$host_arch.buildinfo"; do
  [ -f "$file" ] || fail "sbuild made no ${file##*/}"
done
[ "$failures" -eq 0 ] || finish "-"
# Kept beside the build: what was built, with what, and the packages.
[ "$dir" = "$work" ] || cp "$dir"/*.dsc "$dir"/*.debian.tar.* "$dir"/*.buildinfo "$dir"/*.changes "$dir"/*.deb "$work/"

# Any tag at all fails; the overrides (O:), each with its reason (N:), are shown. lintian's
# status says no more than its tags.
timed lintian "$work/lintian.log" lintian --pedantic --display-info --display-experimental --show-overrides \
  "$dsc" "$changes" "$deb"
grep -E '^[NO]: ' "$work/lintian.log" || true
tags=$(grep -vE '^[NO]: ' "$work/lintian.log" | grep -vxF 'running with root privileges is not recommended!' || true)
[ -z "$tags" ] || fail "lintian: $tags"

# What the build's install puts in place, the command's and Debian's own (debhelper installs
# the latter from debian/), and debian/changelog.
files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }')
expected=$(installed ./usr/ quorvane debian)
same_list "files in the .deb" "$expected
./usr/share/doc/quorvane/changelog.Debian.gz" "$files"

# debian/tests as Debian's CI runs them: autopkgtest brings a fresh copy of the clean root up
# to date (whose package lists mmdebstrap left out), installs the .deb there with apt (the
# user root only in namespaces of its own) and runs each test. Status 0 is every test
# passing; 8, none run.
timed autopkgtest "$work/autopkgtest.log" "${as_user[@]}" timeout 900 autopkgtest --apt-upgrade "$changes" -- \
  unshare --release "$suite" --arch "$host_arch" --tarball "$dir/root.tar"
grep -E '^[a-z0-9-]+ +(PASS|FAIL|SKIP|FLAKY)' "$work/autopkgtest.log" || true
[ "$status" -eq 0 ] || {
  tail -n 40 "$work/autopkgtest.log"
  fail "autopkgtest: status $status (the whole log: $work/autopkgtest.log)"
}
exe=$dir/extracted/usr/bin/quorvane
dpkg-deb -x "$deb" "$dir/extracted"

# The release build's executable and this one: the same bytes but for the build ID (the
# linker hashes the whole output, Debian's debug information included) and dh_strip's
# .gnu_debuglink, which names the debug file in quorvane-dbgsym.
if [ "${#emulator[@]}" -eq 0 ] && [ "$arch" = "$host_arch" ] && [ "$build_type" = Release ] && [ "$compiler" = GNU ]; then
  ship
  reference=$shipped
  objcopy --remove-section=.gnu_debuglink "$exe" "$work/unlinked"
  sections=$(readelf -SW "$reference")
  note=$(sed -n 's/^ *\[ *[0-9]*\] \.note\.gnu\.build-id *NOTE *[0-9a-f]* \([0-9a-f]*\) \([0-9a-f]*\) .*/\1 \2/p' <<<"$sections")
  note_offset='' note_size=''
  if [ -n "$note" ]; then
    read -r o s <<<"$note"
    note_offset=$((16#$o)) note_size=$((16#$s))
  fi
  [ -n "$note_offset" ] || fail "no build ID note in the release build's executable"
  outside=$(cmp -l "$reference" "$work/unlinked" 2>&1 |
    awk -v lo="${note_offset:-0}" -v hi="$((${note_offset:-0} + ${note_size:-0}))" '$1 !~ /^[0-9]+$/ || $1 <= lo || $1 > hi' || true)
  first=$(head -n 20 <<<"$outside")
  [ -z "$outside" ] || fail "the Debian executable differs from the release build's beyond the build ID:
$first"
  differing=$(cmp -l "$reference" "$work/unlinked" | wc -l || true)
  link=$(readelf -p .gnu_debuglink "$exe" | sed -n 's/^ *\[ *0\] *//p')
  id=$(readelf -n "$exe" | sed -n 's/^ *Build ID: //p')
  [ "$link" = "${id:2}.debug" ] || fail "the debug link names '$link', not the build ID's file ${id:2}.debug"
  sizes=$(stat -c %s "$reference" "$exe")
  echo "against $reference: ${sizes//$'\n'/ and } bytes; without .gnu_debuglink ($link), $differing bytes differ, all in the build ID"
else
  echo "not compared with this build's executable: it is a $build_type $compiler build for $arch, not a g++ release build for $host_arch"
fi
finish "sbuild built the source package $(basename "$dsc") in a clean $suite root, the suite passing; lintian silent"
