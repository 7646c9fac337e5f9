#!/usr/bin/env bash
# The RPM build file, built as Fedora builds it but with this machine's rpm: `rpmbuild -ba` from
# the source tarball (the RPM build file its own), the suite run in %check, a source RPM and
# the binary RPM (with -debuginfo where find-debuginfo can work), nothing required beyond
# rpm's own features, owning what the build's install puts in place, rpmlint silent with
# package/rpmlint.toml (the payloads' bytes under varied builds are package/reprotest's); the
# release's source RPM (package/srpm) dated by the changelog, from the build host
# "reproducible"; installed into an empty root, where it runs.
# Usage: rpm.sh BUILD COMPILER_ID   (the build, and its compiler)
# shellcheck source-path=SCRIPTDIR source=common.sh
. "$(dirname "$0")/common.sh" "$1"
need rpmbuild rpmlint rpm2cpio rpm dpkg-parsechangelog
scratch_distro rpm
[[ $work != *' '* ]] || skip "rpmbuild takes no folder whose path holds a space: $work"
tarball
rpm_file=$work/quorvane.spec
tar -xzf "$work/quorvane-$version.tar.gz" -O "quorvane-$version/package/quorvane.spec" >"$rpm_file" ||
  {
    fail "the source tarball holds no package/quorvane.spec"
    finish
  }
rpm_arch=$(rpm --eval '%{_arch}')
# Debian's rpm database knows none of the packages dpkg installed: there, the build
# dependencies are not asked of it.
nodeps=()
rpm -q --whatprovides cmake >/dev/null 2>&1 || nodeps=(--nodeps)
# build TOPDIR [ARGS...]: rpmbuild -ba in TOPDIR, its log beside it. The packager is the
# build system's to name, as Fedora's does.
build() {
  local top=$1
  shift
  mkdir -p "$top/SOURCES"
  cp "$work/quorvane-$version.tar.gz" "$top/SOURCES/"
  timed "rpmbuild -ba $*" "$top.log" timeout 900 rpmbuild -ba "${nodeps[@]}" --define "_topdir $top" \
    --define "packager quorvane maintainers <maintainers@quorvane.invalid>" "$@" "$rpm_file"
  [ "$status" -eq 0 ] || {
    tail -n 60 "$top.log"
    fail "rpmbuild -ba $* failed (the whole log: $top.log)"
    finish
  }
}
build "$work/one"
grep -E '^[0-9]+% tests passed' "$work/one.log" || fail "the suite did not run in %check"

rpms=$(cd "$work/one/RPMS/$rpm_arch" && ls)
expected=quorvane-$version-1.$rpm_arch.rpm
debuginfo=0
find_debuginfo=$(rpm --eval '%{?__find_debuginfo}')
if [ -x "$find_debuginfo" ] && command -v eu-strip >/dev/null; then
  debuginfo=1
  expected+=" quorvane-debuginfo-$version-1.$rpm_arch.rpm"
fi
same_list "binary RPMs" "${expected// /$'\n'}" "$rpms"
srpm=$work/one/SRPMS/quorvane-$version-1.src.rpm
rpm=$work/one/RPMS/$rpm_arch/quorvane-$version-1.$rpm_arch.rpm
[ -f "$srpm" ] || fail "no ${srpm##*/}"
[ -f "$rpm" ] || {
  fail "no ${rpm##*/}"
  finish
}
named=$(rpm -qp --qf '%{SOURCERPM}' "$rpm")
[ "$named" = "${srpm##*/}" ] || fail "the RPM names another source RPM"
held=$(rpm -qpl "$srpm")
same_list "what the source RPM holds" "quorvane-$version.tar.gz
quorvane.spec" "$held"

# The source RPM as the release makes it (package/srpm), without the caller's
# SOURCE_DATE_EPOCH: dated by the newest changelog entry (midnight UTC of its day, as rpm
# reads it), its files too, from the build host "reproducible". Its bytes under varied builds
# are package/reprotest's.
one=$(env -u SOURCE_DATE_EPOCH "$source/package/srpm" "$work/quorvane-$version.tar.gz" "$work/srpm")
# The day as the entry writes it, whatever its time zone: "Mon, 21 Dec 2026 12:00:00 +0000".
date=$(dpkg-parsechangelog -l "$source/package/changelog" -S Date)
read -r _ day month year _ <<<"$date"
when=$(TZ=UTC date -d "$day $month $year" +%s)
made=$(rpm -qp --qf '%{BUILDHOST} %{BUILDTIME} [%{FILEMTIMES} ]' "$one")
[ "$made" = "reproducible $when $when $when " ] ||
  fail "package/srpm's build host, build time and files' times are '$made', not 'reproducible' and $when"
held=$(rpm -qpl "$one")
same_list "what package/srpm's source RPM holds" "quorvane-$version.tar.gz
quorvane.spec" "$held"

# Needing nothing (no rtld(GNU_HASH) either), owning what the build's install puts in place.
rpm_holds "$rpm"

# shellcheck disable=SC2046 # one word a package
lint=$(rpmlint -c "$source/package/rpmlint.toml" "$rpm_file" "$srpm" $(for name in $rpms; do echo "$work/one/RPMS/$rpm_arch/$name"; done)) ||
  true # its status says no more than what it prints, checked below
printf '%s\n' "$lint"
if grep -q ': [EWI]: ' <<<"$lint" || ! grep -q ' 0 errors, 0 warnings, 0 badness;' <<<"$lint"; then
  fail "rpmlint has something to say (above)"
fi

root=$work/root
mkdir -p "$root"
if rpm -i --root "$root" "$rpm" 2>"$work/install.log"; then
  rpm -V --root "$root" quorvane || fail "rpm -V finds the installed files changed"
  runs_natively "$root/usr/bin/quorvane"
else
  cat "$work/install.log"
  fail "rpm -i into an empty root failed"
fi
finish "rpmbuild -ba made $(basename "$srpm") and $rpms (debuginfo: $debuginfo), rpmlint silent"
