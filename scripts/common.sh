# Shared by scripts/run and scripts/test: install what is missing, then configure and build.
# Sourced, not run.

K5_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Debian packages the build needs. A package counts as present only in state "ii":
# "dpkg -s" also succeeds for packages removed but not purged.
K5_PACKAGES=(cmake ninja-build g++ clang libclang-rt-14-dev pkg-config libsqlite3-dev
             libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev qt6-base-dev qt6-svg-dev qt6-serialport-dev libgl-dev
             librsvg2-bin  # the icon's PNG renderings
             dpkg-dev file # the Debian package: dpkg-shlibdeps finds its dependencies
             desktop-file-utils appstream lintian man-db # the install's checkers, run by the tests
             devscripts # hardening-check of the packaged programs
             shared-mime-info gtk-update-icon-cache # the desktop caches a per-user install refreshes
             xvfb xauth x11-utils xdotool # a virtual X server in which the tests read the window's class
             locales) # the sources from which the tests compile a comma-decimal locale with localedef
# scripts/screenshot: the virtual X server's camera
K5_DISPLAY_PACKAGES=(imagemagick)

k5_install_packages() {
  local wanted=("$@") present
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
