#!/usr/bin/env bash
# The Windows command line, run under Wine, against the Linux one built from the same sources:
# the same figures to the cent (`estimate --json`, German and English), the same site overview,
# the report in all seven formats, the same text in the report's PDF, the number separators of
# the system locale, and the user's setup read from the registry as the Linux program reads it
# from its file, by estimate (its sensitivity too), report and site (JSON, PDF text, workbook).
#
#   same_as_linux.sh LINUX_CLI WINDOWS_CLI WINE_RUN FIXTURES
set -euo pipefail

linux_cli=$1
windows_cli=$2
wine_run=$3
fixtures=$4

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Both with an empty program setup: the Linux one in its own configuration folder, the Windows one
# in the registry of a Wine prefix of its own.
export XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_CONFIG_HOME"
export WINEPREFIX=$work/prefix
WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot --init >/dev/null 2>&1
wineserver --wait
trap 'wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The Windows console writes CRLF; the texts are otherwise compared byte for byte.
run_windows() {
    "$wine_run" "$windows_cli" "$@" | tr -d '\r'
}

projects=(default_fan.QVX pump_static_head.QVX pump_two_custom_curves.QVX fan_zero_curve_value.QVX
    site/cooling_water_pump.QVX site/exhaust_fan.QVX site/return_fan_duty_99.QVX site/supply_fan.QVX)

for language in de en; do
    for project in "${projects[@]}"; do
        name=$(basename "$project" .QVX)
        # A project that cannot be estimated gives the same messages and exit code.
        { "$linux_cli" estimate --json --language "$language" "$fixtures/$project" 2>&1 && echo "exit 0" \
            || echo "exit $?"; } >"$work/$name.$language.linux.json"
        { "$wine_run" "$windows_cli" estimate --json --language "$language" "$fixtures/$project" 2>&1 \
            && echo "exit 0" || echo "exit $?"; } | tr -d '\r' >"$work/$name.$language.windows.json"
        cmp -s "$work/$name.$language.linux.json" "$work/$name.$language.windows.json" \
            || { fail "estimate --json --language $language $project differs:"; \
                 diff "$work/$name.$language.linux.json" "$work/$name.$language.windows.json" | head -20 >&2; }
    done
    "$linux_cli" site --json --language "$language" "$fixtures/site" >"$work/site.$language.linux.json" 2>/dev/null || true
    run_windows site --json --language "$language" "$fixtures/site" >"$work/site.$language.windows.json" 2>/dev/null || true
    # The file names in the overview are each system's own paths; everything else is the same.
    sed -i 's|"[^"]*[/\\]\([^/\\"]*\.QVX\)"|"\1"|g' "$work/site.$language.linux.json" "$work/site.$language.windows.json"
    cmp -s "$work/site.$language.linux.json" "$work/site.$language.windows.json" \
        || { fail "site --json --language $language differs:"; \
             diff "$work/site.$language.linux.json" "$work/site.$language.windows.json" | head -20 >&2; }
done

# The site overview's Excel workbook: the same cells, number formats and bold as on Linux.
"$linux_cli" site --language en -o "$work/linux.xlsx" "$fixtures/site" >/dev/null 2>&1 || true
"$wine_run" "$windows_cli" site --language en -o "$work/windows.xlsx" "$fixtures/site" >/dev/null 2>&1 || true
cells() {
    /usr/bin/python3 -c '
import sys, openpyxl
sheet = openpyxl.load_workbook(sys.argv[1]).active
for row in sheet.iter_rows():
    for c in row:
        if c.value is not None:
            value = c.value.rsplit("/", 1)[-1].rsplit("\\", 1)[-1] if isinstance(c.value, str) else c.value
            print(c.coordinate, repr(value), c.number_format, c.font.b)
' "$1"
}
if ! cells "$work/windows.xlsx" >"$work/windows.cells" 2>&1; then
    fail "the Windows program wrote no readable workbook: $(head -3 "$work/windows.cells")"
elif ! cells "$work/linux.xlsx" >"$work/linux.cells" || ! cmp -s "$work/linux.cells" "$work/windows.cells"; then
    fail "the site workbook differs:"
    diff "$work/linux.cells" "$work/windows.cells" | head -20 >&2
fi

# The report: every format written, the PDF's text the same as on Linux.
for format in pdf rtf html gif bmp jpg tif; do
    out=$work/report-windows.$format
    run_windows report "$fixtures/default_fan.QVX" --language en -o "$out" >/dev/null
    written=$(find "$work" -maxdepth 1 -name "report-windows*.$format" | wc -l)
    [ "$written" -ge 1 ] || fail "report to .$format wrote no file"
    find "$work" -maxdepth 1 -name "report-windows*.$format" -size -100c -exec echo "FAIL: {} is nearly empty" \; \
        | grep . >&2 && failures=$((failures + 1))
done
for language in de en; do
    "$linux_cli" report "$fixtures/default_fan.QVX" --language "$language" -o "$work/linux.$language.pdf" >/dev/null
    run_windows report "$fixtures/default_fan.QVX" --language "$language" -o "$work/windows.$language.pdf" >/dev/null
    # The characters in the order the pages draw them. Where a line breaks in a paragraph and how
    # wide a space is follow each system's font engine to the fraction of a point, so blanks and
    # line ends are left out of the comparison.
    pdftotext -raw "$work/linux.$language.pdf" - | tr -d ' \n' >"$work/linux.$language.txt"
    pdftotext -raw "$work/windows.$language.pdf" - | tr -d ' \n' >"$work/windows.$language.txt"
    cmp -s "$work/linux.$language.txt" "$work/windows.$language.txt" \
        || { fail "the report's PDF text differs ($language):"; \
             cmp "$work/linux.$language.txt" "$work/windows.$language.txt" >&2; }
done

# The number separators come from the system locale: Wine gives a Windows program the locale it
# is started under, as Windows gives it the user's regional settings. Under a German and under an
# English locale the Windows summary is the Linux one, in both languages of the texts.
for locale in de_DE.UTF-8 C.UTF-8; do
    for language in de en; do
        LC_ALL=$locale "$linux_cli" estimate --language "$language" "$fixtures/default_fan.QVX" \
            >"$work/locale.linux.$locale.$language.txt" 2>&1 || true
        LC_ALL=$locale run_windows estimate --language "$language" "$fixtures/default_fan.QVX" \
            >"$work/locale.windows.$locale.$language.txt" 2>&1 || true
        cmp -s "$work/locale.linux.$locale.$language.txt" "$work/locale.windows.$locale.$language.txt" \
            || { fail "estimate --language $language under the locale $locale differs:"; \
                 diff "$work/locale.linux.$locale.$language.txt" "$work/locale.windows.$locale.$language.txt" \
                     | head -20 >&2; }
    done
done
grep -q '€ 30\.483$' "$work/locale.windows.de_DE.UTF-8.de.txt" \
    || fail "the Windows summary under a German locale has no German thousands separator"
grep -q '0,111 Years$' "$work/locale.windows.de_DE.UTF-8.en.txt" \
    || fail "the Windows summary in English under a German locale has no German decimal comma"
grep -q '€ 30,483$' "$work/locale.windows.C.UTF-8.de.txt" \
    || fail "the Windows summary under an English locale has no English thousands separator"

# The user's setup: the same values as the Linux setup file and as the values of the Windows
# registry key give the same figures and report, and neither is written.
setup_file=$XDG_CONFIG_HOME/Quenvar/QVE_DE/SETUP
mkdir -p "$(dirname "$setup_file")"
# A service life of 20 years at 0 % and an energy price span of 30 % change every NPV and the
# sensitivity; the company's name heads the site report. A key's blank is "%20" in the file.
printf '%s\n' '[VALUE]' 'CO2FACTOR=0.2' 'CO2SOURCE=Test grid' 'LIFEYEARS=20' 'DISCOUNT=0' 'ESCALATION=-5' \
    '[SENSITIVITY]' 'REPORT=0' 'ENERGY%20PRICE=30' '[USER]' 'PREP=Ben Miller' 'CPINFO=Kessler Antriebstechnik' \
    >"$setup_file"
cp "$setup_file" "$work/setup.before"
setup_key='HKCU\Software\Quenvar\QVE_DE\SETUP'
section=
while IFS= read -r line; do
    case $line in
        \[*\]) section=${line:1:-1} ;;
        *=*) name=${line%%=*}
             name=${name//%20/ }
             WINEDEBUG=-all wine reg add "$setup_key\\$section" /v "$name" /d "${line#*=}" /f >/dev/null 2>&1 \
                 || fail "could not write $name into the registry" ;;
    esac
done <"$setup_file"
registry() {
    WINEDEBUG=-all wine reg query "$setup_key" /s 2>/dev/null | tr -d '\r'
}
registry >"$work/registry.before"
"$linux_cli" estimate --json --language de "$fixtures/default_fan.QVX" >"$work/setup.linux.json" 2>&1 || true
run_windows estimate --json --language de "$fixtures/default_fan.QVX" >"$work/setup.windows.json" 2>&1 || true
grep -q '"Test grid"' "$work/setup.windows.json" || fail "the Windows command line did not read the setup in the registry"
cmp -s "$work/setup.linux.json" "$work/setup.windows.json" \
    || { fail "estimate --json with the user's setup differs:"; \
         diff "$work/setup.linux.json" "$work/setup.windows.json" | head -20 >&2; }
"$linux_cli" report "$fixtures/default_fan.QVX" --language de -o "$work/setup.linux.pdf" >/dev/null 2>&1 || true
run_windows report "$fixtures/default_fan.QVX" --language de -o "$work/setup.windows.pdf" >/dev/null 2>&1 || true
pages=$(pdfinfo "$work/setup.windows.pdf" 2>/dev/null | sed -n 's/^Pages: *//p')
[ "$pages" = 2 ] || fail "the report without the sensitivity page has ${pages:-no} pages on Windows"
pdftotext -raw "$work/setup.linux.pdf" - 2>/dev/null | tr -d ' \n' >"$work/setup.linux.txt"
pdftotext -raw "$work/setup.windows.pdf" - 2>/dev/null | tr -d ' \n' >"$work/setup.windows.txt"
grep -q 'BenMiller' "$work/setup.windows.txt" || fail "the Windows report does not name who prepared it"
cmp -s "$work/setup.linux.txt" "$work/setup.windows.txt" || fail "the report's PDF text with the user's setup differs"
# estimate's sensitivity takes the energy price span of the setup: 70 % and 130 % of the price.
/usr/bin/python3 -c '
import json, sys
estimate = json.load(open(sys.argv[1]))[0]
price = next(row for row in estimate["sensitivity"]["inputs"] if row["input"] == "energy_price")
sys.exit(0 if abs(price["high"] / price["low"] - 1.3 / 0.7) < 1e-9 else 1)
' "$work/setup.windows.json" || fail "the Windows sensitivity does not take the energy price span of the registry"

# The site overview with the same setup (the German key, so in German): the figures (every NPV
# of 20 years at 0 %), the report's text with the company's name, and the workbook.
"$linux_cli" site --json --language de "$fixtures/site" >"$work/setup.site.linux.json" 2>/dev/null || true
run_windows site --json --language de "$fixtures/site" >"$work/setup.site.windows.json" 2>/dev/null || true
sed -i 's|"[^"]*[/\\]\([^/\\"]*\.QVX\)"|"\1"|g' "$work/setup.site.linux.json" "$work/setup.site.windows.json"
cmp -s "$work/setup.site.linux.json" "$work/setup.site.windows.json" \
    || { fail "site --json with the user's setup differs:"; \
         diff "$work/setup.site.linux.json" "$work/setup.site.windows.json" | head -20 >&2; }
cmp -s "$work/setup.site.windows.json" "$work/site.de.windows.json" \
    && fail "the Windows site overview gives the same figures with and without the setup in the registry"
"$linux_cli" site --language de -o "$work/setup.site.linux.pdf" "$fixtures/site" >/dev/null 2>&1 || true
run_windows site --language de -o "$work/setup.site.windows.pdf" "$fixtures/site" >/dev/null 2>&1 || true
# The report's title is the folder, each system's own path.
site_text() {
    pdftotext -raw "$1" - 2>/dev/null | grep -v 'fixtures[/\\]site$' | tr -d ' \n'
}
site_text "$work/setup.site.linux.pdf" >"$work/setup.site.linux.txt"
site_text "$work/setup.site.windows.pdf" >"$work/setup.site.windows.txt"
grep -q 'KesslerAntriebstechnik' "$work/setup.site.windows.txt" \
    || fail "the Windows site report does not have the company texts of the registry"
cmp -s "$work/setup.site.linux.txt" "$work/setup.site.windows.txt" \
    || { fail "the site report's PDF text with the user's setup differs:"; \
         cmp "$work/setup.site.linux.txt" "$work/setup.site.windows.txt" >&2; }
"$linux_cli" site --language de -o "$work/setup.linux.xlsx" "$fixtures/site" >/dev/null 2>&1 || true
run_windows site --language de -o "$work/setup.windows.xlsx" "$fixtures/site" >/dev/null 2>&1 || true
if ! cells "$work/setup.windows.xlsx" >"$work/setup.windows.cells" 2>&1; then
    fail "the Windows program wrote no readable workbook with the user's setup"
elif ! cells "$work/setup.linux.xlsx" >"$work/setup.linux.cells" \
    || ! cmp -s "$work/setup.linux.cells" "$work/setup.windows.cells"; then
    fail "the site workbook with the user's setup differs:"
    diff "$work/setup.linux.cells" "$work/setup.windows.cells" | head -20 >&2
fi

cmp -s "$setup_file" "$work/setup.before" || fail "the Linux command line wrote its setup file"
registry | cmp -s - "$work/registry.before" || fail "the Windows command line wrote into the registry"

if [ "$failures" -ne 0 ]; then
    echo "$failures difference(s) between the Windows and the Linux command line" >&2
    exit 1
fi
echo "the Windows command line gives the Linux one's figures, site overview and report text"
