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

bench_program=cli_report.sh
bench_stderr=$work/stderr
source "$here/timing.sh"
check_runs_and_programs "$runs" "$cli" ${floor:+"$floor"}

# Warm-up: loads the programs and their libraries into the page cache; not counted.
wall_time_us "$cli" --version >/dev/null
wall_time_us "$cli" report "$project" -o "$work/report.pdf" >/dev/null
if [ -n "$floor" ]; then wall_time_us "$floor" "$work/floor.pdf" >/dev/null; fi
version_times=()
report_times=()
floor_times=()
for ((i = 0; i < runs; i++)); do
    version_times+=("$(wall_time_us "$cli" --version)")
    report_times+=("$(wall_time_us "$cli" report "$project" -o "$work/report.pdf")")
    if [ -n "$floor" ]; then floor_times+=("$(wall_time_us "$floor" "$work/floor.pdf")"); fi
done
version=$(median_us "${version_times[@]}")
report=$(median_us "${report_times[@]}")
best=$(printf '%s\n' "${report_times[@]}" | sort -n | head -1)
pages=$(pdfinfo "$work/report.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }' || true)
echo "report of a project file to a PDF (${pages:-?} pages): wattmark-cli $((best / 1000)) ms, best of $runs (target 165 ms)"
awk -v r="$report" -v v="$version" 'BEGIN {
    printf "report to PDF against --version: median %.1f ms against %.1f ms, ratio %.2f (target at most 2)\n",
           r / 1000, v / 1000, r / v }'
if [ -n "$floor" ]; then
    least=$(median_us "${floor_times[@]}")
    awk -v f="$least" -v v="$version" -v r="$report" 'BEGIN {
        printf "smallest Qt GUI program that writes a one-line PDF: median %.1f ms, ratio %.2f against --version,", f / 1000, f / v
        printf " the report %.2f times it\n", r / f }'
fi
for paper in a4 letter; do
    "$cli" report "$project" -o "$work/$paper.pdf" --paper "$paper" >/dev/null
    bytes=$(stat -c %s "$work/$paper.pdf")
    awk -v b="$bytes" -v p="$paper" 'BEGIN { printf "report PDF on %s: %.1f KB (target under 100 KB)\n", p, b / 1024 }'
done
