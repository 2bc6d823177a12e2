#!/usr/bin/env python3
"""Start-up of Ry Graph on a virtual display (Xvfb): the time from starting
the program to the moment its first window is mapped, the processor time
the program took until then, and its peak memory (resident set) at that
moment. Not run by CTest; run it by
hand after a build, on a quiet machine:

    bench/bench_startup.py                    # build/app/rygraph, 15 runs
    bench/bench_startup.py --runs 30 --program path/to/rygraph
    bench/bench_startup.py --gl-integration xcb_glx   # as if the user set it

Each run starts the program afresh (after one run that is not counted, which
fills the file caches), waits for the X server to report the window mapped,
reads the processor time and the peak resident set from /proc and ends the
program. The program
gets an empty settings folder. Medians, minima and maxima are printed.
"""

import argparse
import ctypes
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19  # X event type
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class XEvent(ctypes.Union):
    # Only the type is read; the union is 24 longs in Xlib.
    _fields_ = [("type", ctypes.c_int), ("pad", ctypes.c_long * 24)]


def start_xvfb():
    """Starts Xvfb on a free display; returns the process and the display name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(read_end, 16)
        if not chunk:
            server.kill()
            sys.exit("Xvfb did not start")
        number += chunk
    os.close(read_end)
    return server, ":" + number.decode().strip()


class MapWatcher:
    """Reports the windows mapped on the display's root window."""

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XPending.argtypes = [ctypes.c_void_p]
        self.x11.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x11.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        if not self.display:
            sys.exit("cannot open display " + display_name)
        root = self.x11.XDefaultRootWindow(self.display)
        # Without a window manager a top-level window is a child of the root.
        self.x11.XSelectInput(self.display, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x11.XFlush(self.display)
        self.socket = self.x11.XConnectionNumber(self.display)

    def _mapped_in_queue(self):
        event = XEvent()
        mapped = False
        while self.x11.XPending(self.display):
            self.x11.XNextEvent(self.display, ctypes.byref(event))
            mapped = mapped or event.type == MAP_NOTIFY
        return mapped

    def forget(self):
        """Drops the events so far (the ends of earlier runs)."""
        self._mapped_in_queue()

    def wait_for_map(self, process, timeout):
        """True when a window was mapped before `timeout` seconds passed and
        while the process ran."""
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            if self._mapped_in_queue():
                return True
            if process.poll() is not None:
                return False
            select.select([self.socket], [], [], 0.05)
        return False


def peak_resident_mib(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


def cpu_ms(pid):
    """The processor time of all the program's threads so far; on a busy
    machine it says more than the time on the clock."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        with open("/proc/%d/task/%s/schedstat" % (pid, task)) as schedstat:
            total += int(schedstat.read().split()[0])
    return total / 1e6


def one_run(program, environment, watcher):
    watcher.forget()
    start = time.monotonic()
    process = subprocess.Popen([program], env=environment,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        if not watcher.wait_for_map(process, 30):
            sys.exit("the program mapped no window (exit code %s)" % process.poll())
        elapsed_ms = (time.monotonic() - start) * 1000
        peak = peak_resident_mib(process.pid)
        cpu = cpu_ms(process.pid)
    finally:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
    return elapsed_ms, cpu, peak


def summary(name, unit, values):
    return "%-22s median %7.1f %s   min %7.1f   max %7.1f" % (
        name, statistics.median(values), unit, min(values), max(values))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--program", default=os.path.join(here, "..", "build", "app", "rygraph"))
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--gl-integration", metavar="VALUE",
                        help="QT_XCB_GL_INTEGRATION as the user would set it (the program then keeps it)")
    arguments = parser.parse_args()
    program = os.path.abspath(arguments.program)
    if not os.access(program, os.X_OK):
        sys.exit("no program at " + program + " (build first)")

    server, display = start_xvfb()
    try:
        watcher = MapWatcher(display)
        with tempfile.TemporaryDirectory() as settings:
            environment = dict(os.environ, DISPLAY=display, XDG_CONFIG_HOME=settings,
                               QT_QPA_PLATFORM="xcb")
            environment.pop("QT_XCB_GL_INTEGRATION", None)
            if arguments.gl_integration:
                environment["QT_XCB_GL_INTEGRATION"] = arguments.gl_integration
            one_run(program, environment, watcher)  # fills the file caches
            times, cpus, peaks = [], [], []
            for _ in range(arguments.runs):
                elapsed_ms, cpu, peak = one_run(program, environment, watcher)
                times.append(elapsed_ms)
                cpus.append(cpu)
                peaks.append(peak)
    finally:
        server.terminate()
        server.wait()

    print("%s, %d runs%s" % (program, arguments.runs,
                             ", QT_XCB_GL_INTEGRATION=" + arguments.gl_integration
                             if arguments.gl_integration else ""))
    print(summary("start to mapped window", "ms ", times))
    print(summary("processor time to it", "ms ", cpus))
    print(summary("peak resident memory", "MiB", peaks))


if __name__ == "__main__":
    main()
