#!/usr/bin/env bash
# Installs what the build, the program and the tests need, from Debian's packages only; with
# `package`, `screenshots` or `mutants`, also what that make target needs.
# Idempotent: packages already present are not touched, and apt-get is not called at all
# when nothing is missing; npm ci runs only where a folder's packages (the Firefox tests' client,
# the page's editor and Python) are missing or behind its lock file.
set -euo pipefail

packages=(
  g++ make cmake
  clang libclang-rt-14-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n qt6-l10n-tools libgl-dev
  libgtest-dev
  fonts-noto-cjk fontconfig
  # Kestrom runs a pupil's own program (写程序) in Debian's python3
  python3
  # the icons drawn as SVG, rendered to PNG at build time
  librsvg2-bin
  # the package test: CPack's dependency search, and the desktop and software-centre checks
  dpkg-dev file desktop-file-utils appstream
  # the page's tests: Debian's Chromium driven through WebDriver, from Debian's Python; Firefox
  # ESR (driven over WebDriver BiDi by puppeteer-core under node); WebKit's MiniBrowser with its
  # WebDriver, under a virtual X display whose mouse xdotool moves
  chromium chromium-driver python3 python3-selenium
  # the screenshots the page's tests read, decoded in C
  python3-pil
  firefox-esr webkit2gtk-driver xvfb xauth xdotool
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

# node and npm for puppeteer-core: Debian's, unless the machine has its own already.
if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  packages+=(nodejs npm)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  # Another process may hold apt's lock on a shared machine: wait for it.
  for try in 1 2 3 4 5 6 7 8 9 10; do
    $sudo apt-get update -q && $sudo apt-get -o DPkg::Lock::Timeout=300 install -y -q \
      --no-install-recommends "${missing[@]}" && break
    [ "$try" -eq 10 ] && exit 1
    sleep 30
  done
fi

# Installs a folder's npm packages exactly as its lock file pins them, from the npm registry,
# unless they are there already and no older than the lock file.
npm_ci() {
  local folder="$1" what="$2"
  if [ ! -f "$folder/node_modules/.package-lock.json" ] ||
     [ "$folder/package-lock.json" -nt "$folder/node_modules/.package-lock.json" ]; then
    echo "Installing $what (npm ci in ${folder#"$root"/})"
    (cd "$folder" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
  fi
}
root="$(cd "$(dirname "$0")/.." && pwd)"
# puppeteer-core for the Firefox tests; it downloads no browser (the tests use Debian's Firefox
# ESR).
npm_ci "$root/tests/web/firefox" "puppeteer-core for the Firefox tests"
# What the page carries for pupils' programs: CodeMirror and esbuild, which bundles it at build
# time, and MicroPython's WebAssembly port.
npm_ci "$root/web/bundled" "the page's code editor and Python"
