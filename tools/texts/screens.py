#!/usr/bin/env python3
"""Screenshots of the started program in German and in English.

Starts build/prog/vorbex on a virtual X server of its own (Xvfb through
xvfb-run, which writes its frame buffer into a file), once in the user's
language and once with "/L2" (English), waits until the main window has
settled and saves the screen as build/screens/vorbex_de_0.png and
build/screens/vorbex_en_0.png; with xdotool installed it then confirms with
Return twice and saves _1 and _2. Look at them for keys ("S0384"), unfilled
"%%" and empty message boxes.

Usage: python3 tools/texts/screens.py [build folder] [seconds to wait]
"""
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))


def xwd_to_png(xwd_path, png_path):
    """Converts the 24/32-bit XWD frame buffer that Xvfb writes into a PNG."""
    with open(xwd_path, "rb") as f:
        data = f.read()
    head = struct.unpack(">25I", data[:100])
    header_size, width, height = head[0], head[4], head[5]
    bits_per_pixel, bytes_per_line, ncolors = head[11], head[12], head[19]
    byte_order = head[7]
    red_mask, green_mask, blue_mask = head[15], head[16], head[17]
    if bits_per_pixel != 32:
        raise SystemExit(f"{xwd_path}: {bits_per_pixel} bits per pixel are not handled")
    offset = header_size + ncolors * 12
    fmt = "<I" if byte_order == 0 else ">I"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)
    rows = []
    for y in range(height):
        line = data[offset + y * bytes_per_line: offset + y * bytes_per_line + width * 4]
        out = bytearray(b"\x00")
        for (p,) in struct.iter_unpack(fmt, line):
            out += bytes(((p & red_mask) >> rs, (p & green_mask) >> gs, (p & blue_mask) >> bs))
        rows.append(bytes(out))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(b"".join(rows), 6)) + chunk(b"IEND", b"")
    with open(png_path, "wb") as f:
        f.write(png)


def shoot(build, name, args, wait):
    program = os.path.join(build, "prog", "vorbex")
    screens = os.path.join(build, "screens")
    os.makedirs(screens, exist_ok=True)
    fb = tempfile.mkdtemp(prefix="vorbex_fb_")
    home = tempfile.mkdtemp(prefix="vorbex_home_")
    # The portal index the start loads comes from a closed port of this
    # computer: the shots show the program as it starts offline.
    env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"), QT_QPA_PLATFORM="xcb",
               VX_PORTAL_URL="http://127.0.0.1:9/portal")
    # The first shot shows what the start brings up; each further one follows
    # a Return key (with xdotool, when it is installed) that confirms a box.
    steps = [f"sleep {wait}; cp {fb}/Xvfb_screen0 {fb}/shot0"]
    if shutil.which("xdotool"):
        for k in (1, 2):
            # The newest window (a message box) takes the key.
            # The newest window (a message box) is confirmed by a click on
            # its button, centred near its lower edge.
            steps.append('w=$(xdotool search --onlyvisible --name "" | tail -1); '
                         'eval $(xdotool getwindowgeometry --shell $w); '
                         'xdotool mousemove --window $w $((WIDTH / 2)) $((HEIGHT - 25)) click 1; '
                         f"sleep 3; cp {fb}/Xvfb_screen0 {fb}/shot{k}")
    script = f'"{program}" {" ".join(args)} & p=$!; ' + "; ".join(steps) + "; kill $p"
    try:
        subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 1280x1024x24 -fbdir {fb}", "sh", "-c", script],
                       env=env, check=False, timeout=wait + 60)
        for k in range(3):
            shot = os.path.join(fb, f"shot{k}")
            if not os.path.exists(shot):
                continue
            target = os.path.join(screens, f"vorbex_{name}_{k}.png")
            xwd_to_png(shot, target)
            print(target)
    finally:
        shutil.rmtree(fb, ignore_errors=True)
        shutil.rmtree(home, ignore_errors=True)


def main():
    build = os.path.abspath(sys.argv[1]) if len(sys.argv) > 1 else os.path.join(ROOT, "build")
    wait = int(sys.argv[2]) if len(sys.argv) > 2 else 8
    shoot(build, "de", [], wait)
    shoot(build, "en", ["/L2"], wait)


if __name__ == "__main__":
    main()
