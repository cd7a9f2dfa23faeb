#!/usr/bin/env bash
# Measures the game window under Xvfb with the echo test program: CPU while it waits in a
# 30-passes-a-second edit loop and in a key wait, key-to-screen latency (xdotool key to the first
# changed capture of the window, taken with xwd's GetImage request in-process) with xterm measured the same way as the reference, start to first frame,
# and peak resident memory.
# Usage: bench/measure_window.sh [BUILD_DIR]   (default: build-window beside this script)
# Goals: edit loop < 2% of one core, key wait < 0.5%, p95 key-to-screen < 50 ms, first frame < 200 ms.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-window}
for tool in Xvfb xdotool xwd xterm python3; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 1; }
done
[[ -x $build/tests/e2e/dk_echo_game ]] || { echo "build dk_echo_game in $build first" >&2; exit 1; }

display=90
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null || true' EXIT
export DISPLAY=":$display"
for _ in $(seq 200); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.05; done

ECHO_GAME=$build/tests/e2e/dk_echo_game DECODER=$build/tests/e2e/dk_screen_decoder python3 - <<'PY'
import ctypes, ctypes.util, os, statistics, subprocess, tempfile, time

ECHO, DECODER = os.environ["ECHO_GAME"], os.environ["DECODER"]
TICK = os.sysconf("SC_CLK_TCK")
dump = tempfile.NamedTemporaryFile(suffix=".xwd", delete=False).name


def sh(*cmd):
    return subprocess.run(cmd, capture_output=True, check=False).stdout


def find(title):
    out = sh("xdotool", "search", "--name", f"^{title}$").split()
    return out[0].decode() if out else None


def wait_window(title, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        w = find(title)
        if w:
            return w
        time.sleep(0.002)
    raise SystemExit(f"no window {title!r}")


def capture_xwd(window):
    subprocess.run(["xwd", "-silent", "-id", window, "-out", dump], check=False)
    with open(dump, "rb") as f:
        return f.read()


# The same GetImage request xwd makes, without starting a process per capture, so the
# latency figures resolve to a few milliseconds.
x11 = ctypes.CDLL(ctypes.util.find_library("X11"))
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                          ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ERROR_HANDLER)
xdisplay = x11.XOpenDisplay(None)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


def capture(window, width=640, height=480):
    pointer = x11.XGetImage(xdisplay, int(window), 0, 0, width, height, 0xFFFFFFFF, 2)
    if not pointer:
        return b""
    image = XImage.from_address(pointer)
    pixels = ctypes.string_at(image.data, image.bytes_per_line * image.height)
    x11.XFree(image.data)
    x11.XFree(pointer)
    return pixels


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICK


def cpu_percent(pid, seconds=5.0):
    before, t0 = cpu_seconds(pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (cpu_seconds(pid) - before) / (time.monotonic() - t0)


def start_echo(mode):
    proc = subprocess.Popen([ECHO, mode], stdout=subprocess.DEVNULL)
    window = wait_window("Untitled")
    sh("xdotool", "mousemove", "--sync", "100", "100")
    sh("xdotool", "key", "x")
    wait_window("Echo Test")
    time.sleep(0.5)
    return proc, window


def window_width(window):
    for line in sh("xdotool", "getwindowgeometry", window).decode().splitlines():
        if "Geometry:" in line:
            return int(line.split()[-1].split("x")[0])
    return 640


def latencies(window, count=50):
    """xdotool key to the first capture that differs; keys alternate a / BackSpace. Only the top
    96 pixel rows are captured (the echoed text is there) to keep each capture short."""
    results, width = [], window_width(window)
    for i in range(count):
        time.sleep(0.15)  # let the screen settle
        baseline = capture(window, width, 96)
        t0 = time.monotonic()
        sh("xdotool", "key", "a" if i % 2 == 0 else "BackSpace")
        while capture(window, width, 96) == baseline:
            if time.monotonic() - t0 > 2:
                break
        results.append((time.monotonic() - t0) * 1000)
    return results


def summary(ms):
    ms = sorted(ms)
    return f"median {statistics.median(ms):5.1f} ms, p95 {ms[int(0.95 * (len(ms) - 1))]:5.1f} ms"


def first_frame():
    """Process start to the first capture that shows the start screen."""
    t0 = time.monotonic()
    proc = subprocess.Popen([ECHO], stdout=subprocess.DEVNULL)
    window = wait_window("Untitled")
    while not any(capture(window, 640, 400)):  # black until the first frame shows
        pass
    elapsed = (time.monotonic() - t0) * 1000
    capture_xwd(window)
    text = subprocess.run([DECODER, dump, "25"], capture_output=True).stdout
    assert text.startswith(b"ECHO START"), text[:80]
    proc.kill(); proc.wait()
    return elapsed


def peak_memory_kb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    return 0



proc, window = start_echo("edit")
edit_cpu = cpu_percent(proc.pid)
t0 = time.monotonic(); capture_xwd(window); xwd_ms = (time.monotonic() - t0) * 1000
t0 = time.monotonic(); capture(window, 640, 96); get_image_ms = (time.monotonic() - t0) * 1000
edit_latency = latencies(window)
peak_edit = peak_memory_kb(proc.pid)
proc.kill(); proc.wait()

proc, window = start_echo("wait")
wait_cpu = cpu_percent(proc.pid)
wait_latency = latencies(window)
peak_wait = peak_memory_kb(proc.pid)
proc.kill(); proc.wait()

starts = [first_frame() for _ in range(5)]

xterm = subprocess.Popen(["xterm", "-T", "latency-reference", "-geometry", "80x30+0+0", "-e", "cat"])
xwin = wait_window("latency-reference")
sh("xdotool", "mousemove", "--sync", "100", "100")
time.sleep(0.5)
xterm_latency = latencies(xwin)
xterm.kill(); xterm.wait()
os.unlink(dump)

print(f"one capture: xwd {xwd_ms:5.1f} ms, GetImage of the top 96 rows {get_image_ms:5.1f} ms (latency resolution)")
print(f"CPU, 30-passes-a-second edit loop:     {edit_cpu:5.2f} % of one core (goal < 2 %)")
print(f"CPU, waiting for a key:                {wait_cpu:5.2f} % of one core (goal < 0.5 %)")
print(f"key to screen, edit loop (50 keys):    {summary(edit_latency)} (goal p95 < 50 ms)")
print(f"key to screen, key wait (50 keys):     {summary(wait_latency)}")
print(f"key to screen, xterm reference:        {summary(xterm_latency)}")
print(f"start to first frame (5 starts):       median {statistics.median(starts):5.1f} ms, max {max(starts):5.1f} ms (goal < 200 ms)")
print(f"peak resident memory (VmHWM):          {peak_edit} kB edit loop, {peak_wait} kB key wait")
PY
