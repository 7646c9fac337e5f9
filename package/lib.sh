# What the project's bash scripts share: the line the command writes, how a check fails, is
# skipped or ends, the tools it needs and the Debian package of each, C's locale for the
# tools' output, a pool of jobs, the README's apt-get lines, the reasons of the tests a ctest
# run skipped, and how an RPM is signed. Sourced; it only defines, but for `line` and the count
# of failures, so that what sources it (package/release too) keeps its environment until it
# asks for C's locale.
# shellcheck shell=bash
# What the command writes, less its line feed.
# shellcheck disable=SC2034 # read by what sources this
line='Hello, world! This is a placeholder.'

# The tools' output is read in C's words, whatever the caller's language (gettext would take
# LANGUAGE's over any locale but C's).
c_locale() {
  export LC_ALL=C
  unset LANGUAGE
}

# What fail and skip say a failure or a skip is of, where the caller names it ("kernel arm64").
subject=''
# fail WHAT: a failure, said on a FAIL: line and counted; the check goes on.
failures=0
fail() {
  echo "FAIL: ${subject:+$subject: }$*"
  failures=$((failures + 1))
}
# finish SUMMARY: ends the check, with its summary and status 0 where nothing failed, else
# with the count of failures and status 1.
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "$1"
    exit 0
  fi
  echo "$failures check(s) failed"
  exit 1
}
# skip WHY: ends the test as skipped, with its reason: exit status 77 is ctest's skip
# (SKIP_RETURN_CODE), and SKIPPED: what ctest's SKIP_REGULAR_EXPRESSION looks for.
skip() {
  echo "SKIPPED: ${subject:+$subject: }$*"
  exit 77
}
# package_of TOOL: Debian 12's package that has TOOL, from the table in package/packages, its
# first row whose pattern TOOL matches (the tool's own name where none does); the pages' test
# looks each up in Debian's archive.
package_of() {
  local pattern package
  while read -r pattern package; do
    case $pattern in
      '#'* | '') continue ;;
      *) ;;
    esac
    # shellcheck disable=SC2053 # the table's first column is a pattern
    if [[ $1 == $pattern ]]; then
      echo "$package"
      return 0
    fi
  done <"$(dirname "${BASH_SOURCE[0]}")/packages"
  echo "$1"
}
# need TOOL...: skips the test, naming the package to install, unless every TOOL is here.
need() {
  local tool package
  for tool; do
    package=$(package_of "$tool")
    command -v "$tool" >/dev/null || skip "no $tool here (apt-get install -y $package)"
  done
}
# require TOOL...: for a script, not a test: unless every TOOL is here, names all that are
# missing and the packages that have them at once, on stderr, and exits 1.
require() {
  local tool missing=() theirs=()
  for tool; do
    command -v "$tool" >/dev/null && continue
    missing+=("$tool")
    theirs+=("$(package_of "$tool")")
  done
  [ "${#missing[@]}" -eq 0 ] && return 0
  echo "$0: this machine lacks ${missing[*]} (apt-get install -y ${theirs[*]})" >&2
  exit 1
}

# readme_apt_lines README: the README's `apt-get update && apt-get install -y PACKAGE...` lines
# as written, one a line. Fails, saying so, where it has none.
readme_apt_lines() {
  grep '^apt-get update && apt-get install -y ' "$1" || {
    echo "FAIL: $1 has no line that installs packages (apt-get update && apt-get install -y, then the names)" >&2
    return 1
  }
}
# readme_packages README: the packages those lines name, one a line, sorted.
readme_packages() {
  local lines name
  lines=$(readme_apt_lines "$1")
  for name in ${lines//apt-get update && apt-get install -y /}; do echo "$name"; done | LC_ALL=C sort -u
}

# skip_reasons LOG: each test the ctest run whose LastTest.log is LOG skipped, with its
# reason, on a line "  NAME: REASON" (ctest names a skipped test but not why): the SKIPPED:
# line the project's scripts write, or the line GoogleTest writes after its "FILE:LINE: Skipped".
skip_reasons() {
  [ -f "$1" ] || return 0
  awk '/^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); sub(/  #.*/, "", name); next }
    after { print "  " name ": " $0; after = 0; next }
    /^SKIPPED: / { print "  " name ": " substr($0, 10); next }
    /: Skipped$/ { after = 1 }' "$1"
}

# A pool of jobs: `pool N`, then `spawn STATUS COMMAND...` for each, then `drain`. Only the
# pool's own jobs are waited for: a server the caller runs in the background is left running.
# pool N: at most N jobs (at least one) run at once from here on.
pool() {
  pool_size=$1
  ((pool_size >= 1)) || pool_size=1
  pool_jobs=()
}
# spawn STATUS COMMAND...: runs COMMAND as a job of its own, never tested, so that set -e
# holds in it and its first failing step ends it; as it exits, whatever ends it, it writes
# its status and how long it took in seconds into the file STATUS ("STATUS SECONDS"). Where
# the pool is full it first waits for a job to end, whose status is in its file.
spawn() {
  local pid running=()
  while ((${#pool_jobs[@]} >= pool_size)); do
    wait -n "${pool_jobs[@]}" || true
    running=()
    for pid in "${pool_jobs[@]}"; do
      if kill -0 "$pid" 2>/dev/null; then running+=("$pid"); fi
    done
    pool_jobs=("${running[@]}")
  done
  # The job's own, not local: by the time its EXIT trap runs, a failing step in a function
  # has unwound every function's variables.
  (
    job_status=$1 job_started=$SECONDS
    shift
    trap 'echo "$? $((SECONDS - job_started))" >"$job_status"' EXIT
    "$@"
  ) &
  pool_jobs+=($!)
}
# drain: waits for every job spawned.
drain() {
  local pid
  for pid in "${pool_jobs[@]}"; do wait "$pid" || true; done
  pool_jobs=()
}
# descendants PID: the processes under PID, each before its own children.
descendants() {
  local child children
  children=$(ps -o pid= --ppid "$1") || return 0
  for child in $children; do
    echo "$child"
    descendants "$child"
  done
}
# stop_processes PID...: tells each process to end (SIGTERM), gives them a minute to end
# what they run and take down what they mounted, then kills whatever is left.
stop_processes() {
  local pid
  local -A ending=()
  for pid; do ending[$pid]=1; done
  for pid in "${!ending[@]}"; do kill "$pid" 2>/dev/null || true; done
  for _ in $(seq 600); do
    for pid in "${!ending[@]}"; do
      # A process ended but not yet waited for by its parent is a zombie: gone, for this.
      if ! kill -0 "$pid" 2>/dev/null || grep -qs '^State:.*Z' "/proc/$pid/status"; then unset "ending[$pid]"; fi
    done
    [ "${#ending[@]}" -gt 0 ] || return 0
    sleep 0.1
  done
  for pid in "${!ending[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
}

# sign_rpms KEY RPM...: signs each RPM in place with KEY from the caller's GnuPG home, saying
# nothing; where rpmsign fails, what it said goes to stderr and the status is 1. Debian's rpm
# looks for gpg2, which Debian does not have.
sign_rpms() {
  local key=$1 said
  shift
  said=$(rpmsign --define '__gpg /usr/bin/gpg' --define "_gpg_name $key" --addsign "$@" 2>&1) || {
    printf '%s\nrpmsign failed for %s\n' "$said" "$*" >&2
    return 1
  }
}

# rpm_changelog CHANGELOG: a changelog in Debian's format, as dpkg-parsechangelog reads it, in
# the format of an RPM build file's %changelog: for each entry, newest first, a heading of the
# day as the entry writes it, the maintainer and the version with RPM's release 1, then each
# item's first line after "- " and its others after two spaces, and an empty line.
rpm_changelog() {
  local entries
  entries=$(dpkg-parsechangelog -l "$1" --all --format rfc822)
  awk '
    function entry() {
      if (version != "") printf "* %s %s - %s-1\n%s\n", day, maintainer, version, items
      version = items = ""
    }
    /^$/ { entry(); next }
    /^Version: / { version = $2 }
    /^Maintainer: / { maintainer = substr($0, 13) }
    /^Date: / { day = $2 " " $4 " " $3 " " $5; sub(",", "", day) }
    /^Changes:/ { changes = 1; next }
    /^[^ ]/ { changes = 0 }
    changes && /^   \* / { items = items "- " substr($0, 6) "\n" }
    changes && /^     / { items = items "  " substr($0, 6) "\n" }
    END { entry() }' <<<"$entries"
}
