#!/usr/bin/env bash
# The Windows installer under Wine, silent both ways: after `setup.exe /S` the programs, the Start menu
# entry and the .k5p association are there and the installed command line runs with the DLLs installed
# beside it; after `uninstall.exe /S` none of them is left.
#   WineInstaller.sh WINE_RUN WINEPREFIX SETUP_EXE
set -euo pipefail
wine_run=$1 prefix=$2 setup=$3
folder="$prefix/drive_c/Program Files/Nimbrel-K5 Programmer"
entry="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Nimbrel-K5 Programmer.lnk"
failures=0
check() {
  if eval "$2"; then echo "ok: $1"; else echo "FAIL: $1"; failures=$((failures + 1)); fi
}
association() {
  "$wine_run" reg query 'HKCR\.k5p' /ve 2>/dev/null | tr -d '\r' | grep -q 'Veltrona.NimbrelK5Profile'
}

"$wine_run" "$setup" /S
check "installed programs" '[ -f "$folder/nimbrel-k5.exe" ] && [ -f "$folder/nimbrel-k5-programmer.exe" ]'
check "Start menu entry" '[ -f "$entry" ]'
check ".k5p association" association
check "Qt's licence texts" '[ -f "$folder/licenses/Qt/LGPL-3.0.txt" ] && [ -f "$folder/licenses/Qt/qt-sources.txt" ]'
# Only the DLLs installed beside it: no search path into the build.
check "the installed command line runs" \
  '[ "$(K5_WINEPATH= "$wine_run" "$folder/nimbrel-k5.exe" --version | tr -d "\r")" = "nimbrel-k5 $(basename "$setup" | sed "s/^nimbrel-k5-\(.*\)-setup.exe$/\1/")" ]'

# The uninstaller runs from a copy in the temporary folder and returns at once: wait for its end.
"$wine_run" "$folder/uninstall.exe" /S
for _ in $(seq 120); do
  [ -e "$folder" ] || break
  sleep 0.5
done
check "program folder gone" '[ ! -e "$folder" ]'
check "Start menu entry gone" '[ ! -e "$entry" ]'
check ".k5p association gone" '! association'
exit $((failures > 0))
