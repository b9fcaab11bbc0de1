#!/usr/bin/env bash
# Start-up of wattmark-cli against a minimal Qt Core program (bench/minimal_core.cpp): the estimate
# of one project file, as a script calling it once per file pays it, and --version.
#
# Usage: cli_startup.sh [--runs N] [--budget RATIO] WATTMARK_CLI MINIMAL_EXE
#
# Each wattmark-cli command line and the minimal program run alternately, N times each after one
# warm-up run (default N=30; also WATTMARK_CLI_STARTUP_RUNS). The whole-process wall time of every
# run is measured; the medians and the ratios to the minimal program are printed with the budget
# of the estimate (default 1.5; also WATTMARK_CLI_STARTUP_BUDGET). Over budget is reported, not
# failed: the exit status is 1 only when a program could not be run or ended with a non-zero status.
set -u

runs=${WATTMARK_CLI_STARTUP_RUNS:-30}
budget=${WATTMARK_CLI_STARTUP_BUDGET:-1.5}

usage() {
    sed -n '5p' "$0" | sed 's/^# \{0,1\}//'
}

while [[ $# -gt 0 ]]; do
    case "$1" in
        --runs) runs=${2:?--runs needs a number}; shift 2 ;;
        --runs=*) runs=${1#--runs=}; shift ;;
        --budget) budget=${2:?--budget needs a ratio}; shift 2 ;;
        --budget=*) budget=${1#--budget=}; shift ;;
        -h|--help) usage; exit 0 ;;
        -*) echo "cli_startup.sh: unknown option $1" >&2; usage >&2; exit 1 ;;
        *) break ;;
    esac
done
if [[ $# -ne 2 ]]; then
    usage >&2
    exit 1
fi
cli=$1
minimal=$2
bench_program=cli_startup.sh
source "$(dirname "$0")/timing.sh"
check_runs_and_programs "$runs" "$cli" "$minimal"

project=$(cd "$(dirname "$0")/../tests/fixtures" && pwd)/default_fan.QVX
work=$(mktemp -d "${TMPDIR:-/tmp}/wattmark-cli-startup.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work

bench_stderr=$work/stderr

estimate_times=()
version_times=()
minimal_times=()
wall_time_us "$cli" estimate "$project" >/dev/null || exit 1
wall_time_us "$cli" --version >/dev/null || exit 1
wall_time_us "$minimal" >/dev/null || exit 1
for ((i = 0; i < runs; ++i)); do
    t=$(wall_time_us "$cli" estimate "$project") || exit 1
    estimate_times+=("$t")
    t=$(wall_time_us "$minimal") || exit 1
    minimal_times+=("$t")
    t=$(wall_time_us "$cli" --version) || exit 1
    version_times+=("$t")
done

estimate_ms=$(median_ms "${estimate_times[@]}")
version_ms=$(median_ms "${version_times[@]}")
minimal_ms=$(median_ms "${minimal_times[@]}")
echo "Start of wattmark-cli against a minimal Qt Core program ($runs runs each, median):"
echo "  minimal Qt Core program       ${minimal_ms} ms"
awk -v e="$estimate_ms" -v v="$version_ms" -v m="$minimal_ms" -v b="$budget" 'BEGIN {
    if (m <= 0) m = 0.001
    printf "  wattmark-cli --version        %s ms, ratio %.2f\n", v, v / m
    printf "  wattmark-cli estimate ONE.QVX %s ms, ratio %.2f (target: at most %s) ", e, e / m, b
    if (e / m <= b + 0) print "PASS"; else print "OVER BUDGET"
}'
exit 0
