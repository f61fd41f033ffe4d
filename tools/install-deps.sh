#!/usr/bin/env bash
# Installs the Debian packages the build needs; does nothing when all are present.
# xvfb and xauth give the window test a display (xvfb-run needs xauth, and
# recommends are skipped); fonts-liberation2 holds the metric-compatible
# stand-ins for the fonts the forms name. poppler-utils (pdftotext, pdfinfo)
# reads back the PDF the print test writes; fonts-dejavu-core gives the
# printing tests their pinned fonts. libsodium-dev hashes the passwords of
# the user lists. qt6-multimedia-dev plays the signal sounds and recorded
# speech. qt6-translations-l10n lets the toolkit's own dialogs (file, print)
# speak the program language. lld links the programs (the build falls back to
# the default linker without it). libx11-dev lets the started-program test
# find, close and answer the program's windows. libfontconfig-dev lets the
# program and the window tests ask which fonts stand in for the forms' fonts.
# openbox stands for the desktop's window manager in the window test of a
# page opened with its parent page (the focus a window manager gives).
# qt6-svg-dev draws the program's pictures from their vector sources at build
# time.
# One package a line, so that lists changed side by side merge; the test
# install_deps (tools/check_install_deps.py) fails when the build uses a
# package that this list does not bring.
set -euo pipefail
pkgs=(
  cmake
  ninja-build
  g++
  make
  lld
  libgtest-dev
  libgmock-dev
  libbenchmark-dev
  zlib1g-dev
  libjpeg-dev
  libsqlite3-dev
  libcurl4-openssl-dev
  libsodium-dev
  libssl-dev
  pkg-config
  qt6-base-dev
  qt6-multimedia-dev
  xvfb
  xauth
  openbox
  qt6-translations-l10n
  fonts-liberation2
  poppler-utils
  fonts-dejavu-core
  libx11-dev
  libfontconfig-dev
  qt6-svg-dev
  # The package and the installed program: dpkg-dev (dpkg-shlibdeps) gives
  # the package its dependencies; the desktop tools check and open the
  # installed desktop entry and project file type.
  dpkg-dev
  desktop-file-utils
  appstream
  xdg-utils
  libglib2.0-bin
  shared-mime-info
  # The installed-program test reads the manual page through man and traces
  # the installed program's file calls; CI checks the package with lintian.
  man-db
  strace
  lintian
)
# CI builds with clang: it compiles this code base in about two thirds of
# g++'s time, which keeps a clean CI run on two cores short. The program a
# user builds stays a g++ build.
ci_pkgs=(
  clang-16
)
[ -n "${CI:-}" ] && pkgs+=("${ci_pkgs[@]}")
# One question to dpkg for the whole list: a question per package cost
# about a fifth of a second each, and `make run` and `make package` ask again.
declare -A installed=()
while IFS=$'\t' read -r name status; do
  if [ "$status" = "install ok installed" ]; then installed[$name]=1; fi
done < <(dpkg-query -W -f='${Package}\t${Status}\n' "${pkgs[@]}" 2>/dev/null || true)
missing=()
for p in "${pkgs[@]}"; do
  [ -n "${installed[$p]:-}" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
