#!/usr/bin/env bash
# Every command the given pages show, run as a reader would type it, in a throwaway Debian 12
# root and never on this machine: the root is made once (mmdebstrap), with the README's own
# `apt-get update && apt-get install -y` lines run in it as written; each page then runs in a
# copy of it of its own (an overlay), its `sh` blocks in order as one shell script that stops
# at the first failure, in a copy of the source at /root/quorvane.
#
# A block that fetches from URL/ or REGISTRY/NAME: installs from a published release: the test makes
# one (package/release, with a throwaway key, in a copy of the root, so with Debian's own
# Node.js), serves it on 127.0.0.1 (python3's http.server) with its image in a registry of its
# own (docker-registry), substitutes those words, FINGERPRINT and the version, and runs each
# such block alone in a fresh copy of the root, as a user picks one way. Every version a block
# names must be the project's, as a build's facts give it. The questions the commands ask are
# answered yes, at a terminal, and passphrases by a pinentry that gives one.
#
# Each root is entered by pivot_root, not chroot, so that user namespaces work in it (sbuild's
# and mmdebstrap's unshare mode): a page shows the user that tools refusing root run as,
# `su - NAME`, and what a reader types after it runs in that user's shell, up to its `exit`;
# package/reprotest and tests/machine run on this machine (on_host). A way of installing that
# a page shows it also shows removed (see page). Only a line no root here can run is not run
# (a container engine): it is listed with its reason, and the page must say so; under CI, a
# block that is all steps CI runs itself is listed with the step (by_ci). A page's
# `apt-get install` line's package that no line of the README names is wrong, and every
# package the project names must be in Debian 12's archive.
# Usage: docs.sh SOURCE PAGE...   (PAGEs relative to SOURCE)
#        docs.sh --root SOURCE       only makes the root, in QUORVANE_DOCS_CACHE, for a run after
set -euo pipefail
shopt -s inherit_errexit
root_only=''
if [ "${1:-}" = --root ]; then
  root_only=1
  shift
  [ -n "${QUORVANE_DOCS_CACHE:-}" ] || {
    echo "$0: --root keeps the root in QUORVANE_DOCS_CACHE: set it" >&2
    exit 2
  }
fi
if [ $# -lt 1 ] || { [ -z "$root_only" ] && [ $# -lt 2 ]; }; then
  echo "usage: $0 SOURCE PAGE... | --root SOURCE" >&2
  exit 2
fi
[ -d "$1" ] || {
  echo "$0: no folder $1: give the project's source (a clone) first, then its pages" >&2
  exit 2
}
source=$(cd "$1" && pwd)
shift
pages=("$@")
for p in "${pages[@]}"; do
  [ -f "$source/$p" ] || {
    echo "$0: $source has no page $p: give each page relative to the source (README.md, doc/building.md, ...)" >&2
    exit 2
  }
done
# skip, need, the README's apt-get lines, the pool of jobs: package/lib.sh; the root and the
# servers: package/root.sh.
# shellcheck source-path=SCRIPTDIR source=../package/lib.sh
. "$(dirname "$0")/../package/lib.sh"
# shellcheck source-path=SCRIPTDIR source=../package/root.sh
. "$(dirname "$0")/../package/root.sh"
uid=$(id -u)
[ "$uid" -eq 0 ] || skip "the pages run in roots of their own, which needs root"
need mmdebstrap unshare python3 docker-registry curl ps
# Each root is a mount namespace of its own, which unshare cannot make where / is no mount
# point, as in a chroot.
said=$(unshare --mount true 2>&1) || {
  case $said in
    *propagation*) skip "unshare cannot make a mount namespace here ($said): / is no mount point, as in a chroot; run it where / is one (the machine itself, a container, or a root entered by pivot_root)" ;;
    *) skip "unshare cannot make a mount namespace here: $said" ;;
  esac
}
# As CI builds: dated by the last commit, wherever the copy is.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$source" log -1 --format=%ct)
fi

# What no machine here can do, by pattern (an extended regular expression over the line), and
# why; a page that shows it must say so, in the words that follow the reason's "|".
declare -A cannot=(
  ['^podman pull ']="podman is a container engine, and none may run on this machine: skopeo takes the image under the same policy in its place|container engine"
  ['^podman (run|rmi) ']="podman is a container engine, and none may run on this machine|container engine"
)

# What runs on this machine itself, as CI's other steps do, in a copy of the source of its own,
# once the page's root is done, by pattern, and why.
declare -A on_host=(
  ['^package/reprotest( |$)']="with all its variations at once, buildah, run as its throwaway user with an unreachable HOME, cannot make its lock folder in a root of the test's own, as it can on this machine"
  ['^tests/machine ']="it makes a Debian 12 root of its own and, for an architecture this kernel does not run, registers qemu-user-static with this machine's binfmt_misc, which no root of the test's own may"
)

# What CI runs as a step of its own, by pattern, and the step: where CI runs this test
# (QUORVANE_DOCS_CI set, as .ci/run does), a block whose every line is such is not run again
# in the page's root, so that each question is asked once in a run (a block with any other
# line runs whole: its other lines take what the first made); run alone, the test runs it as
# any other. A preset's workflow is CI's where the preset is one of the workflows CI runs,
# every one.
declare -A by_ci=(
  ['^cmake --workflow --preset [a-z0-9-]+( && cmake --workflow --preset [a-z0-9-]+)*$']="CI's workflow step builds, tests and packages every workflow preset"
  ['^ctest --test-dir [a-z0-9-]+ -L lint( |$)']="CI lints the source once, in the README's test command, and the clang++ release workflows run clang-tidy"
  ['^(package/index index |skopeo inspect --raw oci:index:|package/check/index\.sh )']="CI's step 'the image index over the release builds', package/check/index.sh over every release build, runs package/index"
  ['^(package/release release |\(cd release && sha256sum |package/check/release\.sh )']="CI's step 'the release folder over the release builds', package/check/release.sh over every release build, runs package/release"
  ['^package/check/upgrade\.sh [a-z0-9-]+$']="CI's step 'a release's next version, expiry and new key, followed by apt and dnf machines' runs package/check/upgrade.sh over the native release build"
  ['^package/reproducible [a-z]']="CI's step 'reproducible' runs package/reproducible over every release preset"
  ['^(cmake -S \. -B build-distro -G Ninja -DQUORVANE_DISTRO=ON |ctest --test-dir build-distro -L distro )']="CI's step 'the distributions' builds' configures build-distro so and runs ctest -L distro in it"
)
ci_workflows=''
if [ -n "${QUORVANE_DOCS_CI:-}" ]; then
  ci_workflows=" $(cmake -D list=workflow -P "$source/cmake/presets.cmake" | tr '\n' ' ')"
fi
# by_ci_step LINE: the CI step that runs LINE, where CI runs this test and one does.
by_ci_step() {
  local pattern word presets=()
  [ -n "$ci_workflows" ] || return 0
  for pattern in "${!by_ci[@]}"; do
    [[ $1 =~ $pattern ]] || continue
    if [[ $1 == 'cmake --workflow '* ]]; then
      read -ra presets <<<"$1"
      for word in "${presets[@]}"; do
        case $word in
          cmake | --workflow | --preset | '&&') ;;
          *) [[ $ci_workflows == *" $word "* ]] || return 0 ;;
        esac
      done
    fi
    echo "${by_ci[$pattern]}"
    return 0
  done
}

# What asks at the terminal, and runs at one: gpg's prompts open /dev/tty.
terminal='^gpg --quick-gen-key '

work=$(mktemp -d)
chmod 755 "$work"
servers=() new_root=''
# However the test ends, what runs in the roots stops before their folders go: every process
# under this one, and every one whose command line names the work folder (timeout, as it
# makes a process group of its own, outlives a shell its group's signal ended), is told to end
# and waited for (timeout passes it on to mmdebstrap, which takes its own mounts down;
# unshare's child is killed with it, and a root's mounts end with its namespace); whatever is
# still mounted under the work folder is unmounted, deepest first; and only then are the
# files removed, never across a mount.
cleanup() {
  local pid listed mounts mount
  local -A stopping=()
  trap '' PIPE
  stop_servers
  listed=$(descendants "$$")
  listed+=" "$(grep -lsF -- "$work/" /proc/[0-9]*/cmdline | sed 's|^/proc/\([0-9]*\)/cmdline$|\1|' || true)
  for pid in $listed; do
    if [ "$pid" != "$$" ] && [ "$pid" != "$BASHPID" ]; then stopping[$pid]=1; fi
  done
  stop_processes "${!stopping[@]}"
  wait 2>/dev/null || true
  mounts=$(awk -v work="$work/" -v new="${new_root:-$work}/" 'index($2, work) == 1 || index($2, new) == 1 { print $2 }' /proc/self/mounts | sort -r)
  for mount in $mounts; do umount -l "$mount" || true; done
  rm -rf --one-file-system "$work" ${new_root:+"$new_root"}
}
trap cleanup EXIT
# An interrupt, or the end of whoever reads the output, ends the test through its cleanup.
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 141' PIPE
trap 'exit 143' TERM

# The root: Debian 12 from this machine's apt sources, its required packages as the smallest
# install has them, and the README's lines run in it. The .debs
# this machine's apt keeps are linked in, read only, so that the lines download little. With
# QUORVANE_DOCS_CACHE, a folder, the root is kept there for the next run, which runs the
# lines in it again.
# Above it, a layer of the test's own: the source, git history included (a reader clones
# it), at /root/quorvane, and what answers for the user at a prompt.
readme_lines=$(readme_apt_lines "$source/README.md")
readme_packages=$(readme_packages "$source/README.md")
# Every package the project's files name to install (`apt-get install -y NAME...` on a page or in
# a skip's reason), and every tool a package check needs as the package that has it
# (package/packages): each is looked up in Debian 12's archive, in the root.
own=$(bash "$(dirname "$0")/files.sh" "$source")
mapfile -t own_files <<<"$own"
named=$(cd "$source" && grep -hoE 'apt-get install -y [a-z0-9][-a-z0-9.+ ]*' -- "${own_files[@]}")
needed=$(cd "$source" && grep -hE '^ *need [a-z]' package/check/*.sh package/distro/*.sh)
names=$(
  {
    tr ' ' '\n' <<<"${named//apt-get install -y /}"
    for tool in ${needed//need /}; do package_of "$tool"; done
  } | grep -vxE 'quorvane|' | sort -u | tr '\n' ' '
)
printf 'export DEBIAN_FRONTEND=noninteractive\nset -e\n' >"$work/lines"
while IFS= read -r text; do
  # shellcheck disable=SC2016 # the lines script expands them
  printf 'start=$SECONDS\n%s\necho "took $((SECONDS - start)) s: %s"\n' "$text" "${text//\"/}" >>"$work/lines"
done <<<"$readme_lines"
base=$work/base
if [ -n "${QUORVANE_DOCS_CACHE:-}" ]; then
  base=$QUORVANE_DOCS_CACHE/root
fi
start=$SECONDS
if [ -d "$base" ]; then
  # A root kept from a run before: the lines run in it again, installing what is new.
  echo "== the Debian 12 root kept in $base, the README's apt-get lines run in it again"
  cp "$work/lines" "$base/root/lines"
  # shellcheck disable=SC2016 # the inner shell expands them
  timeout 1800 unshare --mount --pid --fork --kill-child bash -c \
    'mount --rbind /dev "$1/dev" && mount -t proc proc "$1/proc" && chroot "$1" bash /root/lines' sh "$base" \
    >"$work/base.log" 2>&1 &
  wait "$!" || {
    tail -n 50 "$work/base.log"
    echo "FAIL: the README's apt-get lines do not install on Debian 12"
    exit 1
  }
  rm "$base/root/lines"
else
  echo "== a Debian 12 root, the README's apt-get lines run in it (where one fails, so does mmdebstrap)"
  # In the background, as every long step here, so that an interrupt is taken at once; a
  # root it left half made goes with the work folder.
  new_root=$base.new
  # shellcheck disable=SC2016 # mmdebstrap's hooks expand them
  debian_root "$base.new" "$work/base.log" bookworm host --variant=required --skip=download/empty --dpkgopt=force-unsafe-io \
    --setup-hook='mkdir -p "$1/var/cache/apt/archives/partial" && { cp -l /var/cache/apt/archives/*.deb "$1/var/cache/apt/archives/" 2>/dev/null || true; }' \
    --customize-hook="copy-in $work/lines /root" \
    --customize-hook='chroot "$1" bash /root/lines' \
    --customize-hook='rm "$1/root/lines"' &
  wait "$!"
  mv "$base.new" "$base"
  new_root=''
fi
grep '^took ' "$work/base.log" | sed 's/^/   /'
size=$(du -sh "$base" | cut -f1)
echo "   $((SECONDS - start)) s, $size"
if [ -n "$root_only" ]; then
  exit 0
fi
layer=$work/layer
mkdir -p "$layer/root/quorvane" "$layer/usr/local/bin" "$layer/usr/bin" "$layer/etc/containers/registries.conf.d"
# The project's own files (tests/files.sh), and the history where there is one.
{
  bash "$(dirname "$0")/files.sh" "$source"
  if [ -d "$source/.git" ]; then echo .git; fi
} | tar -C "$source" --verbatim-files-from -T - -cf - | tar -xf - -C "$layer/root/quorvane"
# A clone dates its builds by its own last commit, as the copy has it.
if [ -d "$layer/root/quorvane/.git" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$layer/root/quorvane" log -1 --format=%ct)
fi
# Passphrases asked for are answered, as a user at the prompt would: a pinentry that gives one.
cat >"$layer/usr/local/bin/pinentry" <<'EOF'
#!/bin/sh
echo 'OK ready'
while read -r command _; do
  case $command in
    GETPIN) echo 'D a throwaway passphrase' ;;
    BYE) echo OK; exit 0 ;;
  esac
  echo OK
done
EOF
chmod 755 "$layer/usr/local/bin/pinentry"
# This machine's own TLS trust for Node.js, where it has one (npm's registry may be reached
# through a proxy it trusts), carried into the roots as it is set here.
node_ca=''
if [ -n "${NODE_EXTRA_CA_CERTS:-}" ] && [ -f "$NODE_EXTRA_CA_CERTS" ]; then
  mkdir -p "$layer/etc/ssl"
  cp "$NODE_EXTRA_CA_CERTS" "$layer/etc/ssl/machine-ca-certificates.crt"
  node_ca=/etc/ssl/machine-ca-certificates.crt
fi
ln -s /usr/local/bin/pinentry "$layer/usr/bin/pinentry"
# The mount table where a Debian machine has it, which fusermount reads (disorderfs, reprotest).
ln -s ../proc/self/mounts "$layer/etc/mtab"
# The publisher's web host, `web` as ssh knows it, is the root itself: what rsync asks of it runs
# there, under the folder it serves from.
mkdir -p "$layer/srv/www/quorvane"
cat >"$layer/usr/local/bin/ssh" <<'EOF'
#!/bin/sh
while [ $# -gt 0 ]; do
  case $1 in
    -[lpoiEFJ]) shift 2 ;;
    -*) shift ;;
    *) break ;;
  esac
done
[ "$1" = web ] || { echo "ssh: $1: no such host here" >&2; exit 255; }
shift
exec sh -c "$*"
EOF
chmod 755 "$layer/usr/local/bin/ssh"

# in_root NAME SCRIPT [FOLDER]: runs SCRIPT in a copy of the root of its own, its processes
# ended with it (what answers among them), stdin answering yes; FOLDER, if given, is at
# /release in it. With run set, SCRIPT is started by that command; with answers=typed, its
# input is six answers yes, typed ahead, and stays open.
in_root() {
  local dir=$work/roots/$1 status=0 answering
  mkdir -p "$dir/upper" "$dir/work" "$dir/root"
  # The answers come from outside the root's processes: script, the first of them there,
  # would wait for whatever was left to it.
  mkfifo "$dir/answers"
  if [ "${answers:-}" = typed ]; then
    {
      printf 'y\n%.0s' 1 2 3 4 5 6
      exec sleep 86400
    } >"$dir/answers" &
  else
    yes >"$dir/answers" 2>/dev/null &
  fi
  answering=$!
  cp "$2" "$dir/script"
  # shellcheck disable=SC2016 # the inner shell expands them
  timeout 3600 unshare --mount --pid --fork --kill-child bash -c '
    set -e
    base=$1 dir=$2 release=$3 layer=$5 root=$2/root
    mount -t overlay overlay -o "lowerdir=$layer:$base,upperdir=$dir/upper,workdir=$dir/work" "$root"
    mount --rbind /dev "$root/dev"
    mount --rbind /sys "$root/sys"
    mount -t proc proc "$root/proc"
    if [ -n "$release" ]; then mkdir -p "$root/release" && mount --bind "$release" "$root/release"; fi
    cp "$dir/script" "$root/root/script"
    exec <"$8"
    cd "$root" && mkdir -p .host && pivot_root . .host && umount -l /.host && rmdir /.host
    exec /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
      SOURCE_DATE_EPOCH="$4" ${6:+NODE_EXTRA_CA_CERTS="$6"} bash -c "cd /root/quorvane && exec $7"' \
    sh "$base" "$dir" "${3:-}" "$SOURCE_DATE_EPOCH" "$layer" "$node_ca" "${run:-bash /root/script}" "$dir/answers" ||
    status=$?
  kill "$answering" 2>/dev/null || true
  return "$status"
}
# Each is run as a job of its own, never tested, so that set -e holds in it: `in_root ... &`,
# then `wait "$!"` for its status.
# at_terminal NAME SCRIPT: in_root NAME SCRIPT at a terminal, as a reader types the commands:
# dnf takes no key from a caller that is not one. The answers, yes to each question, are
# typed ahead, and the input stays open after them: script stops passing the terminal's
# output on once its own input ends.
at_terminal() {
  run='script -qec "bash /root/script" /dev/null' answers=typed in_root "$@"
}

# The registry and the web server, on free ports of 127.0.0.1, the registry's plain HTTP told
# to the container tools in every copy of the root.
mkdir -p "$work/release" "$work/made"
serve_release "$work/registry" "$work/release"
cp "$work/registry/registries.conf" "$layer/etc/containers/registries.conf.d/docs-test.conf"
url=http://127.0.0.1:$web_port

# The release the install blocks take: a Release build of the source, made as a publisher
# would (package/release), with a throwaway key, from the clone, so with its source tarball
# (which the README's first step fetches): changes not committed are committed there, at the
# last commit's time, which dates the builds. Its SBOMs are made and checked by Debian's own
# Node.js.
echo "== a release with a throwaway key, served at $url, its image in 127.0.0.1:$registry_port/readme"
cat >"$work/release.sh" <<EOF
set -euo pipefail
shopt -s inherit_errexit
mkdir -p /root/made
# The archive's lists, which the root's making cleans away once it has installed what it does.
apt-get update -qq
for name in $names; do apt-cache show "\$name" >/dev/null 2>&1 || echo "\$name"; done >/root/made/unknown
if [ -d .git ]; then
  git add -A
  if ! git diff --cached --quiet; then
    GIT_COMMITTER_DATE=@\$SOURCE_DATE_EPOCH git -c user.name=docs -c user.email=docs@quorvane.invalid \\
      commit -q --no-verify --date=@\$SOURCE_DATE_EPOCH -m 'The pages as they are tested'
  fi
fi
cmake -S . -B /root/release-build -G Ninja -DBUILD_TESTING=OFF >/root/build.log
cmake --build /root/release-build >>/root/build.log
# The packages and image package/release takes, made where the build's facts name them.
(cd /root/release-build && cpack) >>/root/build.log
. package/fact.sh
if [ "\$(fact /root/release-build image)" != - ]; then
  cmake --build /root/release-build --target image >>/root/build.log
fi
export GNUPGHOME=/root/gnupg
install -d -m 700 "\$GNUPGHOME"
gpg --batch --quiet --passphrase '' --quick-gen-key 'quorvane docs check <docs@quorvane.invalid>' rsa3072 sign 1d
key=\$(gpg --batch --with-colons --list-keys | awk -F: '\$1 == "fpr" { print \$10; exit }')
echo "node \$(node --version), npm \$(npm --version), from \$(dpkg-query -S /usr/bin/node | cut -d: -f1)"
package/release --key "\$key" --url $url --registry 127.0.0.1:$registry_port/readme /release /root/release-build
node package/sbom/check.mjs /release/*.cdx.json
mkdir -p /root/made/package && cp /root/release-build/package/facts /root/made/package/facts
echo "\$key" >/root/made/fingerprint
gpgconf --kill all
EOF
mkdir -p "$layer/root/made"
in_root release "$work/release.sh" "$work/release" >"$work/release.log" 2>&1 &
wait "$!" || {
  cat "$work/release.log"
  echo "FAIL: no release to install from"
  exit 1
}
cp -a "$work/roots/release/upper/root/made/." "$work/made/"
cat "$work/release.log"
if [ -s "$work/made/unknown" ]; then
  unknown=$(<"$work/made/unknown")
  echo "FAIL: the project names packages Debian 12's archive has none of: ${unknown//$'\n'/ }"
  exit 1
fi
count=$(wc -w <<<"$names")
echo "   the $count packages the project names to install are all in Debian 12's archive"
# shellcheck source-path=SCRIPTDIR source=../package/fact.sh
. "$source/package/fact.sh"
version=$(fact "$work/made" version)
fingerprint=$(<"$work/made/fingerprint")
[ -n "$version" ] || {
  echo "FAIL: the build's facts give no version"
  exit 1
}
echo "   version $version, key $fingerprint"

# page NAME PAGE: writes the page's scripts into $work/NAME/: main, what runs in the page's
# own root, and way-N for each block that installs from the release; notes what is not run
# (notrun) and what is wrong with the page (wrong).
# A block is a way's when it, or another block of the way, fetches from URL/ or REGISTRY/NAME:;
# a way is named by the bold words a paragraph before its block begins with (**apt**). A way
# shown under a heading "## Install..." must be shown removed under another heading, by blocks
# with the same name: the files of the root (but the package managers' state, logs, caches, /tmp
# and /root) are listed before the way's first block and again after its last, and must be the
# same, nothing left and nothing else gone (cmake --install keeps no list of the folders it
# makes, so folders are not counted).
page() {
  local name=$1 file=$source/$2 dir=$work/$1 text in_block='' block=() ways=0 pattern n i l
  local label='' heading='' texts=() labels=() headings=() flat
  flat=$(tr '\n' ' ' <"$file" | tr -s ' ')
  local -A count=() way=() first=() last=() installs=() removes=() target_of=()
  mkdir -p "$dir"
  : >"$dir/notrun"
  : >"$dir/wrong"
  : >"$dir/host"
  # The files of the root a way may put in place or take away.
  # shellcheck disable=SC2016 # the root's shell expands them
  local files='files() { find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp -o -path /root -o -path /release -o -path /var/log -o -path /var/cache -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/lib/rpm -o -path /var/lib/dnf -o -path /var/lib/containers -o -name __pycache__ \) -prune -o ! -type d -print | LC_ALL=C sort; }'
  printf 'set -euo pipefail\n%s\n%s\n' "own_key() { gpg --batch --with-colons --list-secret-keys | awk -F: '\$1 == \"fpr\" { print \$10; exit }'; }" "$files" >"$dir/main"
  # A command that asks at the terminal runs at one, its answers typed ahead.
  # shellcheck disable=SC2016 # the page's shell expands them
  # The agent gpg starts there would hold the terminal open: it is stopped, and starts again
  # when next asked.
  printf '%s\n' 'at_terminal() { local status=0; script -qec "$1; status=\$?; gpgconf --kill gpg-agent 2>/dev/null; exit \$status" /dev/null < <({ printf "y\n%.0s" 1 2 3; exec sleep 600; } &) || status=$?; return $status; }' >>"$dir/main"
  # as_user I: what block I gave the user $as, run by su as that user's shell, in the script.
  # shellcheck disable=SC2016 # the root's shell expands them
  as_user() {
    printf 'cat >/tmp/as-%s <<'"'"'QUORVANE_AS'"'"'\n%s\nQUORVANE_AS\nchmod 644 /tmp/as-%s\nsu - %s -c %q\n' \
      "$1" "$(<"$out")" "$1" "$as" "bash -euo pipefail /tmp/as-$1" >>"$target"
    as='' out=$target
  }
  # Block I, as a script; to main, or to its way's own.
  flush() {
    local i=$1 l=${labels[$1]} target=$dir/main run text v as='' out why said step
    IFS=$'\x1f' read -r -d '' -a block <<<"${texts[$i]}" || true
    block[-1]=${block[-1]%$'\n'}
    if [ -n "$l" ] && [ -n "${way[$l]:-}" ] || { [ -z "$l" ] && grep -qE '\bURL/|\bREGISTRY/NAME:' <<<"${texts[$i]}"; }; then
      if [ -n "$l" ] && [ -n "${target_of[$l]:-}" ]; then
        target=${target_of[$l]}
      else
        ways=$((ways + 1))
        target=$dir/way-$ways
        printf 'set -euo pipefail\n%s\ncd /root\n' "$files" >"$target"
        if [ -n "$l" ]; then target_of[$l]=$target; fi
      fi
    fi
    if [ -n "$l" ] && [ -n "${removes[$l]:-}" ] && [ "$i" = "${first[$l]}" ]; then
      printf 'files >/tmp/before-%s\n' "$i" >>"$target"
    fi
    out=$target
    local by_ci_block=1
    for text in "${block[@]}"; do
      step=$(by_ci_step "$text")
      [ -n "$step" ] || by_ci_block=''
    done
    for text in "${block[@]}"; do
      # What a reader types after `su - NAME` goes to that user's shell, until its `exit`.
      if [[ $text =~ ^su\ -\ ([a-z_][a-z0-9_-]*)$ ]]; then
        printf 'printf "\\n$ %%s\\n" %q\n' "$text" >>"$target"
        as=${BASH_REMATCH[1]} out=$dir/as-$i
        : >"$out"
        continue
      fi
      if [ -n "$as" ] && [ "$text" = exit ]; then
        as_user "$i"
        printf 'printf "\\n$ exit\\n"\n' >>"$target"
        continue
      fi
      # From a word, not a process substitution, whose /dev/fd name bash may close first.
      shown=$(grep -oE '(quorvane[-_]|:)[0-9]+\.[0-9]+\.[0-9]+' <<<"$text" | grep -oE '[0-9.]+$' || true)
      while read -r v; do
        [ -z "$v" ] || [ "$v" = "$version" ] || echo "shows version $v, not the project's $version: $text" >>"$dir/wrong"
      done <<<"$shown"
      if [[ $text == 'apt-get update && apt-get install -y '* ]]; then
        for package in ${text#apt-get update && apt-get install -y }; do
          grep -qxF "$package" <<<"$readme_packages" ||
            echo "installs $package, which no apt-get line of the README names" >>"$dir/wrong"
        done
      fi
      run=$text
      run=$(sed -E "s|\\bURL\\b|$url|g; s|\\bREGISTRY/NAME\\b|127.0.0.1:$registry_port/$name|g" <<<"$run")
      # The release's key; or on a page that makes its own, the one secret key in its GnuPG home.
      if [ "$target" != "$dir/main" ]; then
        run=${run//FINGERPRINT/$fingerprint}
      else
        run=${run//FINGERPRINT/\$(own_key)}
      fi
      for pattern in "${!cannot[@]}"; do
        if [[ $text =~ $pattern ]]; then
          why=${cannot[$pattern]%|*} said=${cannot[$pattern]##*|}
          grep -qF "$said" <<<"$flat" ||
            echo "shows $text, which cannot run on this machine ($why), and does not say so ('$said')" >>"$dir/wrong"
          printf '%s\n    not run: %s\n' "$text" "$why" >>"$dir/notrun"
          printf 'printf "\\n$ %%s\\n  (not run here: %%s)\\n" %q %q\n' "$text" "$why" >>"$out"
          [[ $text != 'podman pull '* ]] || printf 'skopeo copy --quiet --remove-signatures docker://%s oci:/root/pulled:%s\necho "  skopeo took %s under /etc/containers/policy.json"\n' \
            "${run#podman pull }" "$version" "${run#podman pull }" >>"$out"
          continue 2
        fi
      done
      step=$(by_ci_step "$text")
      if [ -n "$by_ci_block" ]; then
        printf '%s\n    run by CI: %s\n' "$text" "$step" >>"$dir/notrun"
        printf 'printf "\\n$ %%s\\n  (run by CI as a step of its own: %%s)\\n" %q %q\n' "$text" "$step" >>"$out"
        continue
      fi
      for pattern in "${!on_host[@]}"; do
        if [[ $text =~ $pattern ]]; then
          printf 'printf "\\n$ %%s\\n  (run on this machine, after this root: %%s)\\n" %q %q\n' "$text" "${on_host[$pattern]}" >>"$out"
          printf '%s\n' "$text" >>"$dir/host"
          continue 2
        fi
      done
      if [[ $text =~ $terminal ]] && [ "$target" = "$dir/main" ]; then
        printf 'printf "\\n$ %%s\\n" %q\nat_terminal %q\n' "$run" "$run" >>"$out"
        continue
      fi
      printf 'printf "\\n$ %%s\\n" %q\n%s\n' "$run" "$run" >>"$out"
    done
    if [ -n "$as" ]; then as_user "$i"; fi
    if [ -n "$l" ] && [ -n "${removes[$l]:-}" ] && [ "$i" = "${last[$l]}" ]; then
      # shellcheck disable=SC2016 # the way's shell expands them
      {
        printf 'files >/tmp/after\nLC_ALL=C comm -3 /tmp/before-%s /tmp/after >/tmp/changed\n' "${first[$l]}"
        printf '%s\n' "changed=\$(sed 's/^\t/  left: /; t; s/^/  gone: /' /tmp/changed)"
        printf 'if [ -n "$changed" ]; then printf "FAIL: installing and removing %%s did not leave the files as they were:\\n%%s\\n" %q "$changed"; exit 1; fi\n' "$l"
        printf 'echo %q\n' "  (removing $l left the files as they were before it)"
      } >>"$target"
    fi
  }
  local continued=''
  while IFS= read -r text; do
    # A line that ends in a backslash goes on in the next: one command.
    if [ -n "$continued" ]; then
      text=$continued$'\n'$text
      continued=''
    fi
    if [ -n "$in_block" ] && [[ $text == *\\ ]]; then
      continued=$text
      continue
    fi
    if [ -z "$in_block" ]; then
      case $text in
        '```sh') in_block=1 block=() ;;
        '#'*) heading=$text label='' ;;
        '**'*'**'*)
          label=${text#\*\*}
          label=${label%%\*\**}
          ;;
        *) ;;
      esac
      continue
    fi
    if [ "$text" = '```' ]; then
      in_block=''
      printf -v text '%s\x1f' "${block[@]}"
      texts+=("${text%$'\x1f'}")
      labels+=("$label")
      headings+=("$heading")
      continue
    fi
    block+=("$text")
  done <"$file"
  # Each way's blocks, and where it is installed and removed.
  for i in "${!texts[@]}"; do
    l=${labels[$i]}
    [ -n "$l" ] || continue
    count[$l]=$((${count[$l]:-0} + 1))
    [ -n "${first[$l]:-}" ] || first[$l]=$i
    last[$l]=$i
    if grep -qE '\bURL/|\bREGISTRY/NAME:' <<<"${texts[$i]}"; then way[$l]=1; fi
    if [[ ${headings[$i]} == '## Install'* ]]; then
      installs[$l]=1
    elif [ -n "${installs[$l]:-}" ]; then
      removes[$l]=1
    fi
  done
  for l in "${!installs[@]}"; do
    [ -n "${removes[$l]:-}" ] || echo "shows how to install ($l) but not how to remove what that puts in place" >>"$dir/wrong"
  done
  for i in "${!texts[@]}"; do flush "$i"; done
  # The agents dnf's library starts for the keys it imports hold the terminal open.
  for ((n = 1; n <= ways; n++)); do
    # shellcheck disable=SC2016 # the way's shell expands it
    printf '%s\n' 'for home in /var/cache/dnf/*/pubring; do if [ -d "$home" ]; then gpgconf --homedir "$home" --kill all; fi; done' >>"$dir/way-$n"
  done
  echo "$ways" >"$dir/ways"
}

# run_page NAME PAGE: runs its scripts, each in a root of its own; the transcript on stdout.
run_page() {
  local name=$1 dir=$work/$1 n status=0 start=$SECONDS ways
  echo "== $2: its commands in a fresh Debian 12 root"
  in_root "$name" "$dir/main" &
  wait "$!" || status=$?
  [ "$status" -eq 0 ] || echo "FAIL: a command $2 shows failed, status $status"
  if [ "$status" -eq 0 ] && [ -s "$dir/host" ]; then
    echo
    echo "== $2: what runs on this machine, in a copy of the source of its own"
    cp -a "$layer/root/quorvane" "$dir/source"
    # shellcheck disable=SC2016 # the page's shell expands them
    (cd "$dir/source" && SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH bash -c 'set -euo pipefail; while IFS= read -r line; do printf "\n$ %s\n" "$line"; bash -c "$line"; done <"$1"' sh "$dir/host") &
    wait "$!" || {
      status=$?
      echo "FAIL: a command $2 shows, run on this machine, failed"
    }
  fi
  ways=$(<"$dir/ways")
  for ((n = 1; n <= ways; n++)); do
    echo
    echo "== $2: install block $n, from the release at $url, in a fresh Debian 12 root of its own"
    at_terminal "$name-way-$n" "$dir/way-$n" &
    wait "$!" || {
      status=$?
      echo "FAIL: install block $n of $2 failed"
    }
  done
  echo
  echo "== $2: $((SECONDS - start)) s"
  return "$status"
}

failed=()
for p in "${pages[@]}"; do
  name=$(basename "$p" .md | tr '[:upper:]' '[:lower:]')
  page "$name" "$p"
done
# Side by side, half the cores' worth at a time, as CI runs its builds: each page a job of the
# pool, its transcript in its log.
page_job() { run_page "$1" "$2" >"$work/$1/log" 2>&1; }
cores=$(nproc)
pool $((cores / 2))
for p in "${pages[@]}"; do
  name=$(basename "$p" .md | tr '[:upper:]' '[:lower:]')
  spawn "$work/$name/status" page_job "$name" "$p"
done
drain
for p in "${pages[@]}"; do
  name=$(basename "$p" .md | tr '[:upper:]' '[:lower:]')
  cat "$work/$name/log"
  if [ -s "$work/$name/wrong" ]; then
    sed "s|^|FAIL: $p |" "$work/$name/wrong"
    failed+=("$p")
  else
    read -r status _ <"$work/$name/status"
    [ "$status" -eq 0 ] || failed+=("$p")
  fi
done
echo
echo "== not run here"
for p in "${pages[@]}"; do
  name=$(basename "$p" .md | tr '[:upper:]' '[:lower:]')
  sed "s|^\([^ ]\)|$p: \1|" "$work/$name/notrun"
done
echo
if [ "${#failed[@]}" -gt 0 ]; then
  echo "pages whose commands failed: ${failed[*]}"
  exit 1
fi
echo "every command of ${pages[*]} ran, but those listed above, in $SECONDS s"
