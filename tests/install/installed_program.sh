#!/usr/bin/env bash
# The installed program: `cmake --install` into a temporary prefix, which is
# then read-only (a read-only bind mount in a user and mount namespace of its
# own where the system allows one, else its write permissions taken away),
# and from there: the headless example, an /A2 job, the window start under
# Xvfb, and a project file opened through xdg-open with the installed
# desktop entry and project file type. The prefix must be the same file by
# file afterwards: the program writes only into the user's XDG folders.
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
           share/icons/hicolor/scalable/apps/vorbex.svg share/mime/packages/vorbex.xml; do
    [ -f "$scratch/prefix/$f" ] || { echo "not installed: $f"; exit 1; }
  done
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
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DISPLAY WAYLAND_DISPLAY VX_PROGRAM_DIR VX_REGISTRY_FILE XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME \
      XDG_DATA_DIRS QT_QPA_PLATFORM
vorbex=$prefix/bin/vorbex
protocol=$home/.local/state/vorbex/vbx_ProtokollBericht.txt
fail() { echo "FAILED: $*"; exit 1; }

# The headless example: computed and printed, its PDF in the user's folder.
out=$("$vorbex" "$prefix/share/vorbex/Beispielprojekt.vbq") || fail "headless run: $out"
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
printf '[Project]\nREAD=beispiel.vbq\n[Chimney]\nHeater=1\nTW=130\nQN=20\n' > "$common/vbx_autoimp1.tmp"
mv "$common/vbx_autoimp1.tmp" "$common/vbx_autoimp1.txt"
timeout 120 "$vorbex" /A2 > "$scratch/a2.txt" 2>&1 || fail "/A2: $(cat "$scratch/a2.txt")"
grep -q "^ERG=1" "$common/vbx_autoexp1.txt" || fail "/A2 answer: $(cat "$common/vbx_autoexp1.txt" 2>&1)"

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
