#!/usr/bin/env bash
# The Windows installer under Wine, silent (/S): it installs the programs, which then run from the
# install folder with nothing but its own DLLs, the example profiles, the users' README, the Start menu
# entry, the .k5p association and Qt's licence texts, in the user's language (German here, French in a
# second install), with libpq and OpenSSL and their licence texts; the zip holds the same files; the
# uninstaller, silent too, leaves none of them.
#   WineInstaller.sh WINE_RUN WINEPREFIX SETUP_EXE PROFILE_TYPE ZIP
set -euo pipefail
wine_run=$1 prefix=$2 setup=$3 profile_type=$4 zip=$5
folder="$prefix/drive_c/Program Files/Nimbrel-K5 Programmer"
entry="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Nimbrel-K5 Programmer.lnk"
failures=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

file_type() { "$wine_run" reg query "HKCR\\$profile_type" /ve 2>/dev/null | tr -d '\r' | grep -o 'REG_SZ.*' || true; }

# The uninstaller copies itself elsewhere and returns at once; its work is done when the folder is gone.
uninstall() {
  "$wine_run" "$folder/uninstall.exe" /S || fail "the uninstaller ended with $?"
  for _ in $(seq 100); do
    [ -e "$folder" ] || break
    sleep 0.2
  done
}

association() { "$wine_run" reg query 'HKCR\.k5p' /ve 2>/dev/null | tr -d '\r' | grep -o "$profile_type" || true; }

# A user who reads French gets the file type's name in French.
LC_ALL=fr_FR.UTF-8 "$wine_run" "$setup" /S || fail "the installer ended with $?"
[[ "$(file_type)" == *"Profil de sonde Nimbrel-K5"* ]] || fail "the file type is not named in French: $(file_type)"
uninstall

LC_ALL=de_DE.UTF-8 "$wine_run" "$setup" /S || fail "the installer ended with $?"
[[ "$(file_type)" == *"Nimbrel-K5-Sondenprofil"* ]] || fail "the file type is not named in German: $(file_type)"
[ -f "$folder/translations/qtbase_de.qm" ] && [ -f "$folder/translations/qtbase_fr.qm" ] ||
  fail "Qt's own catalogues are missing"
[ -f "$entry" ] || fail "no Start menu entry"
[ ! -e "$folder/portable.txt" ] || fail "the installed copy has the portable copy's marker"
[ "$(association)" = "$profile_type" ] || fail ".k5p is not associated with $profile_type"
[ -f "$folder/licenses/Qt/LGPL-3.0.txt" ] && [ -f "$folder/licenses/Qt/qt-sources.txt" ] ||
  fail "Qt's licence texts are missing"
# The station network's client library with OpenSSL, and their licences.
for shipped in libpq.dll libssl-3-x64.dll libcrypto-3-x64.dll licenses/PostgreSQL/postgresql-sources.txt \
               licenses/OpenSSL/Apache-2.0.txt licenses/OpenSSL/openssl-sources.txt; do
  [ -f "$folder/$shipped" ] || fail "$shipped is missing"
done
# The zip is the installed folder, less the uninstaller, and the portable copy's marker beside it.
installed=$(cd "$folder" && find . -type f ! -name uninstall.exe | sed 's|^\./||' | sort)
zipped=$(python3 -c 'import sys, zipfile; print("\n".join(n.split("/", 1)[1] for n in zipfile.ZipFile(sys.argv[1]).namelist() if not n.endswith("/")))' "$zip" | grep -vx portable.txt | sort)
[ "$installed" = "$zipped" ] || fail "the zip and the installation differ: $(diff <(echo "$installed") <(echo "$zipped") | grep '^[<>]')"
# The users' README, in Windows' line ends, with the command run below.
grep -qF 'nimbrel-k5.exe encode --profile examples\radio.k5p'$'\r' "$folder/README.txt" 2>/dev/null ||
  fail "no users' README.txt in Windows' line ends"
# The installed command line finds every DLL it needs in its own folder, and reads an example profile
# as the users' README has it, from the install folder.
encoded=$(cd "$folder" && K5_WINEPATH= "$wine_run" nimbrel-k5.exe encode --profile 'examples\radio.k5p' 2>&1 |
  tr -d '\r') || fail "the installed nimbrel-k5.exe does not encode the example profile: $encoded"
[ $failures -eq 0 ] && echo "ok: installed; the example profile encodes to $(echo "$encoded" | tail -n 1)"

uninstall
[ ! -e "$folder" ] || fail "the install folder is still there"
[ ! -e "$entry" ] || fail "the Start menu entry is still there"
[ -z "$(association)" ] || fail "the .k5p association is still there"
[ $failures -eq 0 ] && echo "ok: uninstalled"

exit $((failures > 0))
