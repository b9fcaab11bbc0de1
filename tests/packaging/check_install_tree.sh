#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under the prefix /usr and checks the tree: exactly
# the two programs, the drawing program wattmark-cli hands chart and report over to, and the
# desktop files, each where desktops look for it and named by the desktop id; the icon at every
# size; the menu entry, the file type and the AppStream metadata naming one another; and the
# installed programs starting from another folder with a fresh configuration, wattmark-cli without
# the GUI modules and its chart command through the drawing program.
#
#   check_install_tree.sh BUILD_DIR APP_ID PROGRAM_VERSION ICON_SIZE...
set -uo pipefail

build=$1 app_id=$2 version=$3
shift 3
sizes=("$@")

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! DESTDIR=$stage "${WATTMARK_CMAKE:-cmake}" --install "$build" --prefix /usr >"$stage.log" 2>&1; then
    cat "$stage.log" >&2
    rm -f "$stage.log"
    echo "FAIL: cmake --install" >&2
    exit 1
fi
rm -f "$stage.log"
usr=$stage/usr
share=$usr/share

# The whole tree, no more and no less: no test program, static library or build tool slips in.
expected=(
    bin/wattmark
    bin/wattmark-cli
    libexec/wattmark/wattmark-cli-draw
    "share/applications/$app_id.desktop"
    "share/icons/hicolor/scalable/apps/$app_id.svg"
    "share/metainfo/$app_id.metainfo.xml"
    "share/mime/packages/$app_id.xml"
)
for size in "${sizes[@]}"; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
installed=$(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
if [ "$installed" != "$wanted" ]; then
    fail "the installed files differ from the expected ones (< installed, > expected):"
    diff <(echo "$installed") <(echo "$wanted") >&2
fi
if [ -n "$(cd "$stage" && find . -mindepth 1 -maxdepth 1 ! -name usr)" ]; then
    fail "files installed outside the prefix: $(cd "$stage" && find . -mindepth 1 -maxdepth 1 ! -name usr)"
fi

for program in bin/wattmark bin/wattmark-cli libexec/wattmark/wattmark-cli-draw; do
    [ -x "$usr/$program" ] || fail "$program is not executable"
done
# wattmark-cli starts with the core alone; only the drawing program links the GUI modules.
needed=$(readelf -d "$usr/bin/wattmark-cli" 2>&1 | grep NEEDED)
if ! grep -q libQt6Core <<<"$needed"; then
    fail "readelf shows no libraries of bin/wattmark-cli: $needed"
elif grep -q 'libQt6\(Gui\|Widgets\|Svg\|PrintSupport\)' <<<"$needed"; then
    fail "bin/wattmark-cli links a GUI module: $needed"
fi

# Every icon a PNG of its size with an alpha channel (the rounded corners are transparent).
for size in "${sizes[@]}"; do
    picture=$share/icons/hicolor/${size}x${size}/apps/$app_id.png
    [ -f "$picture" ] || continue
    kind=$(file -b "$picture")
    case $kind in
        "PNG image data, $size x $size, 8-bit/color RGBA"*) ;;
        *) fail "icon ${size}x${size}: $kind" ;;
    esac
done
grep -q '<svg' "$share/icons/hicolor/scalable/apps/$app_id.svg" 2>/dev/null || fail "the scalable icon is no SVG"

# The menu entry: starting the installed program with the file, showing the installed icon,
# offering the type the installed MIME package defines.
desktop=$share/applications/$app_id.desktop
desktop_key() { sed -n "s/^$1=//p" "$desktop"; }
if [ -f "$desktop" ]; then
    [ "$(desktop_key Exec)" = "wattmark %f" ] || fail "Exec=$(desktop_key Exec)"
    [ "$(desktop_key Icon)" = "$app_id" ] || fail "Icon=$(desktop_key Icon), the icons are named $app_id"
fi
mime_xml=$share/mime/packages/$app_id.xml
mime_type=$(xmllint --xpath "string(//*[local-name()='mime-type']/@type)" "$mime_xml" 2>/dev/null)
mime_icon=$(xmllint --xpath "string(//*[local-name()='mime-type']/*[local-name()='icon']/@name)" "$mime_xml" 2>/dev/null)
[ "$mime_type" = "application/x-wattmark-project" ] || fail "the MIME package defines '$mime_type'"
[ "$mime_icon" = "$app_id" ] || fail "the project file type shows the icon '$mime_icon'"
[ "$(desktop_key MimeType)" = "$mime_type;" ] || fail "MimeType=$(desktop_key MimeType), the MIME package defines $mime_type"

# The AppStream metadata: this id, this desktop file, the installed programs, this version.
metainfo=$share/metainfo/$app_id.metainfo.xml
meta() { xmllint --xpath "$1" "$metainfo" 2>/dev/null; }
[ "$(meta 'string(/component/id)')" = "$app_id" ] || fail "AppStream id '$(meta 'string(/component/id)')'"
[ "$(meta 'string(/component/launchable[@type="desktop-id"])')" = "$app_id.desktop" ] \
    || fail "AppStream launchable '$(meta 'string(/component/launchable)')'"
binaries=$(meta '/component/provides/binary/text()' | sort | tr '\n' ' ')
[ "$binaries" = "wattmark wattmark-cli " ] || fail "AppStream provides the binaries '$binaries'"
[ "$(meta 'string(/component/provides/mediatype)')" = "$mime_type" ] || fail "AppStream provides another media type"
[ "$(meta 'string(/component/releases/release[1]/@version)')" = "$version" ] \
    || fail "the latest AppStream release is '$(meta 'string(/component/releases/release[1]/@version)')', the program is $version"
# The metadata with the desktop file and icons it names, as software centres read the tree.
appstreamcli validate-tree --no-net "$stage" >"$stage/validate-tree.log" 2>&1 \
    || fail "appstreamcli validate-tree: $(cat "$stage/validate-tree.log")"

# The installed programs, started from / with a fresh configuration folder, far from the build
# folder: their pictures and texts are compiled in.
config=$stage/config
mkdir -p "$config/Quenvar/QVE_DE"
printf '[PRG]\nRS=0\n\n[PROGRAM]\nL6=0\n' >"$config/Quenvar/QVE_DE/SETUP" # no welcome screen
run_installed() { (cd / && env XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=offscreen timeout 120 "$@"); }
shown=$(run_installed "$usr/bin/wattmark-cli" --version 2>&1)
[ "$shown" = "Quenvar Wattmark $version" ] || fail "wattmark-cli --version: $shown"
project=$(cd "$(dirname "$0")/../fixtures" && pwd)/default_fan.QVX
if ! output=$(run_installed "$usr/bin/wattmark-cli" chart "$project" --size 320x200 -o "$stage/chart.png" 2>&1); then
    fail "the installed wattmark-cli chart failed: $output"
elif ! file -b "$stage/chart.png" | grep -q '^PNG image data, 320 x 200'; then
    fail "the installed wattmark-cli chart wrote no 320 x 200 PNG: $(file -b "$stage/chart.png" 2>&1)"
fi
if ! output=$(run_installed "$usr/bin/wattmark" --quit-when-shown 2>&1); then
    fail "the installed wattmark did not start: $output"
fi
grep -q "PROGRAMVERSION=$version" "$config/Quenvar/QVE_DE/SETUP" || fail "the installed wattmark wrote no settings"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the installed tree failed" >&2
    exit 1
fi
echo "the installed tree is complete"
