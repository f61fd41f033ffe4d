#!/usr/bin/env bash
# The Debian package of the build: packed twice, a few seconds apart, with
# one SOURCE_DATE_EPOCH, it is the same byte for byte; the programs it ships
# (and the program of the build tree, with its line tables) name no folder
# of the source or build tree; and it holds no maintainer script, since no
# library is installed for others (its modules lie in the program's own
# folder). tests/install/reproducible_package.sh builds it in two folders.
#
# package.sh <source folder> <build folder> <scratch folder>
set -euo pipefail
src=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
scratch=$3
rm -rf "$scratch"
mkdir -p "$scratch"
fail() { echo "FAILED: $*"; exit 1; }

pack() {
  (cd "$build" && SOURCE_DATE_EPOCH=1765800000 cpack -G DEB -B "$scratch/$1" > "$scratch/$1.log" 2>&1) \
    || fail "cpack: $(cat "$scratch/$1.log")"
  ls "$scratch/$1"/vorbex_*.deb
}
first=$(pack one)
sleep 1.1
second=$(pack two)
cmp "$first" "$second" || fail "two packings of one build differ"

mkdir -p "$scratch/tree" "$scratch/control"
dpkg-deb -x "$first" "$scratch/tree"
dpkg-deb -e "$first" "$scratch/control"
scripts=$(cd "$scratch/control" && ls | grep -E '^(preinst|postinst|prerm|postrm)$' || true)
[ -z "$scripts" ] || fail "maintainer scripts in the package: $scripts"
grep -q '^Depends: .*libc6' "$scratch/control/control" || fail "no library dependencies: $(cat "$scratch/control/control")"

# No folder of the build in what is shipped, nor in the build's program.
for f in "$scratch"/tree/usr/bin/vorbex "$scratch"/tree/usr/lib/vorbex/*.so "$build/prog/vorbex" "$build"/prog/*.so; do
  for folder in "$src" "$build"; do
    n=$(grep -c -a -F "$folder" "$f" || true)
    [ "$n" = 0 ] || fail "$f names $folder ($n times): $(strings "$f" | grep -F "$folder" | head -3)"
  done
done
rm -rf "$scratch"
echo "package: OK"
