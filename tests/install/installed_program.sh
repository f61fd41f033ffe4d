#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary prefix, which is
# then read-only (a read-only bind mount in a user and mount namespace of its
# own where the system allows one, else its write permissions taken away),
# and from there: the headless example, an /A2 job, the window start under
# Xvfb, and a project file opened through xdg-open with the installed
# desktop entry and project file type. The prefix must be the same file by
# file afterwards: the program writes only into the user's XDG folders.
# Under strace a start without a project, the headless example, the /A2 job
# and a window start on the offscreen platform may not even try to make,
# write, rename or remove anything below the prefix (on the read-only prefix
# such a try fails unseen). Every file of the build's program folder is
# installed, and the installed example's PDF holds the same pictures as the
# build tree's. The manual page reads through man, and its example job is
# the /A2 job.
#
# installed_program.sh <build folder> <scratch folder>
set -euo pipefail
build=$1
scratch=$2
if [ "${VX_INSTALLED_INNER:-}" != 1 ]; then
  rm -rf "$scratch"
  mkdir -p "$scratch"
  cmake --install "$build" --prefix "$scratch/prefix" > "$scratch/install.log"
  # Desktop integration files as the desktop tools read them.
  desktop-file-validate "$scratch/prefix/share/applications/vorbex.desktop"
  appstreamcli validate --no-net --pedantic "$scratch/prefix/share/metainfo/de.tolm.vorbex.metainfo.xml" > /dev/null
  for f in bin/vorbex lib/vorbex/vx_qt_ui.so share/vorbex/Beispielprojekt.vbq share/vorbex/vbx_LNG.TX\$ \
           share/icons/hicolor/scalable/apps/vorbex.svg share/mime/packages/vorbex.xml \
           share/man/man1/vorbex.1.gz share/doc/vorbex/copyright share/doc/vorbex/changelog.gz \
           share/doc/vorbex/jobs.md; do
    [ -f "$scratch/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
  done
  # Every data file the build puts into its program folder is installed: the
  # program folder less the program, its modules and the plugin links.
  (cd "$build/prog" && find . -type f ! -name vorbex ! -name '*.so' ! -path './qt-print-plugins/*' | sort) \
    > "$scratch/built.txt"
  (cd "$scratch/prefix/share/vorbex" && find . -type f | sort) > "$scratch/installed.txt"
  missing=$(comm -23 "$scratch/built.txt" "$scratch/installed.txt")
  [ -z "$missing" ] || { echo "built but not installed: $missing"; exit 1; }
  # The plugin links hold from the installed place, and are relative.
  for l in platforms/libqoffscreen.so imageformats/libqjpeg.so; do
    link=$scratch/prefix/lib/vorbex/qt-print-plugins/$l
    [ -f "$link" ] || { echo "plugin link does not resolve: $l"; exit 1; }
    case "$(readlink "$link")" in /*) echo "absolute plugin link: $l"; exit 1;; esac
  done
  # The pictures of the build tree's printout of the example, as reference.
  mkdir -p "$scratch/tree-home" "$scratch/tree-run"
  cp "$build/prog/Beispielprojekt.vbq" "$scratch/tree-run/"
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u VX_PROGRAM_DIR -u VX_REGISTRY_FILE -u XDG_CONFIG_HOME \
      -u XDG_DATA_HOME -u XDG_STATE_HOME HOME="$scratch/tree-home" LANG=C.UTF-8 \
      "$build/prog/vorbex" "$scratch/tree-run/Beispielprojekt.vbq" > "$scratch/tree-run.txt" 2>&1 \
    || { echo "build tree's headless run: $(cat "$scratch/tree-run.txt")"; exit 1; }
  mkdir -p "$scratch/tree-images"
  pdfimages -png "$scratch/tree-run/Beispielprojekt.pdf" "$scratch/tree-images/i"
  (cd "$scratch/prefix" && find . -printf '%p %s %T@ %m\n' | sort) > "$scratch/before.txt"
  if unshare -rm true 2>/dev/null; then
    VX_INSTALLED_INNER=1 VX_INSTALLED_MOUNT=1 unshare -rm "$0" "$@"
  else
    chmod -R a-w "$scratch/prefix"
    VX_INSTALLED_INNER=1 "$0" "$@"
    chmod -R u+w "$scratch/prefix"
  fi
  (cd "$scratch/prefix" && find . -printf '%p %s %T@ %m\n' | sort) > "$scratch/after.txt"
  if [ -z "${VX_INSTALLED_MOUNT:-}" ] && ! unshare -rm true 2>/dev/null; then
    sed -i 's/ [0-9]*$//' "$scratch/before.txt" "$scratch/after.txt"
  fi
  diff "$scratch/before.txt" "$scratch/after.txt" || { echo "the program wrote into its installed folder"; exit 1; }
  # The installed printout draws the same pictures (the print-size picture
  # store installed, not the screen pictures enlarged).
  mkdir -p "$scratch/installed-images"
  pdfimages -png "$scratch/home/.local/share/vorbex/Vorbex User/User_0/Beispielprojekt.pdf" "$scratch/installed-images/i"
  [ -n "$(ls "$scratch/tree-images")" ] || { echo "the build tree's printout holds no pictures"; exit 1; }
  (cd "$scratch/tree-images" && md5sum -- * ) > "$scratch/tree-images.txt"
  (cd "$scratch/installed-images" && md5sum -- * ) > "$scratch/installed-images.txt"
  diff "$scratch/tree-images.txt" "$scratch/installed-images.txt" \
    || { echo "the installed printout's pictures differ from the build tree's"; exit 1; }
  rm -rf "$scratch"
  echo "installed program: OK"
  exit 0
fi

# Inside: the prefix read-only, a home of our own, no display.
prefix=$scratch/prefix
if [ -n "${VX_INSTALLED_MOUNT:-}" ]; then
  mount --bind "$prefix" "$prefix"
  mount -o remount,ro,bind "$prefix"
fi
home=$scratch/home
mkdir -p "$home"
export HOME=$home LANG=C.UTF-8 XDG_RUNTIME_DIR=$scratch/run
# The window starts load the portal index: from a closed port of this
# computer, never from the internet.
export VX_PORTAL_URL=http://127.0.0.1:9/portal
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY VX_PROGRAM_DIR VX_REGISTRY_FILE XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME \
      XDG_DATA_DIRS QT_QPA_PLATFORM
vorbex=$prefix/bin/vorbex
protocol=$home/.local/state/vorbex/vbx_ProtokollBericht.txt
fail() { echo "FAILED: $*"; exit 1; }

# Runs the command under strace; afterwards no file call may have tried to
# make, write, rename or remove anything below the prefix.
traced() {
  local log=$scratch/trace-$((++traces)).txt
  local rc=0
  strace -f -y -qq -e trace=%file -o "$log" "$@" || rc=$?
  untouched "$log" "$*"
  return $rc
}
traces=0
untouched() {
  local hits
  hits=$(grep -F "$prefix/" "$1" | grep -E 'O_WRONLY|O_RDWR|O_CREAT|O_TRUNC|(^|[0-9] )(creat|mkdir|mkdirat|rename|renameat2?|unlink|unlinkat|rmdir|link|linkat|symlink|symlinkat|truncate|utimes|utimensat|futimesat|chmod|fchmodat|chown|lchown|fchownat|mknod|mknodat)\(' || true)
  [ -z "$hits" ] || fail "$2 tried to change the installed folder: $hits"
}

# The help and the manual page.
for h in --help /?; do
  help=$("$vorbex" "$h") || fail "vorbex $h: $help"
  grep -q "^Usage: vorbex" <<< "$help" || fail "vorbex $h prints no synopsis: $help"
  grep -q "/L2" <<< "$help" || fail "the help does not say how to switch to English"
done
manual=$(MANPATH=$prefix/share/man MANWIDTH=100 man -P cat vorbex 2> "$scratch/man.err") || fail "man vorbex: $(cat "$scratch/man.err")"
for heading in SYNOPSIS OPTIONS "RUN MODES" "EXIT STATUS" "JOB FILES" FILES ENVIRONMENT; do
  grep -q "^$heading" <<< "$manual" || fail "the manual page has no $heading"
done

# A start without a project.
traced "$vorbex" > "$scratch/bare.txt" 2>&1 || true

# The headless example: computed and printed, its PDF in the user's folder.
out=$(traced "$vorbex" "$prefix/share/vorbex/Beispielprojekt.vbq") || fail "headless run: $out"
# The frame speaks the program language (German in a new home).
grep -qE "results valid|Ergebnisse gültig" <<< "$out" || fail "headless run computed nothing: $out"
pdf="$home/.local/share/vorbex/Vorbex User/User_0/Beispielprojekt.pdf"
grep -qE "^(Printout|Ausdruck): $(printf %s "$pdf" | sed 's/[][\.*^$]/\\&/g')$" <<< "$out" || fail "headless printout: $out"
[ "$(head -c 5 "$pdf")" = "%PDF-" ] || fail "no PDF at $pdf"
# Its text reads back through the fonts' maps from glyph to character, the
# ligatures the font draws (above U+01FF) included.
text=$(pdftotext -layout "$pdf" -) || fail "PDF unreadable: $pdf"
grep -q "Strömungssicherheitskoeﬃzient" <<< "$text" || fail "PDF text does not read back: $text"
grep -q "^Start Programm" "$protocol" || fail "no start protocol in the state folder"

# An /A2 job in the default automation folder of the user's data folder.
common="$home/.local/share/vorbex/Common Automat"
mkdir -p "$common"
cp "$prefix/share/vorbex/Beispielprojekt.vbq" "$common/beispiel.vbq"
# The manual page's example job, and the keys of its example answer.
page=$(zcat "$prefix/share/man/man1/vorbex.1.gz")
sed -n '/^\.\\" job begin$/,/^\.\\" job end$/p' <<< "$page" | grep -v '^\.' > "$common/vbx_autoimp1.tmp"
grep -q "^READ=beispiel.vbq" "$common/vbx_autoimp1.tmp" || fail "no example job in the manual page"
mv "$common/vbx_autoimp1.tmp" "$common/vbx_autoimp1.txt"
traced timeout 120 "$vorbex" /A2 > "$scratch/a2.txt" 2>&1 || fail "/A2: $(cat "$scratch/a2.txt")"
grep -q "^ERG=1" "$common/vbx_autoexp1.txt" || fail "/A2 answer: $(cat "$common/vbx_autoexp1.txt" 2>&1)"
keys=$(sed -n '/^\.\\" answer begin$/,/^\.\\" answer end$/p' <<< "$page" | grep -v '^\.' |
       sed -n 's/^\([A-Z0-9_]*\)=.*/\1/p')
[ -n "$keys" ] || fail "no example answer in the manual page"
for key in $keys; do
  grep -q "^$key=" "$common/vbx_autoexp1.txt" || fail "the manual's answer names $key, the program's answer has none"
done

# Runs the command on a display of its own until the protocol shows the
# start finished; prints the program's command line.
window_start() {
  xvfb-run -a -s "-screen 0 1600x1000x24" sh -c '
    rm -f "$1"; shift 1
    setsid "$@" > /dev/null 2>&1 &
    group=$!
    for i in $(seq 1 600); do
      grep -q "^P_ProgrammStart3 OK" "'"$protocol"'" 2>/dev/null && break
      sleep 0.1
    done
    grep -q "^P_ProgrammStart3 OK" "'"$protocol"'" || { kill -- -$group; echo "no window start"; exit 1; }
    for p in $(ps -o pid= -g $group); do
      [ "$(readlink /proc/$p/exe 2>/dev/null)" = "'"$vorbex"'" ] && tr "\0" " " < /proc/$p/cmdline
    done
    kill -- -$group
  ' sh "$protocol" "$@"
}
line=$(window_start "$vorbex" "$prefix/share/vorbex/Beispielprojekt.vbq") || fail "window start: $line"
[ -n "$line" ] || fail "window start: no program"
echo "window start: $line"

# A window start on the offscreen platform, under strace, until the start
# has finished.
rm -f "$protocol"
QT_QPA_PLATFORM=offscreen strace -f -y -qq -e trace=%file -o "$scratch/trace-window.txt" \
  "$vorbex" "$prefix/share/vorbex/Beispielprojekt.vbq" > /dev/null 2>&1 &
tracer=$!
for i in $(seq 1 600); do
  grep -q "^P_ProgrammStart3 OK" "$protocol" 2>/dev/null && break
  sleep 0.1
done
started=0
grep -q "^P_ProgrammStart3 OK" "$protocol" 2>/dev/null && started=1
kill $(pgrep -P "$tracer") 2>/dev/null || true
wait "$tracer" 2>/dev/null || true
[ "$started" = 1 ] || fail "no offscreen window start"
untouched "$scratch/trace-window.txt" "the offscreen window start"

# A project file opened through xdg-open: the installed project file type
# and desktop entry in a data folder of their own.
# xdg-open and xdg-mime read the database through GIO, as on a GNOME desktop.
export XDG_DATA_HOME=$scratch/xdg XDG_DATA_DIRS=$scratch/xdg-none PATH=$prefix/bin:$PATH XDG_CURRENT_DESKTOP=GNOME
mkdir -p "$XDG_DATA_HOME/mime/packages" "$XDG_DATA_HOME/applications"
cp "$prefix/share/mime/packages/vorbex.xml" "$XDG_DATA_HOME/mime/packages/"
cp "$prefix/share/applications/vorbex.desktop" "$XDG_DATA_HOME/applications/"
# What the package's triggers do on installation.
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"
project=$scratch/Haus.vbq
cp "$prefix/share/vorbex/Beispielprojekt.vbq" "$project"
[ "$(xdg-mime query filetype "$project")" = "application/x-vorbex-project" ] || fail "file type of $project"
[ "$(xdg-mime query default application/x-vorbex-project)" = "vorbex.desktop" ] || fail "default of the type"
line=$(window_start xdg-open "$project") || fail "xdg-open: $line"
grep -qF "/F$project" <<< "$line" || fail "xdg-open started: $line"
echo "xdg-open started: $line"
