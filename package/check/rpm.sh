#!/usr/bin/env bash
# The RPM this build makes: named and built for the architecture as RPM names it, needing
# nothing, owning only its own files, rpmlint silent, and installing into an empty root where
# `rpm -V` is clean and the executable writes the line.
# Usage: rpm.sh BUILD   (it makes the RPM there, as cpack does)
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
[ "$rpm_arch" != - ] || skip "rpm knows no $arch architecture: no RPM is made"
need rpm rpmbuild rpmlint
[ -f "/usr/lib/rpm/platform/$rpm_arch-linux/macros" ] || fail "rpm has no platform $rpm_arch"
scratch rpm
# CPack refuses to make an RPM under a path with a space: then in a folder of its own, and
# moved into the build.
out=$build
if [[ $out == *' '* ]]; then
  out=$(mktemp -d)
  trap 'rm -rf "$out"' EXIT
fi
rm -f "$rpm"
cpack --config "$build/CPackConfig.cmake" -G RPM -B "$out" >"$work/cpack.log" 2>&1 ||
  {
    cat "$work/cpack.log"
    fail "cpack -G RPM failed"
    finish
  }
made=$out/${rpm##*/}
listed=$(cd "$out" && echo *.rpm)
[ -f "$made" ] || {
  fail "no ${rpm##*/}; cpack made: $listed"
  finish
}
[ "$made" = "$rpm" ] || mv "$made" "$rpm"
rpm -qip "$rpm" 2>/dev/null

fields=$(rpm -qp --qf '%{NAME} %{VERSION}-%{RELEASE} %{ARCH} %{LICENSE} %{PREFIXES}' "$rpm")
[ "$fields" = "quorvane $version-1 $rpm_arch MIT (none)" ] ||
  fail "name, version, architecture, licence and prefixes are '$fields', not 'quorvane $version-1 $rpm_arch MIT (none)'"
rpm_holds "$rpm"

# rpmlint's status says no more than what it prints, checked below.
if [ "$package_lint" = yes ]; then
  lint=$(rpmlint -c "$source/package/rpmlint.toml" "$rpm") || true
  printf '%s\n' "$lint"
  if grep -q ': [EWI]: ' <<<"$lint" || ! grep -q ' 0 errors, 0 warnings, 0 badness;' <<<"$lint"; then
    fail "rpmlint has something to say (above)"
  fi
else
  echo "rpmlint not run: this build lints no package (QUORVANE_PACKAGE_LINT), its release build does"
fi

# --ignorearch: rpm installs only packages for this machine's architecture, and foreign ones
# are checked too. No --nodeps: it must need nothing.
root=$work/root
mkdir -p "$root"
if rpm -i --root "$root" --ignorearch "$rpm" 2>"$work/install.log"; then
  rpm -V --root "$root" quorvane || fail "rpm -V finds the installed files changed"
  installed=$(rpm -q --root "$root" quorvane) || true
  [ "$installed" = "quorvane-$version-1.$rpm_arch" ] || fail "installed as $installed"
  ship
  cmp "$root/usr/bin/quorvane" "$shipped" || fail "the executable is not the build's, stripped"
  [ -f "$root/usr/share/man/man1/quorvane.1.gz" ] || fail "no manual page installed"
  writes_line "$root/usr/bin/quorvane" "the RPM's executable"
else
  cat "$work/install.log"
  fail "rpm -i into an empty root failed"
fi
finish "the $rpm_arch RPM holds what it must"
