# How a check reports: each failure a FAIL: line, counted, and at the end its summary or the
# count, as the exit status says. Sourced by common.sh and builds.sh.
# shellcheck shell=bash
# The tools' output is read in C's words, whatever the caller's language (gettext would take
# LANGUAGE's over any locale but C's).
export LC_ALL=C
unset LANGUAGE
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
finish() {
  if [ "$failures" -eq 0 ]; then
    echo "$1"
    exit 0
  fi
  echo "$failures check(s) failed"
  exit 1
}
