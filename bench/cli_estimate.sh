#!/usr/bin/env bash
# Times `wattmark-cli estimate --json` over many project files against a straightforward Python
# script doing the same work (bench/estimate_reference.py). Target: at least 20 times faster.
# Before the timing, the two agree on the annual cost of every method of the timed projects to the
# cent, so the yardstick does the same work; a difference stops the benchmark.
#   bench/cli_estimate.sh [--files N] WATTMARK_CLI
set -euo pipefail

files=1000
if [ "${1:-}" = "--files" ]; then files=$2; shift 2; fi
cli=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
fixtures="$here/../tests/fixtures"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

sources=("$fixtures/default_fan.QVX" "$fixtures/pump_two_custom_curves.QVX")
for ((i = 0; i < files; i++)); do
    cp "${sources[$((i % 2))]}" "$work/project$i.QVX"
done

best() { # best of five wall-clock runs, in milliseconds
    local best=999999
    for _ in 1 2 3 4 5; do
        local start end
        start=$(date +%s%N)
        "$@" >/dev/null
        end=$(date +%s%N)
        local ms=$(((end - start) / 1000000))
        ((ms < best)) && best=$ms
    done
    echo "$best"
}

cd "$work"
"$cli" estimate --json ./project0.QVX ./project1.QVX >cli.json
python3 "$here/estimate_reference.py" ./project0.QVX ./project1.QVX >reference.json
python3 - cli.json reference.json <<'COMPARE'
import json, sys
cli = {entry["file"]: entry for entry in json.load(open(sys.argv[1]))}
reference = {entry["file"]: entry for entry in json.load(open(sys.argv[2]))}
differences = []
for name, ours in cli.items():
    theirs = dict(reference[name]["cost_ranking"])
    for method in ours["methods"]:
        if method["computable"] and method["id"] in theirs:
            if abs(method["annual_cost"] - theirs[method["id"]]) >= 0.005:
                differences.append(f"{name} {method['id']}: {method['annual_cost']} against {theirs[method['id']]}")
if differences:
    sys.exit("cli_estimate.sh: the reference script computes other costs:\n  " + "\n  ".join(differences))
COMPARE
rm -f cli.json reference.json
cli_ms=$(best "$cli" estimate --json ./*.QVX)
python_ms=$(best python3 "$here/estimate_reference.py" ./*.QVX)
ratio=$(awk -v p="$python_ms" -v c="$cli_ms" 'BEGIN { printf "%.1f", p / (c > 0 ? c : 1) }')
echo "estimate of $files project files: wattmark-cli ${cli_ms} ms, Python ${python_ms} ms: ${ratio} x faster (target 20 x)"
