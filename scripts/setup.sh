#!/usr/bin/env bash
# Installs what the build, the program and the tests need, from Debian's packages only; with
# `package`, `screenshots` or `mutants`, also what that make target needs.
# Idempotent: packages already present are not touched, and apt-get is not called at all
# when nothing is missing.
set -euo pipefail

packages=(
  g++ make cmake
  clang libclang-rt-14-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools libgl-dev
  libgtest-dev
  fonts-noto-cjk fontconfig
  # the icons drawn as SVG, rendered to PNG at build time
  librsvg2-bin
  # the package test: CPack's dependency search, and the desktop and software-centre checks
  dpkg-dev file desktop-file-utils appstream
  # the page's tests: Debian's Chromium driven through WebDriver, from Debian's Python
  chromium chromium-driver python3 python3-selenium
  # the page: the game compiled to WebAssembly by Debian's emscripten
  emscripten
)
for extra in "$@"; do
  case "$extra" in
    package) packages+=(lintian) ;;
    screenshots) packages+=(xvfb xauth xdotool imagemagick) ;;
    mutants) packages+=(python3) ;;
    *) echo "setup.sh: unknown group $extra (known: package, screenshots, mutants)" >&2; exit 2 ;;
  esac
done

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
