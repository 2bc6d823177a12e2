# The page of the whole-process benchmark (bench_oleupdate.sh) drawn by
# gnuplot: y = x^2 - 4, y = 1/(x - 3) and y = tan(x) (radians) on -10..10 by -10..10
# with grid and axes, 1000 samples, a 1000 x 800 PNG.
#
#     gnuplot -e "output='page.png'" bench/oleupdate.gp

if (!exists("output")) output = 'oleupdate-gnuplot.png'
set terminal pngcairo size 1000,800 enhanced font "DejaVu Sans,10"
set output output
set samples 1000
set xrange [-10:10]
set yrange [-10:10]
set grid xtics ytics mxtics mytics lt 1 dt 1 lc rgb "#b0b0b0", lt 1 dt 1 lc rgb "#d8d8d8"
set mxtics 5
set mytics 5
set border 0
set zeroaxis lt -1 lw 1
set xtics axis 5 nomirror
set ytics axis 5 nomirror
unset key
plot x**2 - 4 lw 2 lc rgb "blue", 1/(x - 3) lw 2 lc rgb "red", tan(x) lw 2 lc rgb "dark-green"
