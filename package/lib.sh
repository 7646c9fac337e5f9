# What the project's bash scripts share: the line the command writes, how a check fails, is
# skipped or ends, the tools it needs and the Debian package of each, C's locale for the
# tools' output, a pool of jobs, and how an RPM is signed. Sourced; it only defines, but for
# `line` and the count of failures, so that what sources it (package/release too) keeps its
# environment until it asks for C's locale.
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

# fail WHAT: a failure, said on a FAIL: line and counted; the check goes on.
failures=0
fail() {
  echo "FAIL: $*"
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
  echo "SKIPPED: $*"
  exit 77
}
# package_of TOOL: Debian 12's package that has TOOL, from the table in package/packages (the
# tool's own name where the table has none); the pages' test looks each up in Debian's archive.
package_of() {
  local package
  package=$(awk -v t="$1" '$1 == t { print $2 }' "$(dirname "${BASH_SOURCE[0]}")/packages")
  echo "${package:-$1}"
}
# need TOOL...: skips the test, naming the package to install, unless every TOOL is here.
need() {
  local tool package
  for tool; do
    package=$(package_of "$tool")
    command -v "$tool" >/dev/null || skip "no $tool here (apt-get install -y $package)"
  done
}

# A pool of jobs: `pool N`, then `spawn STATUS COMMAND...` for each, then `drain`.
# pool N: at most N jobs (at least one) run at once from here on.
pool() {
  pool_size=$1
  ((pool_size >= 1)) || pool_size=1
  pool_running=0
}
# spawn STATUS COMMAND...: runs COMMAND as a job of its own, never tested, so that set -e
# holds in it and its first failing step ends it; as it exits, whatever ends it, it writes
# its status and how long it took in seconds into the file STATUS ("STATUS SECONDS"). Where
# the pool is full it first waits for a job to end, whose status is in its file.
spawn() {
  if ((pool_running >= pool_size)); then
    wait -n || true
    pool_running=$((pool_running - 1))
  fi
  # The job's own, not local: by the time its EXIT trap runs, a failing step in a function
  # has unwound every function's variables.
  (
    job_status=$1 job_started=$SECONDS
    shift
    trap 'echo "$? $((SECONDS - job_started))" >"$job_status"' EXIT
    "$@"
  ) &
  pool_running=$((pool_running + 1))
}
# drain: waits for every job spawned.
drain() {
  wait
  pool_running=0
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
