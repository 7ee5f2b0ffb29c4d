# Shared by the scripts: installs what is missing, configures and builds. Progress goes to standard error.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
desk=${QUILLBOOK_DESK:-ON}

build_packages=(g++ cmake ninja-build ccache mold libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev
  libcminpack-dev)
desk_packages=(qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev fonts-dejavu-core)

say() { echo "== $*" >&2; }

install_missing() {
  local package missing=() as_root=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *'ok installed' ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  ((EUID == 0)) || as_root=(sudo)
  say "Installing ${missing[*]}"
  "${as_root[@]}" apt-get update -qq >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build test|release [TARGET...] builds in build/test or build/release.
build() {
  local flavour=$1 options=(-DQUILLBOOK_DESK="$desk")
  shift
  install_missing "${build_packages[@]}"
  [[ $desk == OFF ]] || install_missing "${desk_packages[@]}"
  case $flavour in
    test) options+=(-DCMAKE_BUILD_TYPE=Debug -DQUILLBOOK_SANITIZERS="${QUILLBOOK_SANITIZERS-address,undefined}") ;;
    release) options+=(-DCMAKE_BUILD_TYPE=Release) ;;
  esac
  say "Building in build/$flavour"
  cmake -S "$root" -B "$root/build/$flavour" -G Ninja --log-level=WARNING "${options[@]}" >&2
  cmake --build "$root/build/$flavour" ${1:+--target "$@"} >&2
}
