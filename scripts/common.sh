# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

K5_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build needs. A package counts as present only in state "ii":
# "dpkg -s" also succeeds for packages removed but not purged.
K5_PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config libsqlite3-dev
             libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev qt6-base-dev qt6-svg-dev qt6-serialport-dev libgl-dev
             qt6-tools-dev qt6-l10n-tools # the translations: lupdate, lrelease and their CMake functions
             qt6-translations-l10n # Qt's own texts (standard buttons, the file dialog) in the users' languages
             librsvg2-bin  # the icon's PNG renderings
             cmark-gfm # the manual's pages made into the HTML the desktop program shows
             help2man # the manual pages, made from the programs' own --help
             dpkg-dev file # the Debian package: dpkg-shlibdeps finds its dependencies
             desktop-file-utils appstream lintian man-db # the install's checkers, run by the tests
             bash-completion # the shells' completion, completed by the tests as a shell completes it
             devscripts # hardening-check of the packaged programs
             shared-mime-info gtk-update-icon-cache # the desktop caches a per-user install refreshes
             xvfb xauth x11-utils xdotool # a virtual X server in which the tests read the window's class
             openbox # a window manager on it, which activates the windows as a desktop does
             weston qt6-wayland # a headless Wayland compositor in which the window test programs a sonde
             dbus-daemon at-spi2-core python3-pyatspi # the screen reader's test: a D-Bus session, the accessibility bus, its client
             orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng # the test that listens: the screen reader, its speech
             locales # the sources from which the tests compile a comma-decimal locale with localedef
             poppler-utils # pdftotext and pdftoppm: the flight sheet's PDF read back and pictured
             libpq-dev # the station network's client library
             postgresql-15 openssl) # the station network's tests: a throwaway server with TLS, its CA and certificate
# scripts/test --drivers: the USB adapter lab, a QEMU guest on Debian's kernel (its ftdi_sio and 8250
# drivers) with a static busybox in its initramfs, cpio to pack that, the lab's driver script, and udev
# for the by-id names in the guest
K5_DRIVER_LAB_PACKAGES=(qemu-system-x86 linux-image-amd64 busybox-static cpio kmod python3 udev)
# scripts/screenshot: the virtual X server's camera
K5_DISPLAY_PACKAGES=(imagemagick)
# The Windows build (scripts/test --windows, scripts/package --windows): the mingw-w64 cross compiler,
# Wine to run what it builds, GoogleTest's sources, NSIS and zip for the installer and the archive, the
# icon's renderings for its .ico, and make and tclsh, which join SQLite's sources into its amalgamation
K5_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 googletest nsis zip librsvg2-bin imagemagick
                     make tcl poppler-utils # poppler-utils: the flight sheet written under Wine, read back
                     unzip) # the zip unpacked as a portable copy

k5_install_packages() {
  # Each package once: dpkg-query answers once for a package named twice by two lists.
  local wanted present
  mapfile -t wanted < <(printf '%s\n' "$@" | sort -u)
  present=$(dpkg-query -W -f='${db:Status-Abbrev}\n' "${wanted[@]}" 2>/dev/null | grep -c '^ii' || true)
  if [ "$present" -ne "${#wanted[@]}" ]; then
    echo "Installing missing packages: ${wanted[*]}" >&2
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    $sudo apt-get update -q && \
      DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${wanted[@]}"
  fi
}

# k5_build BUILD_DIR TARGET [extra cmake arguments...]; TARGET "all" builds everything.
k5_build() {
  local dir=$1 target=$2; shift 2
  cmake -S "$K5_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null &&
    cmake --build "$dir" --target "$target"
}

# k5_debian_source PACKAGE: Debian's source package PACKAGE unpacked, its patches applied, in the current
# folder. The source list is the caller's own (in ./apt): the machine's apt setup stays as it is.
k5_debian_source() {
  mkdir -p apt/lists/partial
  echo "deb-src http://deb.debian.org/debian bookworm main" >apt/sources.list
  local options=(-o Dir::Etc::SourceList="$PWD/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
                 -o Dir::State::Lists="$PWD/apt/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
  apt-get "${options[@]}" update -q
  apt-get "${options[@]}" source "$1"
}

# The SQLite the Windows build compiles in: the amalgamation (sqlite3.c, sqlite3.h), made once from
# Debian's source package sqlite3, whose tarball holds the separate sources and the tool that joins them.
K5_WINDOWS_SQLITE="$K5_ROOT/build-windows-sqlite"
k5_windows_sqlite() {
  [ -f "$K5_WINDOWS_SQLITE/sqlite3.c" ] && [ -f "$K5_WINDOWS_SQLITE/sqlite3.h" ] && return 0
  local work="$K5_WINDOWS_SQLITE.work"
  rm -rf "$work" && mkdir -p "$work"
  (cd "$work" && k5_debian_source sqlite3 && mkdir amalgamation && cd amalgamation &&
     ../sqlite3-*/configure >/dev/null && make sqlite3.c >/dev/null) >&2
  mkdir -p "$K5_WINDOWS_SQLITE"
  cp "$work/amalgamation/sqlite3.c" "$work/amalgamation/sqlite3.h" "$K5_WINDOWS_SQLITE/"
  rm -rf "$work"
}

# k5_build_windows BUILD_DIR [extra cmake arguments...]: the Windows programs (and, unless turned off,
# the Windows test suites), cross-built against the Qt for Windows beside the project (../shared/windows/).
k5_build_windows() {
  local dir=$1; shift
  k5_windows_sqlite
  k5_build "$dir" all -DCMAKE_TOOLCHAIN_FILE="$K5_ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DK5_SQLITE_AMALGAMATION="$K5_WINDOWS_SQLITE" "$@"
}
