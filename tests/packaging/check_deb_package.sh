#!/usr/bin/env bash
# Makes the Debian package from this build with CPack (gzip instead of xz, for speed) into a
# temporary folder and checks its control data and contents: name, version, architecture, the
# Debian packages it depends on, everything under /usr, no maintainer scripts; and that the
# packaged wattmark-cli, unpacked, draws a chart through its drawing program.
#
#   check_deb_package.sh BUILD_DIR APP_ID PROGRAM_VERSION
set -uo pipefail

build=$1 app_id=$2 version=$3

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! "${WATTMARK_CPACK:-cpack}" --config "$build/CPackConfig.cmake" -B "$out" -D CPACK_DEBIAN_COMPRESSION_TYPE=gzip \
    >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log" >&2
    echo "FAIL: cpack" >&2
    exit 1
fi
architecture=$(dpkg --print-architecture)
deb=$out/wattmark_${version}_${architecture}.deb
if [ ! -f "$deb" ]; then
    echo "FAIL: no $deb; cpack made: $(cd "$out" && ls ./*.deb 2>/dev/null)" >&2
    exit 1
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = wattmark ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), the program is $version"
[ "$(field Architecture)" = "$architecture" ] || fail "Architecture: $(field Architecture)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Installed-Size)" ] || fail "no Installed-Size"

# The names of the packages in a relation field, without versions and alternatives' bars.
names() { field "$1" | tr ',|' '\n\n' | sed 's/(.*)//; s/[[:space:]]//g' | grep -v '^$' | sort -u; }
depends=$(names Depends)
# The Qt libraries the programs link (found by dpkg-shlibdeps), and what no link shows: TIFF
# export, the German texts of Qt's dialogs, the mail hand-over, the report font.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
    qt6-image-formats-plugins qt6-translations-l10n xdg-utils fonts-liberation2; do
    grep -qx "$package" <<<"$depends" || fail "Depends does not name $package: $(field Depends)"
done
grep -qx qt6-wayland <<<"$(names Recommends)" || fail "Recommends does not name qt6-wayland: $(field Recommends)"

# Everything under /usr, the programs and the desktop files among it.
contents=$(dpkg-deb -c "$deb" | awk '{print $NF}')
outside=$(grep -v -e '^\./$' -e '^\./usr/' <<<"$contents")
[ -z "$outside" ] || fail "files outside /usr: $outside"
for path in ./usr/bin/wattmark ./usr/bin/wattmark-cli ./usr/libexec/wattmark/wattmark-cli-draw \
    "./usr/share/applications/$app_id.desktop" \
    "./usr/share/mime/packages/$app_id.xml" "./usr/share/metainfo/$app_id.metainfo.xml" \
    "./usr/share/icons/hicolor/scalable/apps/$app_id.svg" "./usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
    grep -qx -- "$path" <<<"$contents" || fail "the package lacks $path"
done
# Debian's triggers update the MIME, menu and icon caches; the package needs no scripts of its own.
scripts=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v -x -e '' -e control -e md5sums)
[ -z "$scripts" ] || fail "maintainer files in the package: $scripts"

# The packaged wattmark-cli hands chart over to the packaged drawing program beside it.
unpacked=$out/unpacked
project=$(cd "$(dirname "$0")/../fixtures" && pwd)/default_fan.QVX
if ! dpkg-deb -x "$deb" "$unpacked"; then
    fail "the package cannot be unpacked"
elif ! output=$(cd / && env XDG_CONFIG_HOME="$out/config" timeout 120 "$unpacked/usr/bin/wattmark-cli" chart "$project" \
    --size 320x200 -o "$out/chart.png" 2>&1); then
    fail "the packaged wattmark-cli chart failed: $output"
elif ! file -b "$out/chart.png" | grep -q '^PNG image data, 320 x 200'; then
    fail "the packaged wattmark-cli chart wrote no 320 x 200 PNG: $(file -b "$out/chart.png" 2>&1)"
fi

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) of the Debian package failed" >&2
    exit 1
fi
echo "the package $(basename "$deb") is as it should be"
