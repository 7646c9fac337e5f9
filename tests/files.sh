#!/usr/bin/env bash
# Prints the project's own files under SOURCE, one a line, relative to it: in a clone, what
# git tracks and whatever else it does not ignore; in an unpacked source tarball, every file.
# Never a build's: any folder holding a CMakeCache.txt is a build folder, whatever its name
# (obj-x86_64-linux-gnu, redhat-linux-build), and is left out with all it holds.
# Usage: files.sh SOURCE
set -euo pipefail
shopt -s inherit_errexit
cd "$1"
# The top of the clone this folder is in, if any.
top=$(git rev-parse --show-toplevel 2>/dev/null) || top=''
here=$(pwd -P)
if [ "$top" = "$here" ]; then
  git ls-files --cached --others --exclude-standard | awk '
    { file[NR] = $0 }
    /\/CMakeCache\.txt$/ { folder = $0; sub(/CMakeCache\.txt$/, "", folder); builds[folder] }
    END {
      for (i = 1; i <= NR; i++) {
        keep = 1
        for (folder in builds) if (index(file[i], folder) == 1) keep = 0
        if (keep) print file[i]
      }
    }'
else
  # Not a clone, or one this folder only lies inside (a tarball unpacked in a clone's build
  # folder): every file, less builds and what no release holds.
  find . -mindepth 1 \( -name .git -o -name node_modules -o -type d -exec test -e '{}/CMakeCache.txt' ';' \) \
    -prune -o -type f -printf '%P\n' | LC_ALL=C sort
fi
