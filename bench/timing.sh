# Whole-process timing for the benchmark scripts; sourced by them, not run.
#   bench_program   the script's name, for its messages
#   bench_stderr    a file that keeps the standard error of the last timed command

# Prints the wall time of one command line in microseconds (bash's clock: no extra process), its
# standard output thrown away. A command that ends with a non-zero status is reported on stderr
# with what it wrote there, and the function returns 1.
wall_time_us() {
    local start end status=0
    start=${EPOCHREALTIME/[.,]/}
    "$@" >/dev/null 2>"$bench_stderr" || status=$?
    end=${EPOCHREALTIME/[.,]/}
    if [[ $status -ne 0 ]]; then
        echo "$bench_program: $* ended with status $status" >&2
        [[ $status -eq 124 ]] && echo "$bench_program: (stopped by its time limit)" >&2
        sed 's/^/    /' "$bench_stderr" >&2
        return 1
    fi
    echo $((end - start))
}

# The median of whole numbers of microseconds, in microseconds.
median_us() {
    printf '%s\n' "$@" | sort -n | awk '
        { v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The same in milliseconds with one decimal.
median_ms() {
    awk -v us="$(median_us "$@")" 'BEGIN { printf "%.1f", us / 1000 }'
}

# Exits with a message unless the number of runs is a positive whole number and every program
# given is an executable file.
check_runs_and_programs() {
    local runs=$1 exe
    shift
    if ! [[ $runs =~ ^[1-9][0-9]*$ ]]; then
        echo "$bench_program: the number of runs must be a positive whole number, not \"$runs\"" >&2
        exit 1
    fi
    for exe in "$@"; do
        if [[ ! -x $exe ]]; then
            echo "$bench_program: $exe is not an executable file" >&2
            exit 1
        fi
    done
}
