# What the distributions' builds share, beside every package check's (../check/common.sh):
# the source tarball made from the clone, a scratch folder under the build, and the throwaway
# unprivileged user sbuild and makepkg insist on. Sourced, with the build folder as $1.
# shellcheck shell=bash disable=SC2034
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=../check/common.sh
. "$(dirname "${BASH_SOURCE[0]}")/../check/common.sh" "$1"
# Where the executable was made is another matter than where the packages are: these build
# for this machine, from source, with its own compiler.
# runs_natively EXE: the installed executable, built for this machine whatever the build's
# architecture, writes the line with status 0.
runs_natively() {
  local out status=0
  out=$(timeout 20 "$1" 2>&1) || status=$?
  { [ "$status" -eq 0 ] && [ "$out" = "$line" ]; } ||
    fail "the installed executable does not write the line with status 0: status $status, output: $out"
}
# The source tarball of the commit checked out, as package/source makes it: it needs a clone
# (git archive), and an unpacked tarball holds no tarball of itself to build from.
tarball() {
  need git gzip
  git -C "$source" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
    skip "$source is not a git clone: the source tarball is git archive's (package/source)"
  orig=$("$source/package/source" "$work")
  echo "the source tarball, from the commit checked out (uncommitted changes are not in it): $orig"
}
# A scratch folder under the build, made empty: $work.
scratch_distro() {
  work=$build/package/distro/$1
  rm -rf "$work"
  mkdir -p "$work"
}
# throwaway: a user of the test's own in $user, with a home, the command that runs a command
# as that user in the array as_user, removed with it on exit, and a folder it owns in $dir,
# under /tmp, where the script then is: never the build, which may be under a folder only root
# enters, or under a path with a space, which these tools do not take. The caller copies
# results from there, and gives the user its own copy of whatever else it reads.
throwaway() {
  need useradd userdel runuser
  local uid
  uid=$(id -u)
  [ "$uid" -eq 0 ] || skip "creating a throwaway user needs root"
  user=qv$$
  useradd --create-home --shell /bin/bash --comment "quorvane test $$" "$user" ||
    skip "useradd cannot create a user here"
  cleanups+=("userdel --force --remove $user 2>/dev/null || true")
  dir=$(mktemp -d -p /tmp quorvane.XXXXXX)
  cleanups+=("rm -rf '$dir'")
  chown "$user:" "$dir"
  # The user's commands start in its folder: the caller's may be one it cannot enter.
  cd "$dir"
  as_user=(runuser -u "$user" -- env -i HOME="/home/$user" PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8)
}
cleanups=()
cleanup() {
  local step
  for step in "${cleanups[@]}"; do
    eval "$step"
  done
  # What the user left owned by it goes back to root, whose build this is.
  [ -z "${work:-}" ] || [ ! -d "$work" ] || chown -R 0:0 "$work"
}
trap cleanup EXIT
# timed NAME LOG COMMAND...: runs the command, its output into LOG, saying how long it took;
# how it ended, in $status, for the caller to check.
timed() {
  local start=$SECONDS name=$1 log=$2
  shift 2
  status=0
  "$@" >"$log" 2>&1 || status=$?
  echo "$name: $((SECONDS - start)) s, status $status"
}
