#!/usr/bin/env bash
# `wattmark-cli report` from a project file to a PDF, the whole process, against `wattmark-cli
# --version` in the same run (target: at most 2 times), with the best report time (target: under
# 165 ms) and the size of the two-page PDF with its graphs on A4 and on Letter (target: under
# 100 KB). Given the smallest Qt GUI program that writes a PDF (bench/minimal_gui_pdf.cpp), it is
# timed in the same run as well: the floor of any process that draws a report, against --version
# and against the report.
# The programs run alternately, N times each after one warm-up run, and their medians are compared.
#   bench/cli_report.sh [--runs N] WATTMARK_CLI [MINIMAL_GUI_PDF]
set -euo pipefail

runs=15
if [ "${1:-}" = "--runs" ]; then runs=$2; shift 2; fi
cli=$(realpath "$1")
floor=${2:+$(realpath "$2")}
here=$(cd "$(dirname "$0")" && pwd)
project="$here/../tests/fixtures/default_fan.QVX"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An empty configuration folder: the report settings are the defaults, and nothing of the user's is read.
export XDG_CONFIG_HOME="$work/config"
# A private runtime folder where the session has none, so Qt does not note its own default on stderr.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    mkdir -m 700 "$work/runtime"
    export XDG_RUNTIME_DIR="$work/runtime"
fi

# The wall time of one command line in microseconds (bash's clock: no extra process).
time_one() {
    local start end
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null
    end=${EPOCHREALTIME/[.,]/}
    echo $((end - start))
}

median() {
    sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

"$cli" --version >/dev/null
"$cli" report "$project" -o "$work/report.pdf" >/dev/null
[ -n "$floor" ] && "$floor" "$work/floor.pdf"
: >"$work/version.times"
: >"$work/report.times"
: >"$work/floor.times"
for ((i = 0; i < runs; i++)); do
    time_one "$cli" --version >>"$work/version.times"
    time_one "$cli" report "$project" -o "$work/report.pdf" >>"$work/report.times"
    [ -n "$floor" ] && time_one "$floor" "$work/floor.pdf" >>"$work/floor.times"
done
version=$(median <"$work/version.times")
report=$(median <"$work/report.times")
best=$(sort -n "$work/report.times" | head -1)
pages=$(pdfinfo "$work/report.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }' || true)
echo "report of a project file to a PDF (${pages:-?} pages): wattmark-cli $((best / 1000)) ms, best of $runs (target 165 ms)"
awk -v r="$report" -v v="$version" 'BEGIN {
    printf "report to PDF against --version: median %.1f ms against %.1f ms, ratio %.2f (target at most 2)\n",
           r / 1000, v / 1000, r / v }'
if [ -n "$floor" ]; then
    least=$(median <"$work/floor.times")
    awk -v f="$least" -v v="$version" -v r="$report" 'BEGIN {
        printf "smallest Qt GUI program that writes a one-line PDF: median %.1f ms, ratio %.2f against --version,", f / 1000, f / v
        printf " the report %.2f times it\n", r / f }'
fi
for paper in a4 letter; do
    "$cli" report "$project" -o "$work/$paper.pdf" --paper "$paper" >/dev/null
    bytes=$(stat -c %s "$work/$paper.pdf")
    awk -v b="$bytes" -v p="$paper" 'BEGIN { printf "report PDF on %s: %.1f KB (target under 100 KB)\n", p, b / 1024 }'
done
