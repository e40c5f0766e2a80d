#!/usr/bin/python3
"""window_check.py BIN [SHOTS]: the real game in a real window on a private X server, handled as a desktop would.

At each of the phone and tablet sizes the window opens at the size asked for; widened to a landscape window, the
picture keeps its shape, centred between black bars; and closing the window, at several moments from the first frames to a
running tutorial drive, ends the game within a few seconds with a clean exit. Started full screen on a landscape
screen, with no window manager, the window covers the whole screen and the picture keeps its shape between black bars.
With SHOTS, each size's picture, the widened window and the full screen are written there as raw PPM files.
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error
from Xlib.protocol import event

SIZES = [(540, 960), (720, 1280), (1080, 2340), (1536, 2048)]
CLOSE_AFTER = [0.3, 2.0, 6.0]  # seconds after the window appears
WIDE = (1400, 800)
SCREEN = (2400, 2400)  # room for every size at once
LANDSCAPE_SCREEN = (1920, 1080)


def start_server(screen):
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % screen,
                               "-nolisten", "tcp"],
                              pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            raise SystemExit("the X server did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


def find_window(dpy, pid, timeout):
    pid_atom = dpy.intern_atom("_NET_WM_PID")
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for child in dpy.screen().root.query_tree().children:
            try:
                prop = child.get_full_property(pid_atom, X.AnyPropertyType)
                if prop and prop.value[0] == pid and child.get_attributes().map_state == X.IsViewable:
                    return child
            except error.BadWindow:
                continue  # the window of a game just closed went away between the listing and the question
        time.sleep(0.1)
    return None


def close(dpy, window):
    protocols = dpy.intern_atom("WM_PROTOCOLS")
    delete = dpy.intern_atom("WM_DELETE_WINDOW")
    message = event.ClientMessage(window=window, client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(message, event_mask=0)
    dpy.flush()


def pixels(window, width, height, top=0):
    """Rows top..top+height of the window's picture, as lists of (r, g, b)."""
    image = window.get_image(0, top, width, height, X.ZPixmap, 0xFFFFFFFF)
    data = image.data
    stride = len(data) // height
    return [[(data[y * stride + x * 4 + 2], data[y * stride + x * 4 + 1], data[y * stride + x * 4])
             for x in range(width)] for y in range(height)]


def save_ppm(path, rows):
    with open(path, "wb") as out:
        out.write(b"P6 %d %d 255\n" % (len(rows[0]), len(rows)))
        for row in rows:
            out.write(bytes(channel for pixel in row for channel in pixel))


def settle(window, ready, timeout=30):
    """The window's geometry and the middle row of its picture once ready(geometry, row) holds, or as they are at the
    timeout."""
    deadline = time.monotonic() + timeout
    while True:
        time.sleep(1)
        geometry = window.get_geometry()
        row = pixels(window, geometry.width, 1, geometry.height // 2)[0]
        if ready(geometry, row) or time.monotonic() > deadline:
            return geometry, row


def is_dark(pixel):
    return max(pixel) < 8


class Check:
    def __init__(self, game, shots):
        self.game, self.shots, self.failures = game, shots, []

    def fail(self, text):
        print("FAIL:", text)
        self.failures.append(text)

    def launch(self, dpy, size, data_dir, options=()):
        args = [self.game, "--data-dir", data_dir] + (["--size", "%dx%d" % size] if size else []) + list(options)
        # The log goes to a file: a pipe that nobody reads until the end would fill and stall the game.
        log = tempfile.TemporaryFile(mode="w+")
        game = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=log,
                                env=dict(os.environ, DISPLAY=dpy.get_display_name()))
        game.log = log
        window = find_window(dpy, game.pid, 60)
        if window is None:
            game.kill()
            self.fail("%s: no window within 60 s" % (size,))
            return game, None
        return game, window

    def check_bars(self, what, geometry, row, shape):
        """The middle row of a landscape window: the picture of the given shape, centred between dark bars."""
        lit = [x for x, p in enumerate(row) if not is_dark(p)]
        expected = geometry.height * shape[0] // shape[1]
        if not lit:
            self.fail("%s: nothing drawn" % what)
            return
        left, right = lit[0], geometry.width - 1 - lit[-1]
        if not is_dark(row[2]) or not is_dark(row[-3]):
            self.fail("%s: no bars at the sides" % what)
        if abs(left - right) > 4 or abs((lit[-1] - lit[0] + 1) - expected) > expected // 10:
            self.fail("%s: picture spans %d..%d of %d" % (what, lit[0], lit[-1], geometry.width))

    def finish(self, dpy, game, window, what):
        close(dpy, window)
        try:
            status = game.wait(timeout=30)
        except subprocess.TimeoutExpired:
            game.kill()
            game.wait()
            self.fail("%s: still running 30 s after its window was closed" % what)
            return
        game.log.seek(0)
        errors = game.log.read()
        if status != 0:
            self.fail("%s: exit status %d after its window was closed\n%s" % (what, status, errors[-2000:]))
        else:
            print("ok: %s closed cleanly" % what)

    def sizes(self, dpy, scratch):
        for width, height in SIZES:
            what = "%dx%d" % (width, height)
            game, window = self.launch(dpy, (width, height), os.path.join(scratch, what))
            if window is None:
                continue
            # The first frames can take a while on a busy machine: wait for a picture.
            geometry, row = settle(window, lambda g, row: not all(is_dark(p) for p in row))
            if (geometry.width, geometry.height) != (width, height):
                self.fail("%s: the window opened at %dx%d" % (what, geometry.width, geometry.height))
            if all(is_dark(p) for p in row):
                self.fail("%s: the middle row of the picture stayed black" % what)
            if self.shots:
                save_ppm(os.path.join(self.shots, what + ".ppm"), pixels(window, geometry.width, geometry.height))

            # Widened to a landscape window: bars left and right, the picture in the middle, centred.
            window.configure(width=WIDE[0], height=WIDE[1])
            dpy.flush()
            geometry, row = settle(window, lambda g, row: g.width == WIDE[0] and is_dark(row[2]) and
                                   not all(is_dark(p) for p in row))
            self.check_bars(what + " widened", geometry, row, (width, height))
            if self.shots:
                save_ppm(os.path.join(self.shots, what + "-wide.ppm"), pixels(window, geometry.width, geometry.height))
            if game.poll() is not None:
                self.fail("%s: the game ended on its own (status %d)" % (what, game.returncode))
                continue
            self.finish(dpy, game, window, what)

    def fullscreen(self, dpy, scratch):
        """On a landscape screen of its own, where nothing manages the windows."""
        size, what = (720, 1280), "full screen"
        game, window = self.launch(dpy, size, os.path.join(scratch, "fullscreen"), ["--fullscreen"])
        if window is None:
            return
        geometry, row = settle(window, lambda g, row: (g.width, g.height) == LANDSCAPE_SCREEN and
                               is_dark(row[2]) and not all(is_dark(p) for p in row))
        corner = window.translate_coords(dpy.screen().root, 0, 0)
        if (geometry.width, geometry.height, -corner.x, -corner.y) != LANDSCAPE_SCREEN + (0, 0):
            self.fail("%s: the window covers %dx%d at %d,%d of a %dx%d screen" %
                      ((what, geometry.width, geometry.height, -corner.x, -corner.y) + LANDSCAPE_SCREEN))
        self.check_bars(what, geometry, row, size)
        if self.shots:
            save_ppm(os.path.join(self.shots, "fullscreen.ppm"), pixels(window, geometry.width, geometry.height))
        self.finish(dpy, game, window, what)

    def closing(self, dpy, scratch):
        # The same data folder each time: the first close lands in a new player's first frames, the later ones in a
        # returning player's launch and tutorial drive.
        data_dir = os.path.join(scratch, "closing")
        for after in CLOSE_AFTER:
            game, window = self.launch(dpy, None, data_dir)
            if window is None:
                continue
            time.sleep(after)
            self.finish(dpy, game, window, "closed %.1f s after opening" % after)


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    game = os.path.join(sys.argv[1], "korvane")
    shots = sys.argv[2] if len(sys.argv) > 2 else None
    if shots:
        os.makedirs(shots, exist_ok=True)
    servers = [start_server(SCREEN), start_server(LANDSCAPE_SCREEN)]
    scratch = tempfile.mkdtemp()
    os.environ.pop("SDL_VIDEODRIVER", None)
    os.environ.setdefault("LP_NUM_THREADS", "2")
    # No sound card on a test machine: the sound library's null output keeps the game quiet and its log clean.
    os.environ.setdefault("ALSOFT_DRIVERS", "null")
    try:
        dpy, landscape = (display.Display(name) for _, name in servers)
        check = Check(game, shots)
        check.sizes(dpy, scratch)
        check.fullscreen(landscape, scratch)
        check.closing(dpy, scratch)
    finally:
        for server, _ in servers:
            server.terminate()
            server.wait()
        shutil.rmtree(scratch, ignore_errors=True)
    if check.failures:
        raise SystemExit("%d window check(s) failed" % len(check.failures))


if __name__ == "__main__":
    main()
