#!/usr/bin/env bash
# Writes everything a build makes of the shipped files into one folder: the
# program folder's generated files (catalogue, pictures, defaults, sample
# projects, the help's sheet), and what every verdimo-cli command gives for
# the sample projects and the sample site drawing (JSON, projects written
# back, reports in every format, sheets, renders, DXF and SVG).
#
# Two builds that should behave alike are compared with
#   scripts/outputs.sh build-a/bin /tmp/a && scripts/outputs.sh build-b/bin /tmp/b && diff -r /tmp/a /tmp/b
# A PDF is kept as its text and its pages drawn at 60 dots an inch (poppler's
# pdftotext and pdftoppm), not as its bytes: Qt stamps a PDF with the time
# and numbers the fonts of a report in no fixed order.
#
# usage: scripts/outputs.sh PROGRAM_DIR OUT_DIR
set -uo pipefail
[ $# -eq 2 ] || { echo "usage: $0 PROGRAM_DIR OUT_DIR" >&2; exit 2; }
bin=$(cd "$1" && pwd)
out=$2
rm -rf "$out"
mkdir -p "$out/program" "$out/cli"
out=$(cd "$out" && pwd)

# The program folder as the build wrote it, without the programs themselves.
for d in DataBase Defaults Gui Help Projekty Translations; do
  [ -d "$bin/$d" ] && cp -r "$bin/$d" "$out/program/"
done

user=$(mktemp -d)
trap 'rm -rf "$user"' EXIT
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8

# Runs one command: its standard output, standard error and exit status go to
# NAME.out, NAME.err and NAME.status.
run() {
  local name=$1
  shift
  (cd "$out/cli" && "$bin/verdimo-cli" "$@" --home "$bin" --user-data "$user" >"$name.out" 2>"$name.err"; echo $? >"$name.status")
}

samples=("$bin/Projekty/Ogrod_przykladowy.prj" "$bin/Projekty/Ogrod_wzorcowy.prj")
cp "$bin/Projekty/Plan_dzialki.dxf" "$out/cli/"
run import-dxf import-dxf Plan_dzialki.dxf -o site.prj --layer Granica_dzialki=lines
run import-dxf-turned import-dxf Plan_dzialki.dxf -o site_turned.prj --rotate 30 --units m --no-texts
run catalogue-summary catalogue summary
run catalogue-dump catalogue dump
run eto-daily eto --lat 50.8 --alt 100 --tmax 21.5 --tmin 12.3 --rh-max 84 --rh-min 63 --wind 2.78 \
  --wind-height 10 --sunshine 9.25 --day 187
run eto-monthly eto --lat 13.73 --alt 2 --tmax 34.8 --tmin 25.6 --ea 2.85 --wind 2 --sunshine 8.5 --month 4 \
  --tmean-prev 29.2 --tmean-next 30.4
run eto-hourly eto --lat 16.22 --lon 16.25 --lz 15 --alt 8 --t 38 --rh 52 --wind 3.3 --rs 2.45 --day 274 --hour 14.5

for p in "${samples[@]}" "$out/cli/site.prj"; do
  n=$(basename "$p" .prj)
  run "$n.dump" project dump "$p"
  run "$n.resave" project resave "$p" "$n.resaved.prj"
  run "$n.render" render "$p" -o "$n.png"
  run "$n.render-zoom" render "$p" -o "$n.zoom.png" --zoom 2 --size 800x600
  run "$n.render-coverage" render "$p" -o "$n.coverage.png" --coverage
  run "$n.render-network" render "$p" -o "$n.network.png" --network
  run "$n.render-svg" render "$p" -o "$n.svg"
  run "$n.hydraulics" hydraulics "$p"
  run "$n.coverage" coverage "$p"
  run "$n.coverage-section" coverage "$p" --section 0 --cell 0.5 --pressure source
  run "$n.network" network "$p"
  run "$n.network-section" network "$p" --section 1 --default-diameter 32
  run "$n.size-pipes" size-pipes "$p" -o "$n.sized.prj"
  run "$n.zone" zone "$p" -o "$n.zoned.prj"
  run "$n.route" route "$p" -o "$n.routed.prj"
  run "$n.climate" climate "$p"
  run "$n.schedule" schedule "$p"
  run "$n.schedule-july" schedule "$p" --month 7
  run "$n.export-dxf" export-dxf "$p" -o "$n.dxf"
  for kind in summary sections info schedule programme; do
    for format in html csv pdf; do
      run "$n.report-$kind-$format" report "$kind" "$p" -o "$n.$kind.$format" --format "$format"
    done
  done
  run "$n.report-en" report summary "$p" -o "$n.summary.en.html" --lang en
  run "$n.print" print "$p" -o "$n.pdf"
  run "$n.print-extras" print "$p" -o "$n.extras.pdf" --scale 50 --legend on --scale-bar on --north-arrow on \
    --north 30 --sheets auto --many-sheets
  for area in 0 1 2 3 4 5 6; do
    run "$n.layout-$area" layout "$p" --area "$area" --body AQ1002 -o "$n.laid-$area.prj"
    run "$n.layout-sprays-$area" layout "$p" --area "$area" --body AQ7002 --nozzle-kind adjustable \
      --pattern triangular -o "$n.laid-sprays-$area.prj"
  done
  # The lawns and flower beds of each plan.
  case "$n" in
    Ogrod_przykladowy) areas=0,8 ;;
    Ogrod_wzorcowy) areas=2,4,6 ;;
    *) areas="0,3,9 --pressure 3.5" ;;
  esac
  run "$n.design-rotors" design "$p" --areas $areas --body AQ1002 -o "$n.designed.prj"
  run "$n.design-rotary" design "$p" --areas $areas --body AQ7002 --nozzle-kind rotary -o "$n.designed-rotary.prj"
done
for d in "$out"/cli/*.prj; do
  [ -f "$d" ] || continue
  case "$d" in *.resaved.prj|*/site*.prj) continue ;; esac
  n=$(basename "$d" .prj)
  run "$n.after.network" network "$d"
  run "$n.after.coverage" coverage "$d"
  run "$n.after.report" report summary "$d" -o "$n.after.csv" --format csv
done

# The program folder's path, which a few messages name, is the same for all.
find "$out/cli" \( -name '*.out' -o -name '*.err' \) -print0 | xargs -0 -r sed -i "s|$bin|PROGRAM_DIR|g"
find "$out" -name '*.pdf' | while read -r pdf; do
  pdftotext -layout "$pdf" "$pdf.txt" && pdftoppm -r 60 -png "$pdf" "$pdf" && rm "$pdf"
done
echo "$(find "$out" -type f | wc -l) files in $out"
