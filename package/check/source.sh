#!/usr/bin/env bash
# The README's test command as distributions run it: from the source tarball, unpacked where
# there is no git, and from a fresh clone, in the build folders their tools choose, inside
# the tree or beside it, all under another language and a umask that lets the group write.
# The build types and compilers are those no other build of CI's meets: the workflows build
# Release and Debug with each compiler, the packagers' builds g++'s None and clang++'s
# RelWithDebInfo, and sbuild, rpmbuild and makepkg build the tarball with their own tools;
# so here clang++ meets None and MinSizeRel, g++ MinSizeRel and RelWithDebInfo, and Debug
# again from the tarball, where the debuggers' test runs.
# Usage: source.sh   (from a clone: it makes the source tarball of its HEAD)
set -euo pipefail
shopt -s inherit_errexit
# shellcheck source-path=SCRIPTDIR source=../lib.sh
. "$(dirname "$0")/../lib.sh"
c_locale
[ $# -eq 0 ] || {
  echo "usage: $0" >&2
  exit 2
}
top=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# TREE FOLDER COMPILER BUILD_TYPE: debhelper's folder, Fedora's %cmake's, one beside the tree.
cases=(
  "tarball obj-x86_64-linux-gnu clang++ None"
  "tarball redhat-linux-build g++ RelWithDebInfo"
  "tarball ../out g++ Debug"
  "clone obj-x86_64-linux-gnu g++ MinSizeRel"
  "clone ../out clang++ MinSizeRel"
)
# French messages from every tool that has them: LANGUAGE, which gettext honours under any
# locale but C, and a French locale where one is installed (locales-all).
language=(LANGUAGE=fr LC_ALL=C.UTF-8)
locales=$(locale -a 2>/dev/null) || true
if grep -qx 'fr_FR\.utf8' <<<"$locales"; then
  language=(LANGUAGE=fr LC_ALL=fr_FR.UTF-8)
fi
echo "under ${language[*]}, umask 002"

tarball=$("$top/package/source" "$work") || {
  echo "no source tarball" >&2
  exit 1
}
mkdir "$work/nogit"
printf '#!/bin/sh\necho "git: there is no git here" >&2\nexit 127\n' >"$work/nogit/git"
chmod +x "$work/nogit/git"
# tree N KIND: a tree of its own for case N, its top printed: the tarball unpacked, or a
# clone of HEAD; either one level down, so that ../out is still the case's own.
# shellcheck disable=SC2317 # run by run, below
tree() {
  mkdir -p "$work/$1"
  if [ "$2" = tarball ]; then
    tar -xzf "$tarball" -C "$work/$1"
    echo "$work/$1/$(basename "$tarball" .tar.gz)"
  else
    git clone -q "$top" "$work/$1/quorvane"
    echo "$work/$1/quorvane"
  fi
}
# run N: case N, into N.log; the test command is the README's, the compiler and build type
# given as a packager gives them, and as packagers do, without the lint tests: they check how
# the source is written, which the README's own build does once, whatever builds it.
# shellcheck disable=SC2317 # run through spawn (../lib.sh), in the pool below
run() {
  local kind folder compiler type dir
  read -r kind folder compiler type <<<"${cases[$1]}"
  dir=$(tree "$1" "$kind")
  umask 002
  cd "$dir"
  export "${language[@]}" CXX="$compiler"
  # The tarball builds where there is no git: none on PATH, no repository around the tree.
  if [ "$kind" = tarball ]; then
    export PATH=$work/nogit:$PATH GIT_CEILING_DIRECTORIES=$work
  fi
  cmake -S . -B "$folder" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DQUORVANE_LINT=OFF
  cmake --build "$folder"
  ctest --test-dir "$folder" --output-on-failure
}
# The cases side by side, each build and its tests two cores wide, each a job of the pool
# (../lib.sh) with its status and time in N.status.
export CMAKE_BUILD_PARALLEL_LEVEL=2 CTEST_PARALLEL_LEVEL=2
cores=$(nproc)
pool $((cores / 2))
for i in "${!cases[@]}"; do
  spawn "$work/$i.status" run "$i" >"$work/$i.log" 2>&1
done
drain
for i in "${!cases[@]}"; do
  read -r status seconds <"$work/$i.status"
  summary=$(grep -E 'tests passed|tests failed' "$work/$i.log" || echo "no tests ran")
  if [ "$status" -eq 0 ]; then
    echo "${cases[$i]}: ${seconds}s, $summary"
  else
    cat "$work/$i.log"
    fail "${cases[$i]}: ${seconds}s, $summary"
  fi
done
finish "${#cases[@]} builds of the source tarball (no git) and a clone, as distributions make them: every test passed or was skipped with its reason"
