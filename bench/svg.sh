#!/usr/bin/env bash
# The picture of a short run (short.sh's OUT.json) drawn by plot.cmake: well-formed SVG,
# one titled series per row of the run's table, in its order, each with something drawn.
# usage: svg.sh CMAKE GNUPLOT PLOT.CMAKE OUT
set -euo pipefail
shopt -s inherit_errexit
cmake=$1 gnuplot=$2 plot=$3 out=$4
if [ ! -x "$gnuplot" ]; then
  echo "skipped: gnuplot not found (Debian's gnuplot-nox draws the picture)"
  exit 77
fi
if ! command -v xmllint >/dev/null; then
  echo "skipped: xmllint not found (Debian's libxml2-utils checks the picture)"
  exit 77
fi
if [ ! -f "$out.json" ]; then
  echo "skipped: no report of a short run ($out.json): bench.short could time nothing here"
  exit 77
fi
rm -f "$out.svg"
"$cmake" -DJSON="$out.json" -DSVG="$out.svg" -DGNUPLOT="$gnuplot" -P "$plot"
xmllint --noout "$out.svg"
root=$(xmllint --xpath 'name(/*)' "$out.svg")
[ "$root" = svg ] || {
  echo "$out.svg is no SVG" >&2
  exit 1
}

series='//*[local-name()="g"][starts-with(@id, "gnuplot_plot_")]'
count=$(xmllint --xpath "count($series)" "$out.svg")
drawn=()
for ((i = 1; i <= count; i++)); do
  title=$(xmllint --xpath "string(($series)[$i]/*[local-name()=\"title\"])" "$out.svg")
  marks=$(xmllint --xpath "count(($series)[$i]//*[local-name()=\"path\" or local-name()=\"use\"])" "$out.svg")
  [ "$marks" -gt 0 ] || {
    echo "series $i ($title) draws nothing" >&2
    exit 1
  }
  drawn+=("$title")
done
printf '%s\n' "${drawn[@]}" >"$out.series"
sed -n 's/^| \([^|]*\) | [0-9.]* µs | .*/\1/p' "$out.txt" | diff - "$out.series" ||
  {
    echo "the picture's series (right) are not the table's programs (left)" >&2
    exit 1
  }
size=$(stat -c %s "$out.svg")
echo "$out.svg: $size bytes, series: ${drawn[*]}"
