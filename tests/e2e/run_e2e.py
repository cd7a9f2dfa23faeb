#!/usr/bin/env python3
"""End-to-end tests of the game window: the real binaries in Xvfb, keys from xdotool, the
window read back with xwd and decoded cell by cell. Exits 77 (skipped) without the X tools."""
import argparse
import contextlib
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

ARGS = None
CTRL_CODE = 0x100 + 0x1D  # the key-event code of Ctrl
WAIT = 10.0  # upper bound for a condition to come true; never a speed check


def free_display():
    for n in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{n}") and not os.path.exists(f"/tmp/.X{n}-lock"):
            return n
    raise RuntimeError("no free X display number")


def alive(pid):
    """True while the process runs; a zombie whose parent has gone may wait long for its reaper."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            return f.read().rsplit(")", 1)[1].split()[0] != "Z"
    except (OSError, IndexError):  # gone, or going while read
        return False


def running_pids():
    return [int(name) for name in os.listdir("/proc") if name.isdigit() and alive(int(name))]


def read_cmdline(pid):
    try:
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            return f.read()
    except OSError:
        return b""


def kill_if_running(pid):
    with contextlib.suppress(ProcessLookupError):
        if alive(pid):
            os.kill(pid, signal.SIGKILL)


def read_text(path):
    """The file's text without surrounding blanks; empty while it does not exist."""
    try:
        with open(path) as f:
            return f.read().strip()
    except FileNotFoundError:
        return ""


def run(*cmd, check=True):
    return subprocess.run(cmd, check=check, capture_output=True).stdout


def wait_for(what, probe, timeout=WAIT):
    end = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError(f"timed out waiting for {what}")
        time.sleep(0.05)


class Program:
    """One run of a window program; finds its window and reads its screen."""

    def __init__(self, *cmd, title, **popen):
        self.proc = subprocess.Popen(cmd, **({"stdout": subprocess.DEVNULL} | popen))
        self.window = wait_for(f"a window titled {title!r}", lambda: self.find(title))
        # No window manager: focus follows the pointer. The server keeps it where the last test left
        # it, and --sync waits for a move, so it goes elsewhere first.
        run("xdotool", "mousemove", "1", "1")
        run("xdotool", "mousemove", "--sync", "100", "100")

    def find(self, title):
        out = run("xdotool", "search", "--name", f"^{title}$", check=False).split()
        return out[0].decode() if out else None

    def title(self):
        return run("xdotool", "getwindowname", self.window).decode().strip()

    def size(self):
        return self.geometry("Geometry:", "x")

    def position(self):
        return self.geometry("Position:", ",")

    def geometry(self, field, separator):
        for line in run("xdotool", "getwindowgeometry", self.window).decode().splitlines():
            if field in line:
                a, b = line.split()[1].split(separator)
                return int(a), int(b)
        raise AssertionError(f"no {field}")

    def screen(self, rows):
        with tempfile.NamedTemporaryFile(suffix=".xwd") as dump:
            subprocess.run(["xwd", "-silent", "-id", self.window, "-out", dump.name], check=True)
            return run(ARGS.decoder, dump.name, str(rows)).split(b"\n")[:rows]

    def image(self):
        """The window's pixels as (width, height, green(x, y)) from an xwd dump."""
        with tempfile.NamedTemporaryFile(suffix=".xwd") as dump:
            subprocess.run(["xwd", "-silent", "-id", self.window, "-out", dump.name], check=True)
            data = open(dump.name, "rb").read()
        field = lambda i: int.from_bytes(data[4 * i:4 * i + 4], "big")
        header, width, height, order, bits, line, mask, colours = (field(i) for i in (0, 4, 5, 7, 11, 12, 15, 19))
        start, size, shift = header + colours * 12, bits // 8, (mask & -mask).bit_length() - 1

        def green(x, y):
            at = start + y * line + x * size
            return (int.from_bytes(data[at:at + size], "little" if order == 0 else "big") & mask) >> shift
        return width, height, green

    def wait_screen(self, rows, predicate, what):
        return wait_for(what, lambda: (lambda s: s if predicate(s) else None)(self.screen(rows)))

    def keys(self, *keys):
        run("xdotool", "key", "--delay", "20", *keys)

    def typed(self, text):
        run("xdotool", "type", "--delay", "20", text)

    def wait_exit(self, timeout=WAIT):
        start = time.monotonic()
        code = self.proc.wait(timeout)
        return code, time.monotonic() - start

    def kill(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()


def row(screen, r):
    return screen[r - 1]


class EchoGame(unittest.TestCase):
    """The small echo game on the window platform."""

    def start(self, mode="wait", **popen):
        game = Program(ARGS.echo_game, mode, title="Untitled", **popen)
        self.addCleanup(game.kill)
        self.assertEqual(game.size(), (640, 400))
        game.wait_screen(25, lambda s: row(s, 1) == b"ECHO START", "the start screen")
        game.keys("x")
        wait_for("the game title", lambda: game.title() == "Echo Test")
        wait_for("640x480", lambda: game.size() == (640, 480))
        game.wait_screen(30, lambda s: row(s, 1) == b"ECHO READY", "the echo screen")
        return game

    def test_screen_keys_and_pause(self):
        game = self.start()
        s = game.screen(30)
        self.assertEqual(row(s, 2), b"\x93Quoted\x94 \x97 dash \xa6 bar")
        self.assertEqual(row(s, 30), b"BOTTOM ROW")
        if shutil.which("xprop"):
            icon = run("xprop", "-id", game.window, "_NET_WM_ICON").decode()
            self.assertIn("Icon (50 x 50)", icon)
        game.typed("hello")
        game.keys("BackSpace", "shift+a", "F1", "Up", "Escape", "Tab")
        game.wait_screen(30, lambda s: row(s, 3) == b"TYPED: hellA[3B][48][1B][09]", "typed keys")
        game.keys("Return")
        s = game.wait_screen(30, lambda s: row(s, 4) == b"LINE: hellA[3B][48][1B][09]", "the line")
        self.assertIn(b"+27 -27 +9 -9 +13", row(s, 5))  # presses and releases
        # Pause: the next key is swallowed, the one after it arrives.
        game.keys("Pause", "a", "b")
        game.wait_screen(30, lambda s: row(s, 3) == b"TYPED: b", "the key after the pause")
        # Ending by itself: QUIT, then any key.
        game.keys("BackSpace")
        game.typed("QUIT")
        game.keys("Return")
        game.wait_screen(30, lambda s: row(s, 30) == b"Press any key to continue", "the end prompt")
        game.keys("space")
        self.assertEqual(game.wait_exit()[0], 0)

    def test_full_screen_keeps_the_picture_whole(self):
        game = self.start()
        game.typed("ab")
        game.wait_screen(30, lambda s: row(s, 3) == b"TYPED: ab", "typed keys")
        game.keys("alt+Return")
        wait_for("full screen", lambda: game.size() == (1280, 1024))
        s = game.wait_screen(30, lambda s: row(s, 30) == b"BOTTOM ROW", "the scaled picture")
        self.assertEqual(row(s, 1), b"ECHO READY")
        self.assertEqual(row(s, 3), b"TYPED: ab")  # Alt+Enter typed nothing
        game.keys("alt+Return")
        wait_for("the window size back", lambda: game.size() == (640, 480))
        game.typed("c")
        game.wait_screen(30, lambda s: row(s, 3) == b"TYPED: abc", "typing after full screen")

    def test_modifier_released_outside_the_window_is_let_go(self):
        """No window manager: focus follows the pointer, so Ctrl is released where we cannot see it."""
        game = self.start()
        run("xdotool", "keydown", "ctrl")
        run("xdotool", "mousemove", "--sync", "1100", "900")
        run("xdotool", "keyup", "ctrl")
        run("xdotool", "mousemove", "--sync", "100", "100")
        game.keys("Pause")
        time.sleep(0.3)
        self.assertIsNone(game.proc.poll(), "a plain Pause ended the game")
        game.keys("a", "b")  # the pause swallows the first key
        s = game.wait_screen(30, lambda s: row(s, 3) == b"TYPED: b", "the key after the pause")
        ctrl = str(CTRL_CODE).encode()
        self.assertIn(b"+" + ctrl + b" -" + ctrl, row(s, 5))  # its release reached the game when the pointer came back

    def test_full_screen_left_after_the_mode_switch_comes_back_at_the_mode_size(self):
        game = Program(ARGS.echo_game, "wait", title="Untitled")
        self.addCleanup(game.kill)
        game.wait_screen(25, lambda s: row(s, 1) == b"ECHO START", "the start screen")
        game.keys("alt+Return")  # still the 640x400 start window
        wait_for("full screen", lambda: game.size() == (1280, 1024))
        game.wait_screen(25, lambda s: row(s, 1) == b"ECHO START", "the start screen in full screen")
        game.keys("x")
        game.wait_screen(30, lambda s: row(s, 1) == b"ECHO READY", "the 30-row screen in full screen")
        game.keys("alt+Return")
        wait_for("the 30-row window size", lambda: game.size() == (640, 480))
        s = game.wait_screen(30, lambda s: row(s, 30) == b"BOTTOM ROW", "the whole picture")
        self.assertEqual(row(s, 2), b"\x93Quoted\x94 \x97 dash \xa6 bar")

    def test_every_glyph_row_shows_at_any_window_size(self):
        """Rows of one-pixel underscores stay visible when the picture is scaled by any factor."""
        game = self.start("ruled")
        for width, height in ((576, 432), (600, 450), (1000, 700), (400, 300), (288, 216)):
            with self.subTest(size=(width, height)):
                run("xdotool", "windowsize", game.window, str(width), str(height))
                wait_for("the window size", lambda: game.size() == (width, height))
                wait_for("every underscore row and black bars", lambda: not self.scaling_faults(game))

    def test_large_screens_scale_in_two_steps_and_stay_exact_at_3x(self):
        with x_server(2560, 1600):
            game = self.start("ruled")
            run("xdotool", "windowsize", game.window, "1920", "1440")
            wait_for("3x", lambda: game.size() == (1920, 1440))
            s = game.wait_screen(30, lambda s: row(s, 30) == b"BOTTOM ROW", "the picture at 3x")
            self.assertEqual(row(s, 2), b"\x93Quoted\x94 \x97 dash \xa6 bar")
            self.assertEqual(row(s, 7), b"_" * 80)
            for width, height in ((1600, 1150), (2400, 1500)):  # 2 and 3 whole, then linear
                with self.subTest(size=(width, height)):
                    run("xdotool", "windowsize", game.window, str(width), str(height))
                    wait_for("the window size", lambda: game.size() == (width, height))
                    wait_for("every underscore row and black bars", lambda: not self.scaling_faults(game))
            game.kill()

    @staticmethod
    def scaling_faults(game):
        width, height, green = game.image()
        scale = min(width / 640, height / 480)
        shown_w, shown_h = int(640 * scale), int(480 * scale)
        left, top = (width - shown_w) // 2, (height - shown_h) // 2
        faults = [f"bar at column {x}" for x in range(left) for y in range(0, height, 7) if green(x, y)]
        for text_row in range(7, 30):
            centre = top + (16 * (text_row - 1) + 13.5) * scale  # the underscore's pixel row
            band = range(int(centre - 1), int(centre + 1) + 1)
            brightest = max(sum(green(x, y) for x in range(left, left + shown_w, 3)) / len(range(left, left + shown_w, 3))
                            for y in band)
            if brightest < 48:
                faults.append(f"row {text_row} underscores at {brightest:.0f}")
        return faults

    def test_edit_loop_echoes_keys(self):
        game = self.start("edit")
        game.typed("go n")
        game.keys("BackSpace", "s")
        game.wait_screen(30, lambda s: row(s, 3) == b"TYPED: GO S", "the edit line")

    def test_runtime_keys_end_the_program_with_code_0(self):
        for keys in (["alt+F4"], ["ctrl+Pause"], ["ctrl+Scroll_Lock"], None):
            with self.subTest(keys=keys):
                game = self.start()
                if keys:
                    game.keys(*keys)
                else:
                    run(ARGS.closer, game.window)
                code, seconds = game.wait_exit()
                self.assertEqual(code, 0)
                print(f"  {keys or 'WM_DELETE_WINDOW'}: ended in {seconds * 1000:.0f} ms", file=sys.stderr)


    def test_full_screen_covers_the_screen_as_it_is_now(self):
        """No window manager: full screen takes the screen's size when it starts and when it changes,
        and the window goes back where it stood."""
        with x_server(1920, 1200):
            game = self.start()
            run("xdotool", "windowmove", "--sync", game.window, "100", "50")
            resize_screen(self, 1280, 960)
            game.keys("alt+Return")
            wait_for("full screen at the new screen size", lambda: game.size() == (1280, 960))
            self.assertEqual(game.position(), (0, 0))
            s = game.wait_screen(30, lambda s: row(s, 30) == b"BOTTOM ROW", "the whole picture at 2x")
            self.assertEqual(row(s, 1), b"ECHO READY")
            resize_screen(self, 800, 600)
            wait_for("full screen following the smaller screen", lambda: game.size() == (800, 600))
            game.keys("alt+Return")
            wait_for("the window size back", lambda: game.size() == (640, 480))
            self.assertEqual(game.position(), (100, 50))
            game.wait_screen(30, lambda s: row(s, 30) == b"BOTTOM ROW", "the whole picture at 1x")
            game.kill()

    def test_full_screen_under_a_window_manager(self):
        """A window manager keeps the window full screen, at the screen's size; a burst still counts
        every press."""
        if not shutil.which("openbox"):
            self.skipTest("openbox missing")
        with x_server(1920, 1200):
            wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.addCleanup(wm.kill)
            wait_for("the window manager", lambda: b"window id" in run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                                                          check=False))
            game = self.start()
            resize_screen(self, 1280, 960)
            game.keys("alt+Return")
            wait_for("full screen", lambda: game.size() == (1280, 960))
            game.wait_screen(30, lambda s: row(s, 30) == b"BOTTOM ROW", "the whole picture at 2x")
            for presses, typed, size in ((2, b"a", (1280, 960)), (3, b"ab", (640, 480))):
                alt_enter_burst(game, presses, 0, [typed[-1:].decode()],
                                lambda s: row(s, 3) == b"TYPED: " + typed, "the key after the burst")
                assert_size_stays(self, game, size, f"after {presses} presses")
            game.kill()

    def test_ending_while_an_error_box_shows_ends_the_box_and_the_program(self):
        """Every way of ending the program ends the dialog and all it started, however the dialog
        is written: exec'ing its program, starting it as a child, or ignoring SIGTERM too."""
        scripts = {
            "exec": "exec sleep 60\n",
            "child": "sleep 60 &\necho $! > \"$0.child\"\nwait\n",
            "child, TERM ignored": "trap '' TERM\nsleep 60 &\necho $! > \"$0.child\"\nwait\n",
        }
        endings = {"exec": ("close", "alt+F4", "ctrl+Pause", "TERM", "HUP", "INT")}
        endings["child"] = endings["child, TERM ignored"] = ("close", "TERM", "HUP", "INT")
        for script, body in scripts.items():
            for ending in endings[script]:
                with self.subTest(script=script, ending=ending), tempfile.TemporaryDirectory() as bin_dir:
                    self.end_while_a_box_shows(bin_dir, body, ending)

    def end_while_a_box_shows(self, bin_dir, body, ending):
        zenity, xmessage = os.path.join(bin_dir, "zenity"), os.path.join(bin_dir, "xmessage")
        with open(zenity, "w") as dialog:  # a box nobody answers; it writes its pid and its child's
            dialog.write(f"#!/bin/sh\necho $$ > '{zenity}.pid'\n" + body.replace("$0", zenity))
        with open(xmessage, "w") as fallback:  # must never start: the dialog was ended, not failed
            fallback.write("#!/bin/sh\nsleep 60\n")  # no exec: its command line names it while it runs
        for program in (zenity, xmessage):
            os.chmod(program, 0o755)
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"])
        # A process group of its own, as a shell starts a job, so that Ctrl+C's SIGINT reaches it alone.
        game = self.start(env=env, process_group=0)
        game.typed("ERROR")
        game.keys("Return")
        pids = [int(wait_for("the error box", lambda: read_text(zenity + ".pid")))]
        if "&" in body:
            pids.append(int(wait_for("the dialog's child", lambda: read_text(zenity + ".child"))))
        for pid in pids:
            self.addCleanup(kill_if_running, pid)
        started = time.monotonic()
        if ending == "close":
            run(ARGS.closer, game.window)
        elif ending == "INT":
            os.killpg(game.proc.pid, signal.SIGINT)  # Ctrl+C in the terminal
        elif ending in ("TERM", "HUP"):
            os.kill(game.proc.pid, getattr(signal, "SIG" + ending))
        else:
            game.keys(ending)
        by_signal = {"TERM": -signal.SIGTERM, "HUP": -signal.SIGHUP, "INT": -signal.SIGINT}
        self.assertEqual(game.wait_exit()[0], by_signal.get(ending, 0))  # a signal still ends it as before
        for pid in pids:  # without the mend they live on for a minute
            wait_for(f"process {pid} to end", lambda: not alive(pid))
        gone = time.monotonic() - started
        fallbacks = [pid for pid in running_pids() if xmessage.encode() in read_cmdline(pid)]
        for pid in fallbacks:
            kill_if_running(pid)
        self.assertFalse(fallbacks, "the fallback box was started")  # a started one has its command line
        print(f"  {ending}: the program and {len(pids)} dialog processes gone in {gone * 1000:.0f} ms", file=sys.stderr)


class RealGame(unittest.TestCase):
    def play_short_game(self, game):
        """Prologue, one move, quit: the journey every player makes."""
        self.assertEqual(game.title(), "Dunmarrow Keep - v1.0")
        wait_for("640x480", lambda: game.size() == (640, 480))  # the title is set before the mode
        game.wait_screen(30, lambda s: row(s, 5).startswith(b"__Prologue"), "the prologue")
        game.keys("x", "x", "x", "x")
        s = game.wait_screen(30, lambda s: row(s, 18).startswith(b"__The Foreboding Gate _"), "room 1")
        self.assertEqual(row(s, 7), b"            \xa6     DUNMARROW KEEP         \xa6")
        self.assertTrue(row(s, 2).startswith(b" " * 31 + b" [   1"), row(s, 2))
        game.typed("north")
        game.keys("Return")
        game.wait_screen(30, lambda s: row(s, 18).startswith(b"__The Overgrown Courtyard"), "room 2")
        game.typed("quit")
        game.keys("Return")
        s = game.wait_screen(30, lambda s: row(s, 30) == b"Press any key to continue", "the farewell")
        self.assertIn(b"Thank you for playing -Dunmarrow Keep-.", row(s, 3))
        game.keys("space")
        self.assertEqual(game.wait_exit()[0], 0)

    def test_plays_a_short_game(self):
        game = Program(ARGS.game, title="Dunmarrow Keep - v1.0")
        self.addCleanup(game.kill)
        self.play_short_game(game)

    def test_touches_nothing_outside_the_game(self):
        """A whole game writes no file and talks to nothing but the X display."""
        if not shutil.which("strace"):
            self.skipTest("strace missing")
        with tempfile.NamedTemporaryFile(suffix=".strace") as trace:
            game = Program("strace", "-f", "-o", trace.name, "-e",
                           "trace=open,openat,creat,socket,connect,bind,mkdir,rename,unlink",
                           ARGS.game, title="Dunmarrow Keep - v1.0")
            self.addCleanup(game.kill)
            self.play_short_game(game)
            calls = open(trace.name).read().splitlines()
        display = os.environ["DISPLAY"].lstrip(":").split(".")[0]
        for call in calls:
            if any(f" {name}(" in call for name in ("open", "openat", "creat")):
                self.assertFalse(any(flag in call for flag in ("O_WRONLY", "O_RDWR", "O_CREAT")), call)
            self.assertFalse(any(f" {name}(" in call for name in ("bind", "mkdir", "rename", "unlink")), call)
            if " connect(" in call:
                self.assertIn(f"/tmp/.X11-unix/X{display}", call)
            if " socket(" in call:
                self.assertIn("AF_UNIX", call)

    def test_starts_and_closes_with_code_0(self):
        game = Program(ARGS.game, title=".+")
        self.addCleanup(game.kill)
        run(ARGS.closer, game.window)
        self.assertEqual(game.wait_exit()[0], 0)

    def test_starts_with_the_standard_streams_closed(self):
        """Closed descriptors 0-2 must not let the X connection become standard error."""
        def close_standard_streams():
            for fd in (0, 1, 2):
                os.close(fd)
        game = Program(ARGS.game, title="Dunmarrow Keep - v1.0", stdout=None, preexec_fn=close_standard_streams,
                       env=dict(os.environ, LIBGL_DEBUG="verbose"))
        self.addCleanup(game.kill)
        for fd in (0, 1, 2):
            self.assertEqual(os.readlink(f"/proc/{game.proc.pid}/fd/{fd}"), "/dev/null")
        game.wait_screen(30, lambda s: row(s, 5).startswith(b"__Prologue"), "the prologue")
        run(ARGS.closer, game.window)
        self.assertEqual(game.wait_exit()[0], 0)

    def test_plays_with_its_output_on_a_pipe_nobody_reads(self):
        """The GL driver's messages to a pipe whose reader has gone are dropped, not fatal."""
        read_end, write_end = os.pipe()
        os.close(read_end)
        try:
            game = Program(ARGS.game, title="Dunmarrow Keep - v1.0", stdout=write_end, stderr=write_end,
                           env=dict(os.environ, LIBGL_DEBUG="verbose"))
        finally:
            os.close(write_end)
        self.addCleanup(game.kill)
        self.play_short_game(game)

    def test_losing_the_display_is_one_clear_error(self):
        with x_server(640, 480) as xvfb:
            game = Program(ARGS.game, title="Dunmarrow Keep - v1.0", stderr=subprocess.PIPE)
            self.addCleanup(game.kill)
            game.wait_screen(30, lambda s: row(s, 5).startswith(b"__Prologue"), "the prologue")
            xvfb.kill()
            self.assertEqual(game.wait_exit()[0], 1)
            with game.proc.stderr as stderr:
                self.assertEqual(stderr.read().decode().splitlines(),
                                 ["dunmarrow-keep: lost the connection to the X display"])

    def test_every_alt_enter_of_a_burst_toggles(self):
        """Bursts of two and three presses, at the prologue and at the prompt: after each burst and
        the key that follows it, the window is in the mode that the count of presses gives. Presses
        with no delay mostly arrive in one pass of the event loop, 20 ms apart mostly in several."""
        game = None
        presses = 0

        def burst(count, delay, then, shows, what):
            nonlocal presses
            alt_enter_burst(game, count, delay, then, shows, what)
            presses += count
            size = (1280, 1024) if presses % 2 else (640, 480)
            assert_size_stays(self, game, size, f"after {count} presses {delay} ms apart")

        for page1, page2 in (((2, 0), (3, 20)), ((3, 0), (2, 20))):
            if game:
                game.kill()  # one window of that title at a time
            game = Program(ARGS.game, title="Dunmarrow Keep - v1.0")
            self.addCleanup(game.kill)
            presses = 0
            wait_for("640x480", lambda: game.size() == (640, 480))
            game.wait_screen(30, lambda s: row(s, 5).startswith(b"__Prologue"), "the prologue")
            burst(*page1, ("x", "x"), lambda s: row(s, 1).startswith(b"__Prologue"), "the second page")
            burst(*page2, ("x", "x"), lambda s: row(s, 18).startswith(b"__The Foreboding Gate"), "room 1")
        echo = b"> "
        for count, delay, letter in ((2, 0, "a"), (3, 0, "b"), (2, 20, "c"), (3, 20, "d")):
            echo += letter.upper().encode()
            burst(count, delay, (letter,), lambda s: any(r.startswith(echo) for r in s), f"{echo} at the prompt")
        game.kill()

    def test_no_display_is_one_clear_error(self):
        env = dict(os.environ, DISPLAY=":199999")
        result = subprocess.run([ARGS.game], env=env, capture_output=True, timeout=WAIT)
        self.assertEqual(result.returncode, 1)
        self.assertEqual(len(result.stderr.decode().strip().splitlines()), 1)
        self.assertIn(b"display", result.stderr)


def alt_enter_burst(game, presses, delay, then, shows, what):
    """Alt+Enter `presses` times, `delay` ms apart, then the keys `then`; returns once the screen
    `shows` their effect, by which time the window has handled the burst read before them."""
    run("xdotool", "key", "--delay", str(delay), *["alt+Return"] * presses)
    game.keys(*then)
    game.wait_screen(30, shows, what)


def assert_size_stays(test, game, size, what):
    wait_for(f"{size} {what}", lambda: game.size() == size)
    time.sleep(0.3)  # time for a wrong toggle to show
    test.assertEqual(game.size(), size, what)


def resize_screen(test, width, height):
    """Resizes the X screen as a change of monitor would; skips the test where the server cannot."""
    if not shutil.which("xrandr"):
        test.skipTest("xrandr missing")
    run("xrandr", "--fb", f"{width}x{height}", check=False)  # it complains about the output, and resizes
    if run("xdotool", "getdisplaygeometry").split() != [str(width).encode(), str(height).encode()]:
        test.skipTest(f"this X server cannot take a {width}x{height} screen")


@contextlib.contextmanager
def x_server(width, height):
    """An Xvfb screen of the given size, with no window manager, as DISPLAY while in use."""
    display, before = free_display(), os.environ.get("DISPLAY")
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", f"{width}x{height}x24", "-nolisten", "tcp",
                             "-noreset"],  # a reset when the last client leaves refuses the next one
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        os.environ["DISPLAY"] = f":{display}"
        wait_for("Xvfb", lambda: subprocess.run(["xdotool", "getmouselocation"], capture_output=True).returncode == 0)
        yield xvfb
    finally:
        xvfb.terminate()
        xvfb.wait()
        if before is not None:
            os.environ["DISPLAY"] = before


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    for name in ("--game", "--echo-game", "--decoder", "--closer"):
        parser.add_argument(name, required=True)
    ARGS, rest = parser.parse_known_args()
    if not all(shutil.which(tool) for tool in ("Xvfb", "xdotool", "xwd")):
        print("Xvfb, xdotool or xwd missing: skipped", file=sys.stderr)
        return 77
    with x_server(1280, 1024):
        result = unittest.main(argv=[sys.argv[0], "-v", *rest], exit=False).result
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
