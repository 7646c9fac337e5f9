#!/usr/bin/env bash
# A short run of the benchmark, its report written as OUT.json and its table as OUT.txt: it
# times the floor, the command and each other program found where it looks by default, or
# says why one is left out, and counts the floor's three system calls (execve, write,
# exit_group). No time is checked.
# usage: short.sh BENCH OUT
set -euo pipefail
bench=$1 out=$2
"$bench" --benchmark_repetitions=2 --benchmark_min_time=0.01 \
  --benchmark_out="$out.json" --benchmark_out_format=json >"$out.txt" 2>"$out.err" ||
  { cat "$out.txt" "$out.err"; echo "the benchmark failed" >&2; exit 1; }
cat "$out.txt" "$out.err"

# The table's programs, one a line, in its order.
rows=$(sed -n 's/^| \([^|]*\) | [0-9.]* µs | .*/\1/p' "$out.txt")
fail=0
while IFS='|' read -r name path; do
  if grep -qxF "$name" <<<"$rows"; then
    continue
  elif [ "$path" ] && [ ! -x "$path" ] && grep -qF "left out \"$name\" ($path): " "$out.err"; then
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
grep -qE '^\| floor \| [0-9.]+ µs \| 1\.00x \| 3 \| [1-9][0-9]* KiB \|$' "$out.txt" ||
  { echo "the floor's row does not show its 3 system calls and its memory" >&2; fail=1; }
grep -qF '"run_type": "iteration"' "$out.json" ||
  { echo "$out.json holds no repetition" >&2; fail=1; }
exit "$fail"
