#!/usr/bin/env bash
# Writes what the command line makes of many varied projects into one folder, so that two builds
# (before and after a change that must not alter any figure) can be compared with `diff -r`:
# estimates as text and JSON in both languages and under a German and a C locale, the site overview
# as text, JSON, CSV, workbook cells and PDF text (in reading order: the columns pdftotext lays out
# for turned labels vary from run to run), reports as HTML and PDF text, charts as SVG, and
# the duty cycles of the measured logs among the test fixtures.
#   scripts/dev/output_snapshot.sh WATTMARK_CLI OUT_DIR [COUNT]
set -euo pipefail
cli=$(realpath "$1")
out=$(realpath -m "$2")
count=${3:-300}
here=$(cd "$(dirname "$0")" && pwd)
fixtures="$here/../../tests/fixtures"
rm -rf "$out" && mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"
mkdir -p "$HOME"
projects="$work/projects"
/usr/bin/python3 "$here/varied_projects.py" "$projects" "$count"
cp "$fixtures"/*.QVX "$projects/"

run() { # run NAME LOCALE ARGS...: stdout, stderr and the exit code into NAME.*
    local name=$1 locale=$2
    shift 2
    (cd "$work" && LANG=$locale LC_ALL=$locale "$cli" "$@" >"$out/$name.out" 2>"$out/$name.err"; echo $? >"$out/$name.rc") || true
}

for lang in de en; do
    for locale in de_DE.UTF-8 C.UTF-8; do
        run "estimate-$lang-$locale" $locale --language $lang estimate "$projects"/*.QVX
        run "site-$lang-$locale" $locale --language $lang site projects
        run "site-csv-$lang-$locale" $locale --language $lang site --csv projects
    done
    run "estimate-json-$lang" de_DE.UTF-8 --language $lang estimate --json "$projects"/*.QVX
    run "estimate-options-$lang" de_DE.UTF-8 --language $lang estimate --static-head 20 --min-speed 30 --years 15 \
        --discount-rate 4 --escalation 3 --emission-factor 0.5 "$projects"/project00*.QVX
    run "site-json-$lang" de_DE.UTF-8 --language $lang site --json --compare none projects
    run "site-npv-$lang" C.UTF-8 --language $lang site --sort npv --max-payback 5 projects
    run "site-pdf-$lang" de_DE.UTF-8 --language $lang site -o "$work/site-$lang.pdf" projects
    pdftotext "$work/site-$lang.pdf" "$out/site-pdf-$lang.txt" 2>/dev/null || echo none >"$out/site-pdf-$lang.txt"
    run "site-xlsx-$lang" de_DE.UTF-8 --language $lang site -o "$work/site-$lang.xlsx" projects
    (cd "$work" && unzip -p "site-$lang.xlsx" 'xl/worksheets/*.xml' 'xl/sharedStrings.xml' >"$out/site-xlsx-$lang.xml" 2>/dev/null) || true
    for p in 000 007 013 021 034 055 089 144; do
        run "report-html-$lang-$p" de_DE.UTF-8 --language $lang report -o "$work/r-$lang-$p.html" "$projects/project$p.QVX"
        cp "$work/r-$lang-$p.html" "$out/report-$lang-$p.html" 2>/dev/null || true
        run "report-pdf-$lang-$p" de_DE.UTF-8 --language $lang report -o "$work/r-$lang-$p.pdf" "$projects/project$p.QVX"
        pdftotext "$work/r-$lang-$p.pdf" "$out/report-$lang-$p.pdf.txt" 2>/dev/null || true
        run "chart-$lang-$p" de_DE.UTF-8 --language $lang chart --graph energy -o "$work/c-$lang-$p.svg" "$projects/project$p.QVX"
        cp "$work/c-$lang-$p.svg" "$out/chart-$lang-$p.svg" 2>/dev/null || true
    done
    for log in measured_bms_de.csv:2 measured_dst_autumn_de.csv:3 measured_logger_us.csv:2; do
        base=${log%%.csv:*} column=${log##*:}
        run "duty-$lang-$base" de_DE.UTF-8 --language $lang duty --json --column $column "$fixtures/${log%%:*}"
        run "duty-text-$lang-$base" de_DE.UTF-8 --language $lang duty --column $column --speed-percent "$fixtures/${log%%:*}"
        run "estimate-duty-$lang-$base" de_DE.UTF-8 --language $lang estimate --duty-from "$fixtures/${log%%:*}" \
            --column $column "$projects/default_fan.QVX" "$projects/pump_two_custom_curves.QVX"
    done
done
# The work folder's and the program's names are not figures.
sed -i -E "s#$work#WORK#g; s#$fixtures#FIXTURES#g; s#$cli#WATTMARK_CLI#g" "$out"/*
echo "output_snapshot: $(ls "$out" | wc -l) files in $out"
