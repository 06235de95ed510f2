# Sourced by the other scripts: installs the Debian packages named, when missing.
need_packages() {
  missing=""
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing="$missing $package"
  done
  [ -z "$missing" ] && return 0
  run_as_root=""
  [ "$(id -u)" -eq 0 ] || run_as_root=sudo
  echo "installing:$missing"
  $run_as_root apt-get update
  # shellcheck disable=SC2086
  $run_as_root apt-get install -y $missing
}

BUILD_PACKAGES="cmake g++ make"
TEST_PACKAGES="$BUILD_PACKAGES libgtest-dev nasm binutils python3 gcc-mingw-w64-i686-win32 binutils-mingw-w64-x86-64 mandoc clang libclang-rt-14-dev gcc-multilib g++-multilib binutils-source"
# Wine runs the win32 programs of tests/e2e; wine32 is an i386 package, so the
# machine needs that architecture first (need_i386 adds it).
WINE_PACKAGES="wine wine32:i386"

# Lets dpkg take i386 packages; the next install then reads the new lists.
need_i386() {
  dpkg --print-foreign-architectures | grep -qx i386 && return 0
  run_as_root=""
  [ "$(id -u)" -eq 0 ] || run_as_root=sudo
  $run_as_root dpkg --add-architecture i386
  $run_as_root apt-get update
}
