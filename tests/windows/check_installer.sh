#!/usr/bin/env bash
# The installer as a user meets it, in a Wine prefix of its own: a silent install for all users,
# the programs starting from the installed folder with only what the installer put there, the
# project type (a double click on a project, `wine start`, opens it in the program), and an
# uninstaller that leaves nothing of the program behind.
#
#   check_installer.sh SETUP.EXE PROJECT.QVX      (on a display: xvfb-run, as scripts/windows/test runs it)
set -euo pipefail

[ -f "$1" ] || { echo "no installer at $1: scripts/windows/package makes it" >&2; exit 1; }
installer=$(realpath "$1")
project=$(realpath "$2")

work=$(mktemp -d)
export WINEPREFIX=$work/prefix
export WINEDEBUG=-all
# The installed programs must find every DLL and plugin in their own folder.
unset WINEPATH QT_PLUGIN_PATH QT_QPA_PLATFORM
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

WINEDLLOVERRIDES="mscoree,mshtml=" wine wineboot --init >/dev/null 2>&1
wineserver --wait

wine "$installer" /S /AllUsers
wineserver --wait
folder=$(winepath -u 'C:\Program Files\Quenvar\Wattmark' 2>/dev/null)
for file in wattmark.exe wattmark-cli.exe wattmark-cli-draw.exe Uninstall.exe Qt6Core.dll Qt6Widgets.dll \
    Qt6PrintSupport.dll Qt6Svg.dll libstdc++-6.dll libwinpthread-1.dll platforms/qwindows.dll \
    styles/qwindowsvistastyle.dll imageformats/qjpeg.dll translations/qtbase_de.qm; do
    [ -f "$folder/$file" ] || fail "the installer did not install $file"
done
# The license texts of what the folder ships, each one a text that is not empty.
for file in README Qt Qt-SVG Qt-sources giflib libxlsxwriter zlib GCC-runtime MinGW-w64 LGPL-3 GPL-3; do
    [ -s "$folder/licenses/$file.txt" ] || fail "the installer did not install licenses/$file.txt"
done
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$folder/licenses/LGPL-3.txt" 2>/dev/null \
    || fail "licenses/LGPL-3.txt is not the LGPL"
menu_entry=$(winepath -u 'C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Quenvar Wattmark.lnk' 2>/dev/null)
[ -f "$menu_entry" ] || fail "no Start menu entry at $menu_entry"

# The programs start from there: the command line computes, the drawing program writes a picture,
# the window opens the project and closes again.
version=$(wine "$folder/wattmark-cli.exe" --version | tr -d '\r')
[ "$version" = "Quenvar Wattmark 1.01.03" ] || fail "wattmark-cli.exe --version printed '$version'"
wine "$folder/wattmark-cli.exe" estimate --json "$project" | grep -q '"annual_savings"' \
    || fail "wattmark-cli.exe estimate gave no figures"
wine "$folder/wattmark-cli.exe" chart "$project" -o "$work/chart.png" >/dev/null \
    && [ -s "$work/chart.png" ] || fail "wattmark-cli.exe chart wrote no picture"
wine "$folder/wattmark.exe" --quit-when-shown "$project" || fail "wattmark.exe did not start and close"
# The program keeps its setup in the user's part of the registry, a key for each section.
settings_in_registry() {
    wine reg query 'HKCU\Software\Quenvar' /s 2>/dev/null | tr -d '\r' | grep -Eq '\\QVE(_DE)?\\SETUP\\PROGRAM$'
}
settings_in_registry || fail "wattmark.exe wrote no setup into HKCU\\Software\\Quenvar"

# The project type, and a double click on a project whose name is not plain ASCII.
wine reg query 'HKLM\Software\Classes\.QVX' /ve | grep -q 'Quenvar.Wattmark.Project' \
    || fail ".QVX is not the program's file type"
wine reg query 'HKLM\Software\Classes\Quenvar.Wattmark.Project\shell\open\command' /ve \
    | grep -qF 'wattmark.exe" "%1"' || fail "the file type does not open with wattmark.exe"
opened="$work/Lüfter Halle 2.QVX"
cp "$project" "$opened"
wine start /unix "$opened" &
if ! timeout 90 xdotool search --sync --name "Aktives Projekt" >/dev/null 2>&1; then
    fail "wine start on a project did not open it in the program (no window shows an active project)"
    xdotool search --name . getwindowname %@ 2>/dev/null | sed 's/^/  window: /' >&2 || true
fi
wineserver -k || true
wait || true

# The uninstaller: nothing of the program stays; the user's projects do.
uninstaller=$folder/Uninstall.exe
wine "$uninstaller" /AllUsers /S
wineserver --wait
sleep 2
wineserver --wait
[ ! -e "$folder" ] || fail "the program folder is still there: $(find "$folder" | head -5 | tr '\n' ' ')"
[ ! -e "$menu_entry" ] || fail "the Start menu entry is still there"
for key in 'HKLM\Software\Classes\.QVX' 'HKLM\Software\Classes\Quenvar.Wattmark.Project' \
    'HKLM\Software\Quenvar\Wattmark' 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quenvar.Wattmark'; do
    if wine reg query "$key" >/dev/null 2>&1; then
        fail "the registry key $key is still there"
    fi
done
[ -f "$opened" ] || fail "the uninstaller removed the user's project"
settings_in_registry || fail "the uninstaller removed the user's setup"

if [ "$failures" -ne 0 ]; then
    echo "$failures fault(s) in the installer" >&2
    exit 1
fi
echo "the installer installs, the programs start and open projects, the uninstaller removes it all"
