# Set-up shared by the scripts. Source it from bash; it changes to the project's root.
# shellcheck shell=bash disable=SC2034

set -euo pipefail
cd "$(dirname "$(readlink -f "${BASH_SOURCE[0]}")")/.."

program_packages=(g++ cmake ninja-build qt6-base-dev qt6-qpa-plugins libxcb1-dev fonts-liberation)
test_packages=("${program_packages[@]}" libgtest-dev libgmock-dev
  xvfb openbox xdotool xclip wmctrl x11-utils x11-xserver-utils)

# install_missing PACKAGE...
install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "There is no apt here. What these Debian packages provide must be installed: $*"
    return
  fi

  local package missing=() as_root=()
  for package; do
    if ! dpkg-query --show --showformat='${db:Status-Status}\n' "$package" 2>/dev/null |
      grep -x installed >/dev/null; then
      missing+=("$package")
    fi
  done
  ((${#missing[@]})) || return 0

  echo "Installing the missing packages: ${missing[*]}"
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "There is no sudo here. Install them as root, then try again." >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -qq --no-install-recommends "${missing[@]}"
}

# build FOLDER TARGET [CMAKE OPTION...]
build() {
  cmake -S . -B "$1" -G Ninja --log-level=WARNING "${@:3}" >/dev/null
  cmake --build "$1" --target "$2"
}
