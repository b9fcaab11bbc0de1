#!/usr/bin/env bash
# The peak memory (maximum resident set) of `wattmark-cli estimate` and `wattmark-cli site` on one
# project file of 32 MB and one of 200 MB, each a fan project whose parameter section is nothing
# but lines the reader cannot read: every one of them is a question, answered OK. The reader goes
# through the file in chunks and keeps nothing per line, so the peak should stay the same for both
# sizes; it is reported, not judged.
#   bench/project_memory.sh [--sizes "32 200"] WATTMARK_CLI
set -euo pipefail

sizes="32 200"
if [ "${1:-}" = "--sizes" ]; then sizes=$2; shift 2; fi
cli=$(realpath "$1")
if [ ! -x /usr/bin/time ]; then
    echo "project_memory.sh: /usr/bin/time is needed (Debian package time)" >&2
    exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A complete fan project of about `megabytes` MB: its sections and the lines of its inputs, with
# bad parameter lines of 17 bytes before them.
make_project() {
    local megabytes=$1 path=$2 tag
    {
        printf '[APPLICATION]\r\nFAN\r\n[POWER]\r\nKW\r\n[CURRENCY MODE]\r\n0\r\n[DATA ENERGY SAVER]\r\n'
        { yes $'P0x5=A1-05=150;\r' || true; } | head -n $((megabytes * 1024 * 1024 / 17))
        for tag in 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15 16 17 18 19; do
            printf 'P0%s=A1-%s=1;\r\n' "$tag" "$tag"
        done
        printf '[INFO]\r\n'
    } >"$path"
}

# The maximum resident set of a command line in MB; its output and status do not matter here (a
# file of bad lines is refused or estimated with messages).
peak_mb() {
    /usr/bin/time -f '%M' -o "$work/peak" "$@" >/dev/null 2>&1 || true
    tail -n 1 "$work/peak" | awk '{ printf "%.1f", $1 / 1024 }'
}

for size in $sizes; do
    make_project "$size" "$work/bad_$size.QVX"
    estimate=$(peak_mb "$cli" estimate "$work/bad_$size.QVX")
    site=$(peak_mb "$cli" site "$work/bad_$size.QVX")
    echo "project file of $size MB of bad lines: peak memory estimate ${estimate} MB, site ${site} MB"
    rm -f "$work/bad_$size.QVX"
done
