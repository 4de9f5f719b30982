#!/usr/bin/env bash
# Installs the Debian packages the project builds, tests and runs with.
# Only what is missing is installed; the package lists are refreshed first
# when something has to be fetched.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang libclang-rt-14-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libsdl2-dev libsdl2-mixer-dev libstb-dev zlib1g-dev timgm6mb-soundfont
  # only for the measuring tool gravlin-startup
  libxcb1-dev
  xvfb xauth xdotool imagemagick sox
  desktop-file-utils appstream dpkg-dev shared-mime-info libxml2-utils groff-base
)

# scripts/build-deb adds what building and checking the Debian package needs;
# ./test does not need it.
if [ "${1:-}" = "--packaging" ]; then
  packages=(debhelper lintian fakeroot autopkgtest)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${missing[@]}"
fi
