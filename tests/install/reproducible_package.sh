#!/usr/bin/env bash
# The same sources give the same package wherever and whenever they are
# built: the tree is copied into two folders of different names and depths,
# each copy builds what the package holds and `make package` packs it, and
# the two packages must be equal byte for byte. On a difference the files
# that differ are named.
#
# Two builds of the program take about as long as the whole test suite, so
# this is no test of `ctest`; CI runs it when VX_REPRODUCIBLE=1. The suite
# checks the two halves on its own build (tests/install/package.sh): no
# folder of the build in the shipped programs, and two packings of one build
# equal.
#
# reproducible_package.sh <source folder> <scratch folder> [jobs]
set -euo pipefail
src=$(cd "$1" && pwd)
scratch=$2
jobs=${3:-$(nproc)}
rm -rf "$scratch"
mkdir -p "$scratch"
scratch=$(cd "$scratch" && pwd)
epoch=$(git -C "$src" log -1 --format=%ct 2>/dev/null || date +%s)
cxx=()
if [ -n "${CI:-}" ] && command -v clang++-16 > /dev/null; then cxx=(-DCMAKE_CXX_COMPILER=clang++-16); fi
one() {
  local tree=$1
  mkdir -p "$tree"
  (cd "$src" && git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$tree")
  cmake -S "$tree" -B "$tree/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_DEBUG_INFO=lines \
        -DVX_BENCH=OFF "${cxx[@]}" > "$tree/configure.log"
  # What the package holds: the program, its modules, the data and the
  # documents (the tests are not packed).
  cmake --build "$tree/build" -j "$jobs" --target vorbex_app vx_qt_ui vx_data vx_plain_data vx_pictures \
        vx_picture_pack vx_example_project vx_help_pictures vx_docs > "$tree/build.log"
  if cmake --build "$tree/build" --target help | grep -q "vx_qt_sound"; then
    cmake --build "$tree/build" -j "$jobs" --target vx_qt_sound >> "$tree/build.log"
  fi
  (cd "$tree/build" && SOURCE_DATE_EPOCH=$epoch cpack -G DEB > cpack.log)
}
one "$scratch/a/src"
one "$scratch/second-place/b/vorbex-src"
deb_a=$(ls "$scratch"/a/src/build/vorbex_*.deb)
deb_b=$(ls "$scratch"/second-place/b/vorbex-src/build/vorbex_*.deb)
if cmp -s "$deb_a" "$deb_b"; then
  echo "reproducible package: OK ($(basename "$deb_a"), $(stat -c %s "$deb_a") bytes)"
  rm -rf "$scratch"
  exit 0
fi
echo "the two packages differ:"
for d in a b; do
  mkdir -p "$scratch/x-$d"
  deb=$deb_a; [ "$d" = b ] && deb=$deb_b
  dpkg-deb -R "$deb" "$scratch/x-$d"
done
diff -r "$scratch/x-a" "$scratch/x-b" || true
exit 1
