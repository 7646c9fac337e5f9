#!/usr/bin/env bash
# What a newcomer meets when something is missing or mistyped: each row of the table below
# runs one command, in an empty folder of its own with a temporary folder of its own, with
# the tools it names hidden from PATH (a PATH of symlinks to every other program, and a
# stand-in where one is given). Each must exit with a status other than 0, say what to
# install or type (the row's pattern, grep -E, over its output), and leave nothing it made:
# its folders as empty as they began (but what the row allows), no mount under them, and no
# process still running from them.
# A row that cannot run here (no root, a tool it needs to reach its check) is skipped, saying
# why; the others still run.
# Usage: failures.sh SOURCE BUILD SCRATCH   (BUILD: a native build of SOURCE, built; SCRATCH:
# a folder of the test's own, emptied first)
set -euo pipefail
shopt -s inherit_errexit
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source-path=SCRIPTDIR source=../package/lib.sh
. "$here/../package/lib.sh"
[ $# -eq 3 ] || {
  echo "usage: $0 SOURCE BUILD SCRATCH" >&2
  exit 2
}
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
scratch=$3
rm -rf --one-file-system "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
uid=$(id -u)

# Every program on PATH, the first of each name, as symlinks in one folder; each row's PATH
# is a copy of it less what the row hides.
mkdir "$scratch/path"
IFS=: read -ra listed <<<"$PATH"
folders=()
for folder in "${listed[@]}"; do
  if [ -d "$folder" ]; then folders+=("$folder"); fi
done
find "${folders[@]}" -maxdepth 1 ! -type d -executable -printf '%f %p\n' 2>/dev/null |
  awk '!seen[$1]++ { print $2 }' | xargs -d '\n' ln -s -t "$scratch/path"

# Stand-ins, each for a situation no tool hidden makes.
mkdir "$scratch/fakes"
# unshare as it answers in a chroot, where / is no mount point.
cat >"$scratch/fakes/chroot-unshare" <<'EOF'
#!/bin/sh
echo "unshare: cannot change root filesystem propagation: Invalid argument" >&2
exit 1
EOF
# mmdebstrap in root mode, as far as the test's interrupt: it makes the root (the argument
# after the suite), mounts in it, and runs on until it is stopped, its mount left behind.
cat >"$scratch/fakes/slow-mmdebstrap" <<'EOF'
#!/bin/sh
previous='' out=''
for argument; do
  [ "$previous" != bookworm ] || out=$argument
  previous=$argument
done
mkdir -p "$out/proc" && mount -t tmpfs slow-mmdebstrap "$out/proc" && exec sleep 600
EOF
chmod 755 "$scratch/fakes"/*

# A build whose facts name packages never made.
mkdir -p "$scratch/unpackaged/package"
sed "s|^tarball=.*|tarball=$scratch/never/quorvane.tar.xz|" "$build/package/facts" >"$scratch/unpackaged/package/facts"
# The kernel test in a tree of its own, with no build folder beside it.
mkdir -p "$scratch/kerneltree/tests/kernel" "$scratch/kerneltree/package"
cp "$source/tests/kernel/run" "$scratch/kerneltree/tests/kernel/"
cp "$source"/package/*.sh "$source/package/packages" "$scratch/kerneltree/package/"

# mounted FOLDER: what is mounted under FOLDER.
mounted() { awk -v f="$1/" 'index($2, f) == 1 { print $2 }' /proc/self/mounts; }

# lingering FOLDER: the processes still running that name FOLDER in their command line or
# work in it, but this one (those that looked are gone by the time they are asked after).
lingering() {
  local found pid
  found=$(
    grep -lsF -- "$1/" /proc/[0-9]*/cmdline | sed 's|^/proc/||; s|/cmdline$||' || true
    find /proc/[0-9]* -maxdepth 1 -name cwd -lname "$1/*" -printf '%h\n' 2>/dev/null | sed 's|^/proc/||' || true
  )
  for pid in $found; do
    if [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ] && kill -0 "$pid" 2>/dev/null; then echo "$pid"; fi
  done
}

ran=0 skipped=()
# row NAME NEEDS HIDE ALLOWED PATTERN COMMAND: runs COMMAND (a bash command line) in the row's
# own folder, $scratch/NAME/work, with TMPDIR $scratch/NAME/tmp. NEEDS: what the row needs to
# reach its check ("root", "clone" for a source that is a git clone, and tools); HIDE: the tools hidden, TOOL=FAKE for a stand-in from
# fakes/; ALLOWED: a pattern (grep -E) of what may be left in its folders ("" for nothing);
# PATTERN: what its output must say. With interrupt set, COMMAND runs in the background until
# something is mounted under its TMPDIR, and is then sent SIGTERM.
row() {
  local started=$SECONDS failed=$failures name=$1 needs=$2 hide=$3 allowed=$4 pattern=$5 command=$6 dir=$scratch/$1 tool status=0 left said mounts
  for tool in $needs; do
    if [ "$tool" = root ]; then
      [ "$uid" -eq 0 ] || {
        skipped+=("$name (needs root)")
        return 0
      }
    elif [ "$tool" = clone ]; then
      git -C "$source" rev-parse --git-dir >/dev/null 2>&1 || {
        skipped+=("$name (needs a git clone of the source; $source is none)")
        return 0
      }
    elif ! command -v "$tool" >/dev/null; then
      skipped+=("$name (needs $tool: apt-get install -y $(package_of "$tool"))")
      return 0
    fi
  done
  mkdir -p "$dir/work" "$dir/tmp"
  cp -a "$scratch/path" "$dir/bin"
  for tool in $hide; do
    rm -f "$dir/bin/${tool%%=*}"
    if [[ $tool == *=* ]]; then ln -s "$scratch/fakes/${tool#*=}" "$dir/bin/${tool%%=*}"; fi
  done
  if [ -z "${interrupt:-}" ]; then
    (cd "$dir/work" && PATH=$dir/bin TMPDIR=$dir/tmp timeout 600 bash -c "$command") >"$dir/log" 2>&1 || status=$?
  else
    # A session of its own, so that whatever it leaves running can be ended.
    (cd "$dir/work" && PATH=$dir/bin TMPDIR=$dir/tmp exec setsid timeout 600 bash -c "$command") >"$dir/log" 2>&1 &
    local pid=$!
    mounts=''
    for _ in $(seq 1200); do
      mounts=$(mounted "$dir/tmp")
      if [ -n "$mounts" ] || ! kill -0 "$pid" 2>/dev/null; then break; fi
      sleep 0.1
    done
    # timeout passes the signal on to the command and its process group, as an interrupt at
    # a terminal reaches them.
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 1200); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then
      fail "$name: still running 120 s after SIGTERM"
      kill -KILL -- "-$pid" 2>/dev/null || true
    fi
    wait "$pid" || status=$?
  fi
  # Whatever still runs from the row's folders, once what ends as cmake exits has had a moment,
  # is ended, and noted.
  local lingering
  for _ in $(seq 100); do
    lingering=$(lingering "$dir")
    [ -n "$lingering" ] || break
    sleep 0.1
  done
  for tool in $lingering; do
    if kill -KILL "$tool" 2>/dev/null; then
      fail "$name: left running $tool"
    fi
  done
  ran=$((ran + 1))
  # What a command leaves for cmake to remove once it has exited is given a moment to go.
  for _ in $(seq 100); do
    left=$(cd "$dir" && find work tmp -mindepth 1 -maxdepth 1 -printf '%P\n' | { grep -vE "^(${allowed:-$^})" || true; })
    [ -n "$left" ] || break
    sleep 0.1
  done
  [ "$status" -ne 0 ] || fail "$name: exited 0: $command"
  # CMake wraps a long message, going on with lines indented by two spaces: joined here.
  sed -e ':a' -e 'N' -e '$!ba' -e 's/ *\n  */ /g' "$dir/log" >"$dir/said"
  # A skip for another want than the row's: the row cannot run here, and says why.
  if [ "$status" -eq 77 ] && ! grep -qE -- "$pattern" "$dir/said"; then
    said=$(grep -m 1 '^SKIPPED: ' "$dir/log" || tail -n 1 "$dir/log")
    skipped+=("$name (${said#SKIPPED: })")
  elif ! grep -qE -- "$pattern" "$dir/said"; then
    said=$(tr '\n' ' ' <"$dir/log")
    fail "$name: does not say /$pattern/; it said: $said"
  fi
  [ -z "$left" ] || fail "$name: left ${left//$'\n'/ } in $dir"
  mounts=$(mounted "$dir" | sort -r)
  if [ -n "$mounts" ]; then
    fail "$name: left mounted ${mounts//$'\n'/ }"
    for tool in $mounts; do umount -l "$tool"; done
  fi
  [ "$failures" -ne "$failed" ] || echo "$name: status $status, says /$pattern/, left nothing ($((SECONDS - started)) s)"
}

row cross.gcc '' 'sh4-linux-gnu-g++ sh4-linux-gnu-strip' '' 'apt-get install -y [g][+]{2}-sh4-linux-gnu' \
  "cd '$source' && cmake --preset sh4 -B '$scratch/cross.gcc/work/build-sh4'"
row cross.llvm '' 'clang++-19 ld.lld-19 llvm-strip-19' '' 'apt-get install -y clang-19 lld-19 llvm-19' \
  "cd '$source' && cmake --preset loong64 -B '$scratch/cross.llvm/work/build-loong64'"
# CPack's own staging folder stays, as it does after any run.
row cpack.xz '' xz '_CPack_Packages' 'apt-get install -y xz-utils' \
  "cd '$build' && cpack -G TXZ -B '$scratch/cpack.xz/work'"
# CMake looks in /usr/bin beside PATH: ignored here, as gnuplot is there. Without Google
# Benchmark too (a distribution's build), the target names that first.
row bench.plot '' gnuplot 'plot' 'bench-plot: no (gnuplot|Google Benchmark) here \(apt-get install -y (gnuplot-nox|libbenchmark-dev)\)' \
  "cmake -S '$source' -B plot -G Ninja -DBUILD_TESTING=OFF '-DCMAKE_IGNORE_PATH=/usr/bin;/bin' >/dev/null && cmake --build plot --target bench-plot"
row source.git '' git '' 'apt-get install -y ([a-z0-9.+-]+ )*git( |\)|$)' \
  "'$source/package/source' out"
row release.npm '' npm '' 'apt-get install -y ([a-z0-9.+-]+ )*npm( |\)|$)' \
  "'$source/package/release' out '$build'"
row release.gpg '' gpg '' 'apt-get install -y ([a-z0-9.+-]+ )*gnupg( |\)|$)' \
  "'$source/package/release' --key 0123456789ABCDEF0123456789ABCDEF01234567 out '$build'"
row release.folder 'npm gpg' '' '' 'is no folder: .*cmake -S \. -B' \
  "'$source/package/release' out '$scratch/nonexistent'"
row release.packaged 'npm gpg' '' '' 'has no quorvane\.tar\.xz: make its packages first' \
  "'$source/package/release' out '$scratch/unpackaged'"
row docs.source '' '' '' 'no folder .*: give the project.s source' \
  "'$source/tests/docs.sh' '$scratch/nonexistent' README.md"
row docs.page '' '' '' 'has no page doc/nope\.md' \
  "'$source/tests/docs.sh' '$source' doc/nope.md"
row docs.mmdebstrap root mmdebstrap '' 'apt-get install -y mmdebstrap' \
  "'$source/tests/docs.sh' '$source' README.md"
row docs.chroot 'root mmdebstrap python3 docker-registry curl ps' unshare=chroot-unshare '' 'as in a chroot' \
  "'$source/tests/docs.sh' '$source' README.md"
interrupt=1 row docs.interrupt 'root clone mmdebstrap unshare python3 docker-registry curl ps' mmdebstrap=slow-mmdebstrap '' '^== a Debian 12 root' \
  "'$source/tests/docs.sh' '$source' README.md"
row kernel.name '' '' '' 'tests/kernel/run --list' \
  "'$source/tests/kernel/run' foo"
row kernel.build 'root qemu-system-s390x cpio' '' '' 'cmake --preset s390x -B build-s390x-kernel -DBUILD_TESTING=OFF' \
  "'$scratch/kerneltree/tests/kernel/run' s390x"
row machine.arch 'root clone mmdebstrap arch-test curl' '' '' 'has no architecture riscv64; it has .*amd64' \
  "'$source/tests/machine' riscv64 '$source'"

for why in "${skipped[@]}"; do echo "not run: $why"; done
[ "$ran" -gt 0 ] || skip "no row could run here: ${skipped[*]}"
rm -rf --one-file-system "$scratch"
finish "each of $ran situations fails, says what to do and leaves nothing behind"
