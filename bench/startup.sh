#!/usr/bin/env bash
# Start-up time of the GUI against a minimal Qt Widgets program.
#
# Usage: startup.sh [--runs N] [--budget RATIO] [--timeout SECONDS] [--wattmark-arg ARG]...
#                   WATTMARK_EXE MINIMAL_EXE
#
# Both programs are started with --quit-when-shown, alternately, N times each after one warm-up
# run of each (default N=15; also WATTMARK_STARTUP_RUNS). The whole-process wall time of every run
# is measured; the medians and the ratio wattmark / minimal are printed with the budget (default
# 1.3; also WATTMARK_STARTUP_BUDGET). Over budget is reported, not failed: the exit status is 1
# only when a program could not be run or ended with a non-zero status.
#
# Without DISPLAY (or WAYLAND_DISPLAY) the programs run on the offscreen platform. XDG_CONFIG_HOME
# points at a temporary folder so the user's settings are never read or written.

set -u

runs=${WATTMARK_STARTUP_RUNS:-15}
budget=${WATTMARK_STARTUP_BUDGET:-1.3}
timeout_seconds=${WATTMARK_STARTUP_TIMEOUT:-60}
wattmark_args=()

usage() {
    sed -n '4,5p' "$0" | sed 's/^# \{0,1\}//'
}

while [[ $# -gt 0 ]]; do
    case "$1" in
        --runs) runs=${2:?--runs needs a number}; shift 2 ;;
        --runs=*) runs=${1#--runs=}; shift ;;
        --budget) budget=${2:?--budget needs a ratio}; shift 2 ;;
        --budget=*) budget=${1#--budget=}; shift ;;
        --timeout) timeout_seconds=${2:?--timeout needs seconds}; shift 2 ;;
        --timeout=*) timeout_seconds=${1#--timeout=}; shift ;;
        --wattmark-arg) wattmark_args+=("${2?--wattmark-arg needs an argument}"); shift 2 ;;
        -h|--help) usage; exit 0 ;;
        --) shift; break ;;
        -*) echo "startup.sh: unknown option $1" >&2; usage >&2; exit 1 ;;
        *) break ;;
    esac
done

if [[ $# -ne 2 ]]; then
    usage >&2
    exit 1
fi
wattmark_exe=$1
minimal_exe=$2

bench_program=startup.sh
source "$(dirname "$0")/timing.sh"
check_runs_and_programs "$runs" "$wattmark_exe" "$minimal_exe"

if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} ]]; then
    export QT_QPA_PLATFORM=offscreen
fi
config_dir=$(mktemp -d "${TMPDIR:-/tmp}/wattmark-startup.XXXXXX") || exit 1
trap 'rm -rf "$config_dir"' EXIT
export XDG_CONFIG_HOME=$config_dir

failed=0

bench_stderr=$config_dir/stderr

# Runs one program with --quit-when-shown, within the time limit, and prints its wall time in
# microseconds.
time_one() {
    wall_time_us timeout "$timeout_seconds" "$@" --quit-when-shown
}

wattmark_times=()
minimal_times=()

# Warm-up: loads both programs and their libraries into the page cache; not counted.
time_one "$wattmark_exe" "${wattmark_args[@]}" >/dev/null || failed=1
time_one "$minimal_exe" >/dev/null || failed=1

if [[ $failed -eq 0 ]]; then
    for ((i = 0; i < runs; ++i)); do
        if t=$(time_one "$wattmark_exe" "${wattmark_args[@]}"); then
            wattmark_times+=("$t")
        else
            failed=1
            break
        fi
        if t=$(time_one "$minimal_exe"); then
            minimal_times+=("$t")
        else
            failed=1
            break
        fi
    done
fi

if [[ $failed -ne 0 ]]; then
    echo "Start-up benchmark: FAILED (a program did not run to the end)" >&2
    exit 1
fi

wattmark_ms=$(median_ms "${wattmark_times[@]}")
minimal_ms=$(median_ms "${minimal_times[@]}")

echo "Start-up to the main window shown (${QT_QPA_PLATFORM:-default} platform, $runs runs each, median):"
echo "  wattmark${wattmark_args[*]:+ ${wattmark_args[*]}}"
echo "    median ${wattmark_ms} ms"
echo "  minimal Qt Widgets program"
echo "    median ${minimal_ms} ms"
awk -v w="$wattmark_ms" -v m="$minimal_ms" -v b="$budget" 'BEGIN {
    r = (m > 0) ? w / m : 0
    printf "  ratio wattmark / minimal: %.2f (target: at most %s) ", r, b
    if (r <= b + 0) print "PASS"; else print "OVER BUDGET"
}'
exit 0
