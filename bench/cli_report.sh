#!/usr/bin/env bash
# Times `wattmark-cli report` from a project file to a PDF, the whole process, best of 15 runs.
# Target: under 165 ms.
#   bench/cli_report.sh [--runs N] WATTMARK_CLI
set -euo pipefail

runs=15
if [ "${1:-}" = "--runs" ]; then runs=$2; shift 2; fi
cli=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# An empty configuration folder: the report settings are the defaults, and nothing of the user's is read.
export XDG_CONFIG_HOME="$work/config"

best=999999
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$cli" report "$here/../tests/fixtures/default_fan.QVX" -o "$work/report.pdf" >/dev/null
    end=$(date +%s%N)
    ms=$(((end - start) / 1000000))
    ((ms < best)) && best=$ms
done
pages=$(pdfinfo "$work/report.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }' || true)
echo "report of a project file to a PDF (${pages:-?} pages): wattmark-cli ${best} ms, best of $runs (target 165 ms)"
