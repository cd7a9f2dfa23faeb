#!/usr/bin/env bash
# Measures the real game in its window under Xvfb, with xterm measured the same way beside it:
# - key to screen at the prompt: a key typed into the command reader's edit loop, to the first
#   capture in which the prompt row's 16-pixel band differs (keys alternate a / BackSpace);
# - key to screen in a key wait: at the inventory screen (I, Enter), a key to the first capture
#   in which the room-title band (row 18) differs, i.e. the main screen is back;
# - the same for xterm running cat, on the band of its first row;
# - CPU of the game over 60 s at the prompt and 60 s at the inventory screen, from /proc;
# - process start to the first frame (the first non-black capture; the prologue is then checked),
#   and peak resident memory (VmHWM).
# Keys go in through XTest and captures are GetImage requests of just the band, both from this
# process, so a sample resolves to about a millisecond. Each round takes turns: a few prompt keys,
# one key-wait sample, a few xterm keys, so a change of machine load hits all three alike. Pauses
# before keys are random (fixed seed, printed), so keys fall at every point of the 30 Hz pacing.
# Each latency is printed beside its floor: what the game's own pacing adds even on a machine of
# infinite speed.
#
# Usage: bench/measure_window.sh [BUILD_DIR]   (default: build/release under the project root)
#        ROUNDS=10 CPU_SECONDS=5 bench/measure_window.sh   for a quick try (defaults 50 and 60).
# Goals: CPU < 2 % of one core at the prompt, < 0.5 % in a key wait; key to screen p95 < 50 ms in a
# key wait and within 10 ms of its floor at the prompt (whose pacing alone gives a 65 ms p95);
# first frame < 200 ms.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build/release}
for tool in Xvfb xdotool xwd xterm python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
for file in dunmarrow-keep tests/e2e/dk_screen_decoder; do
  [[ -x $build/$file ]] || { echo "missing $build/$file: build with -DDK_BUILD_TESTS=ON first" >&2; exit 1; }
done

display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
# -noreset: the server stays up when the last client leaves (between the start-up runs).
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$! measurer=
# The measurer ends the game and xterm it started; killing Xvfb ends them too, should it not.
cleanup() {
  if [[ -n $measurer ]]; then kill "$measurer" 2>/dev/null || true; wait "$measurer" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
trap 'exit 130' INT TERM
export DISPLAY=":$display"
for _ in $(seq 200); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

export GAME=$build/dunmarrow-keep DECODER=$build/tests/e2e/dk_screen_decoder
python3 - <<'PY' &
import ctypes, ctypes.util, os, random, signal, statistics, subprocess, sys, tempfile, time

GAME, DECODER = os.environ["GAME"], os.environ["DECODER"]
ROUNDS = int(os.environ.get("ROUNDS", 50))
CPU_SECONDS = float(os.environ.get("CPU_SECONDS", 60))
SEED = 20240601
PAUSE = (0.100, 0.300)  # seconds before each key: six 33 ms passes wide
KEYS = ("a", "BackSpace", "a", "BackSpace")  # per round and program; the echo ends empty
GAME_TITLE, XTERM_TITLE = "Dunmarrow Keep - v1.0", "latency-reference"
XTERM_X = 660  # beside the game window (0,0 to 640,480): neither may hide the other's pixels
CELL = 16  # pixel rows of one text row of the game
ROOM_TITLE_ROW, ROOM_TITLE = 18, b"__The Foreboding Gate _"
TICK = os.sysconf("SC_CLK_TCK")
rng = random.Random(SEED)
signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # so the finally below ends what we started


# --- X from this process: GetImage captures and XTest keys ---

x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
xtst = ctypes.CDLL(ctypes.util.find_library("Xtst"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XFlush.argtypes = [ctypes.c_void_p]
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
# A window not (yet) viewable fails GetImage; that is an empty capture, not the end of the script.
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ERROR_HANDLER)
xdisplay = x11.XOpenDisplay(None)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def capture(window, top, height, width=640):
    """The pixels of a band of the window, `height` rows from `top`; b"" when it cannot be read."""
    pointer = x11.XGetImage(xdisplay, int(window), 0, top, width, height, 0xFFFFFFFF, 2)  # ZPixmap
    if not pointer:
        return b""
    image = XImage.from_address(pointer)
    pixels = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    x11.XFree(image.data)
    x11.XFree(pointer)
    return pixels


def tap(key):
    """Presses and releases a key (an X keysym name) where the pointer is, as a keyboard would."""
    code = x11.XKeysymToKeycode(xdisplay, x11.XStringToKeysym(key.encode()))
    xtst.XTestFakeKeyEvent(xdisplay, code, True, 0)
    xtst.XTestFakeKeyEvent(xdisplay, code, False, 0)
    x11.XFlush(xdisplay)


def key_to_change(window, band, key):
    """Milliseconds from a key to the first capture of `band` (top, height, width) that differs."""
    baseline = capture(window, *band)
    t0 = time.monotonic()
    tap(key)
    while capture(window, *band) == baseline:
        if time.monotonic() - t0 > 2:
            raise SystemExit(f"{key!r}: the screen did not change within 2 s")
        time.sleep(0.0005)  # leaves the X server and the game the CPU they need
    return (time.monotonic() - t0) * 1000


def pause():
    time.sleep(rng.uniform(*PAUSE))


# --- Windows, text and /proc ---

def sh(*cmd):
    return subprocess.run(cmd, capture_output=True, check=False, timeout=10).stdout


def wait_for(what, probe, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        value = probe()
        if value:
            return value
        time.sleep(0.002)
    raise SystemExit(f"timed out waiting for {what}")


def find_window(title_pattern):
    out = sh("xdotool", "search", "--name", title_pattern).split()
    return int(out[0]) if out else None


def size(window):
    for line in sh("xdotool", "getwindowgeometry", str(window)).decode().splitlines():
        if "Geometry:" in line:
            return tuple(int(n) for n in line.split()[-1].split("x"))
    return 0, 0


def point_at(x, y):
    """Focus follows the pointer (no window manager): moving it chooses who gets the keys."""
    sh("xdotool", "mousemove", str(x), str(y))
    wait_for("the pointer", lambda: sh("xdotool", "getmouselocation").startswith(f"x:{x} y:{y} ".encode()))


def game_rows(window):
    """The game's 30 text rows as the screen decoder reads them (trailing spaces dropped)."""
    with tempfile.NamedTemporaryFile(suffix=".xwd") as dump:
        sh("xwd", "-silent", "-id", str(window), "-out", dump.name)
        rows = sh(DECODER, dump.name, "30").split(b"\n")[:30]
    return rows + [b""] * (30 - len(rows))  # a failed read is 30 empty rows


def wait_rows(window, what, predicate):
    def probe():
        rows = game_rows(window)
        return rows if predicate(rows) else None
    return wait_for(what, probe)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK  # utime + stime


def cpu_percent(pid, seconds):
    before, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / (time.monotonic() - t0)


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        return next(int(line.split()[1]) for line in f if line.startswith("VmHWM:"))


def percentile(ms, fraction):
    ms = sorted(ms)
    return ms[round(fraction * (len(ms) - 1))]


def latency_row(label, ms):
    return f"  {label:22}{min(ms):6.1f}{statistics.median(ms):8.1f}{percentile(ms, 0.95):8.1f} ms{len(ms):6d}"


# --- The measurements ---

started = []


def start(*cmd):
    proc = subprocess.Popen(cmd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    started.append(proc)
    return proc


def stop(proc):
    if proc.poll() is None:
        proc.kill()
    proc.wait()


def first_frame():
    """Process start to the first non-black capture; then checks that it is the prologue."""
    t0 = time.monotonic()
    proc = start(GAME)
    window = wait_for("the game window", lambda: find_window(f"^(Untitled|{GAME_TITLE})$"))
    while not capture(window, 0, 400).strip(b"\0"):  # 640x400 until the 30-row mode takes hold
        if time.monotonic() - t0 > 10:
            raise SystemExit("no first frame within 10 s")
        time.sleep(0.0005)
    elapsed = (time.monotonic() - t0) * 1000
    wait_rows(window, "the prologue", lambda rows: rows[4].startswith(b"__Prologue"))
    stop(proc)
    return elapsed


def start_game():
    """The game at its first prompt, in room 1: returns the process, its window and the prompt row."""
    proc = start(GAME)
    window = wait_for("the game window", lambda: find_window(f"^{GAME_TITLE}$"))
    wait_for("640x480", lambda: size(window) == (640, 480))
    point_at(320, 240)
    wait_rows(window, "the prologue", lambda rows: rows[4].startswith(b"__Prologue"))
    for _ in range(4):  # two pages that take two keys each; a fifth key would land in the prompt
        tap("x")
        time.sleep(0.02)
    rows = wait_rows(window, "room 1", lambda rows: rows[ROOM_TITLE_ROW - 1].startswith(ROOM_TITLE))
    prompt_row = 1 + next(i for i, row in enumerate(rows) if row.startswith(b">"))
    assert rows[prompt_row - 1] == b">", rows[prompt_row - 1]  # an empty echo
    return proc, window, prompt_row


def open_inventory(window):
    """I, Enter at the prompt: the inventory screen, which waits for a key."""
    tap("i")
    tap("Return")
    wait_rows(window, "the inventory screen", lambda rows: rows[0] == b"INVENTORY...")


def key_wait_sample(window, title_band, prompt_row):
    """From the prompt to the inventory screen, then a key back to the main screen, timed."""
    open_inventory(window)
    pause()
    ms = key_to_change(window, title_band, "x")
    wait_rows(window, "the main screen and an empty prompt",
              lambda rows: rows[ROOM_TITLE_ROW - 1].startswith(ROOM_TITLE) and rows[prompt_row - 1] == b">")
    return ms


try:
    starts = [first_frame() for _ in range(5)]

    game, window, prompt_row = start_game()
    # Bands of 16 pixel rows (top, height) that the countdown on row 2 never touches.
    prompt_band = ((prompt_row - 1) * CELL, CELL)  # the echo of the typed keys
    title_band = ((ROOM_TITLE_ROW - 1) * CELL, CELL)  # blank on the inventory screen
    xterm = start("xterm", "-T", XTERM_TITLE, "-geometry", f"80x30+{XTERM_X}+0", "-e", "cat")
    xwindow = wait_for("xterm", lambda: find_window(f"^{XTERM_TITLE}$"))
    wait_for("xterm mapped", lambda: capture(xwindow, 0, 1, 1))
    xwidth, xheight = size(xwindow)
    xterm_band = (0, 2 + (xheight - 4) // 30, xwidth)  # its first text row, inner border included

    t0 = time.monotonic()
    for _ in range(100):
        capture(window, *prompt_band)
    band_capture_ms = (time.monotonic() - t0) * 10

    prompt_ms, wait_ms, xterm_ms = [], [], []
    for _ in range(ROUNDS):
        point_at(320, 240)
        for key in KEYS:
            pause()
            prompt_ms.append(key_to_change(window, prompt_band, key))
        wait_ms.append(key_wait_sample(window, title_band, prompt_row))
        point_at(XTERM_X + xwidth // 2, xheight // 2)
        for key in KEYS:
            pause()
            xterm_ms.append(key_to_change(xwindow, xterm_band, key))

    point_at(320, 240)
    time.sleep(1)
    prompt_cpu = cpu_percent(game.pid, CPU_SECONDS)
    open_inventory(window)
    time.sleep(1)
    wait_cpu = cpu_percent(game.pid, CPU_SECONDS)
    peak_kb = peak_memory_kb(game.pid)
    assert game.poll() is None, "the game ended during the measurement"
finally:
    for proc in started:
        stop(proc)

# The floors: at the prompt a key waits up to one pass to be read and one more for its echo to be
# drawn, uniform over one to two passes; in a key wait nothing paces the frame.
pass_ms = 1000 / 30
floor = {"median": 1.5 * pass_ms, "p95": 1.95 * pass_ms}
print(f"{ROUNDS} rounds of {len(KEYS)} prompt keys, 1 key wait, {len(KEYS)} xterm keys; "
      f"pauses before keys uniform {PAUSE[0] * 1000:.0f}-{PAUSE[1] * 1000:.0f} ms, seed {SEED}")
print(f"one capture of a band: {band_capture_ms:.2f} ms, polled every 0.5 ms")
print(f"{'key to screen':24}{'min':>6}{'median':>8}{'p95':>8}{'keys':>9}   floor (median / p95)")
print(latency_row("prompt (edit loop)", prompt_ms) + f"   {floor['median']:4.1f} / {floor['p95']:4.1f} ms + draw"
      f"   goal p95 < {floor['p95'] + 10:.1f} ms (floor + 10)")
print(latency_row("key wait (inventory)", wait_ms) + "    0.0 /  0.0 ms + draw   goal p95 < 50 ms")
print(latency_row("xterm reference", xterm_ms))
print(f"  prompt floor: a key waits up to one {pass_ms:.1f} ms pass to be read, one more to be drawn")
print("  key-wait floor: the program wakes on the key and the reader's first pass presents at once")
print("    (over 65 ms after its last pass); the window last drew long before, so no 60 Hz wait")
print(f"CPU, game at the prompt ({CPU_SECONDS:.0f} s):     {prompt_cpu:5.2f} % of one core (goal < 2 %)")
print(f"CPU, game in a key wait ({CPU_SECONDS:.0f} s):     {wait_cpu:5.2f} % of one core (goal < 0.5 %)")
print(f"start to first frame ({len(starts)} starts):     median {statistics.median(starts):5.1f} ms, "
      f"max {max(starts):5.1f} ms (goal < 200 ms)")
print(f"peak resident memory (VmHWM):       {peak_kb} kB")
PY
measurer=$!
wait "$measurer"
