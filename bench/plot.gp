# Each program's time per run, one point per repetition, as a box per program on one axis,
# with the floor's median marked (unless floor is 0: none). Given with -e: names (an array),
# floor, data, out, caption.
set encoding utf8
set terminal svg size 860,440 font "sans,12" background "white"
set output out
set title caption font ",10"
set ylabel "µs per run, spawn to exit"
set yrange [0:*]
set xrange [0.5:|names| + 0.5]
set xtics () nomirror scale 0
do for [i = 1:|names|] { set xtics add (names[i] i) }
set ytics nomirror
set grid ytics linecolor rgb "#dddddd"
unset key
set style fill solid 0.35 border -1
set style boxplot outliers pointtype 7
set pointsize 0.4
set boxwidth 0.5
if (floor > 0) {
  set arrow from graph 0, first floor to graph 1, first floor nohead dashtype 2 linecolor rgb "#444444"
  set label "floor's median" at graph 0.995, first floor right offset 0, 0.6 font ",10"
}
plot for [i = 1:|names|] data index (i - 1) using (i):1 with boxplot linecolor i title names[i]
