#!/usr/bin/env bash
# The PKGBUILD, built as Arch builds it: package/pkgbuild fills in the source tarball's
# checksum, makepkg (as an unprivileged user: it refuses root) verifies the tarball, builds and
# runs the suite in check(); pacman installs the package into an empty root of its own, where
# the executable writes the line.
# Usage: arch.sh BUILD COMPILER_ID   (the build, and its compiler)
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
need makepkg pacman fakeroot bsdtar
scratch_distro arch
throwaway
tarball
"$source/package/pkgbuild" "$work/quorvane-$version.tar.gz" "$dir" >/dev/null
[ "$dir" = "$work" ] || cp "$work/quorvane-$version.tar.gz" "$dir/"
chown -R "$user:" "$dir"
# A tarball that is not the release's is refused before anything is built.
tampered=$dir/tampered
mkdir "$tampered"
cp "$dir/PKGBUILD" "$tampered/"
{ cat "$dir/quorvane-$version.tar.gz" && printf x; } >"$tampered/quorvane-$version.tar.gz"
chown -R "$user:" "$tampered"
if (cd "$tampered" && "${as_user[@]}" makepkg --nodeps --noconfirm --nobuild) >"$work/tampered.log" 2>&1; then
  fail "makepkg took a tarball whose checksum is not the PKGBUILD's"
elif ! grep -q 'did not pass the validity check' "$work/tampered.log"; then
  said=$(tail -n 3 "$work/tampered.log")
  fail "makepkg stopped on a tarball not the release's, but not at its checksum: $said"
fi
rm -rf "$tampered"
# pacman's database here knows none of the packages dpkg installed: no dependency check.
cd "$dir"
timed makepkg "$work/makepkg.log" "${as_user[@]}" timeout 900 makepkg --nodeps --noconfirm
cd "$OLDPWD"
[ "$status" -eq 0 ] ||
  {
    tail -n 60 "$work/makepkg.log"
    fail "makepkg failed (the whole log: $work/makepkg.log)"
    finish
  }
grep -E '^[0-9]+% tests passed' "$work/makepkg.log" || fail "the suite did not run in check()"
shopt -s nullglob
packages=("$dir/quorvane-$version-1-"*.pkg.tar*)
shopt -u nullglob
[ "${#packages[@]}" -eq 1 ] || {
  fail "makepkg made ${#packages[@]} packages, not one: ${packages[*]}"
  finish
}
package=${packages[0]}
[ "$dir" = "$work" ] || cp "$package" "$work/"

# pacman's own, what the build's install puts in place, and the licence where Arch keeps it.
files=$(bsdtar -tf "$package" | grep -v '/$')
expected=$(installed usr/ quorvane)
same_list "files in the package" ".BUILDINFO
.MTREE
.PKGINFO
$expected
usr/share/licenses/quorvane/LICENSE" "$files"
depends=$(bsdtar -xOf "$package" .PKGINFO | sed -n 's/^depend = //p')
[ -z "$depends" ] || fail "it depends on ${depends//$'\n'/ }"

# pacman with a configuration, database and cache of the test's own, into an empty root.
pacman_dir=$work/pacman root=$work/root
mkdir -p "$pacman_dir/db" "$pacman_dir/cache" "$pacman_dir/hooks" "$root"
cat >"$pacman_dir/pacman.conf" <<CONF
[options]
Architecture = auto
SigLevel = Never
LocalFileSigLevel = Never
CONF
if timeout 60 pacman --noconfirm --config "$pacman_dir/pacman.conf" --root "$root" \
  --dbpath "$pacman_dir/db" --cachedir "$pacman_dir/cache" --hookdir "$pacman_dir/hooks" \
  --logfile "$pacman_dir/pacman.log" --gpgdir "$pacman_dir/gnupg" -U "$package" >"$work/install.log" 2>&1; then
  installed=$(pacman --config "$pacman_dir/pacman.conf" --root "$root" --dbpath "$pacman_dir/db" -Q quorvane) || true
  [ "$installed" = "quorvane $version-1" ] ||
    fail "pacman does not list quorvane $version-1 as installed"
  runs_natively "$root/usr/bin/quorvane"
else
  cat "$work/install.log"
  fail "pacman -U into an empty root failed"
fi
finish "makepkg built ${package##*/} from the checked tarball, the suite passing; pacman installed it into an empty root"
