#!/usr/bin/env bash
# Each program the command is compared with, pointed where it is not or at one that does not
# do its part: left out with its reason, on stderr and under the table, while the rest are
# timed and the benchmark succeeds.
# usage: peers.sh BENCH
set -euo pipefail
shopt -s inherit_errexit
bench=$1
quick=(--benchmark_repetitions=1 --benchmark_min_time=0.001)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail=0
# flag | program(s) left out, comma-separated | path shown | reason
while IFS='|' read -r flag names path reason; do
  status=0
  "$bench" "$flag" "${quick[@]}" >"$scratch/out" 2>"$scratch/err" || status=$?
  if [ "$status" -eq 77 ]; then
    said=$(tail -n 1 "$scratch/err")
    echo "skipped: $said"
    exit 77
  elif [ "$status" -ne 0 ]; then
    cat "$scratch/out" "$scratch/err"
    echo "$flag: the benchmark failed" >&2
    fail=1
    continue
  fi
  rows=$(sed -n 's/^| \([^|]*\) | [0-9.]* µs | .*/\1/p' "$scratch/out")
  grep -qxF quorvane <<<"$rows" || {
    echo "$flag: quorvane was not timed" >&2
    fail=1
  }
  grep -qxF floor <<<"$rows" || grep -qF 'left out "floor" (): ' "$scratch/err" ||
    {
      echo "$flag: the floor was neither timed nor said to be absent" >&2
      fail=1
    }
  IFS=, read -ra left <<<"$names"
  for name in "${left[@]}"; do
    message="left out \"$name\" ($path): $reason"
    grep -qxF "$message" "$scratch/err" || {
      echo "$flag: no '$message' on stderr" >&2
      fail=1
    }
    grep -qxF "$message" "$scratch/out" || {
      echo "$flag: no '$message' under the table" >&2
      fail=1
    }
    if grep -qxF "$name" <<<"$rows"; then
      echo "$flag: $name timed all the same" >&2
      fail=1
    fi
  done
done <<'CASES'
--true=/nonexistent/true|true|/nonexistent/true|No such file or directory
--busybox=/nonexistent/busybox|busybox true,busybox echo LINE|/nonexistent/busybox|No such file or directory
--dash=|dash -c :||no path given
--echo=/dev/null|echo LINE|/dev/null|Permission denied
--echo=/bin/true|echo LINE|/bin/true|wrote 0 bytes, not the line
--true=/usr/bin/echo|true|/usr/bin/echo|wrote 1 bytes, not nothing
--dash=/bin/false|dash -c :|/bin/false|exited with status 1
CASES
exit "$fail"
