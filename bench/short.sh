#!/usr/bin/env bash
# A short run of the benchmark, its report written as OUT.json and its table as OUT.txt: it
# times the floor, the command and each other program found where it looks by default, or
# says why one is left out, and counts the floor's three system calls (execve, write,
# exit_group). An architecture with no floor, or a machine where no process can be traced,
# must say so instead. No time is checked.
# usage: short.sh BENCH OUT
set -euo pipefail
shopt -s inherit_errexit
bench=$1 out=$2
rm -f "$out.json"
status=0
"$bench" --benchmark_repetitions=2 --benchmark_min_time=0.01 \
  --benchmark_out="$out.json" --benchmark_out_format=json >"$out.txt" 2>"$out.err" || status=$?
if [ "$status" -eq 77 ]; then
  said=$(tail -n 1 "$out.err")
  echo "skipped: $said"
  exit 77
fi
[ "$status" -eq 0 ] || {
  cat "$out.txt" "$out.err"
  echo "the benchmark failed ($status)" >&2
  exit 1
}
cat "$out.txt" "$out.err"

# The table's programs, one a line, in its order.
rows=$(sed -n 's/^| \([^|]*\) | [0-9.]* µs | .*/\1/p' "$out.txt")
fail=0
while IFS='|' read -r name path; do
  if grep -qxF "$name" <<<"$rows"; then
    continue
  elif [ "$name" = floor ] && grep -qF 'left out "floor" (): ' "$out.err"; then
    echo "(this architecture has no floor, and said so)"
  elif [ -n "$path" ] && [ ! -x "$path" ] && grep -qF "left out \"$name\" ($path): " "$out.err"; then
    echo "($name is not on this machine, and said so)"
  else
    echo "no row for $name in the table" >&2
    fail=1
  fi
done <<'PROGRAMS'
floor|
quorvane|
true|/bin/true
echo LINE|/usr/bin/echo
busybox true|/bin/busybox
busybox echo LINE|/bin/busybox
dash -c :|/bin/dash
PROGRAMS
if grep -qF 'system calls and memory not counted: ' "$out.err"; then
  counted='- \| -'
else
  counted='3 \| [1-9][0-9]* KiB'
fi
if grep -qxF floor <<<"$rows"; then
  grep -qE "^\\| floor \\| [0-9.]+ µs \\| 1\\.00x \\| $counted \\|\$" "$out.txt" ||
    {
      echo "the floor's row does not show its 3 system calls and its memory, nor '-' for them" >&2
      fail=1
    }
fi
grep -qF '"run_type": "iteration"' "$out.json" ||
  {
    echo "$out.json holds no repetition" >&2
    fail=1
  }
exit "$fail"
