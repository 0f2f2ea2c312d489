#!/usr/bin/env bash
# The desktop program for Windows under Wine on a virtual X server, started as a double click on a
# profile starts it: its main window shows with the profile PROFILE open (the profile's name in the
# title), and a picture of it is taken into PICTURE. The profile lies in a folder of Latin and Cyrillic
# letters, which no ANSI code page holds all of.
#   WineWindow.sh WINE_RUN WINESERVER WINEPREFIX NIMBREL_K5_PROGRAMMER_EXE PROFILE PICTURE
set -euo pipefail
export K5_WINE_RUN=$1 K5_WINDOWS_PROGRAMMER=$4 K5_PICTURE=$6
wineserver=$2 profile=$5
export WINEPREFIX=$3
scratch=$(mktemp -d)
mkdir "$scratch/Jürgen Дмитрий"
cp "$profile" "$scratch/Jürgen Дмитрий/"
export K5_PROFILE="Z:$scratch/Jürgen Дмитрий/${profile##*/}" K5_TITLE="${profile##*/} - Nimbrel-K5 Programmer"
# Wine draws every window of a prefix through the desktop process its server started first, on the
# display that process found. A server left from the console programs before has a desktop without any
# display, where this window would never show: the prefix's server is ended before the window starts
# and again after, when the virtual display is gone.
end_wine_server() { "$wineserver" -k 2>/dev/null || true; "$wineserver" -w 2>/dev/null || true; }
end_wine_server
trap 'end_wine_server; rm -rf "$scratch"' EXIT
xvfb-run -a -s "-screen 0 900x760x24" bash -c '
  "$K5_WINE_RUN" "$K5_WINDOWS_PROGRAMMER" "$K5_PROFILE" >/dev/null 2>&1 &
  program=$!
  title=$K5_TITLE
  shown=""
  for _ in $(seq 300); do
    if xwininfo -name "$title" >/dev/null 2>&1; then shown=yes; break; fi
    sleep 0.1
  done
  if [ -z "$shown" ]; then
    echo "FAIL: no window titled \"$title\" within 30 s"; kill "$program" 2>/dev/null; exit 1
  fi
  sleep 1.5
  geometry=$(xwininfo -name "$title" | awk "/Absolute upper-left X/ {x=\$NF} /Absolute upper-left Y/ {y=\$NF}
    /Width:/ {w=\$NF} /Height:/ {h=\$NF} END {print w \"x\" h \"+\" x \"+\" y}")
  import -window root -crop "$geometry" +repage "$K5_PICTURE"
  kill "$program" 2>/dev/null
  wait "$program" 2>/dev/null || true
  echo "ok: the window \"$title\" showed; picture in $K5_PICTURE"
'
