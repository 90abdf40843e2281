# SPDX-License-Identifier: GPL-3.0-or-later
"""A private X display for one end-to-end test: Xvfb on a display number of its own, an
optional window manager, and the few things a test does on it (find windows, type keys,
click, send the window manager's messages, take screenshots)."""

import ctypes
import ctypes.util
import os
import shutil
import subprocess
import tempfile
import time

# How long a test waits for the desktop to react before it calls the reaction missing.
WINDOW_MANAGER_ATTEMPTS = 3
REACTION_TIMEOUT_S = 20  # generous: CI machines may be busy with parallel builds and tests
POLL_INTERVAL_S = 0.05


class Unavailable(RuntimeError):
    """A tool the tests need is not installed."""


def require(*tools):
    for tool in tools:
        if shutil.which(tool) is None:
            raise Unavailable(f"{tool} is not installed; scripts/setup installs it")


def wait_until(condition, what, timeout=REACTION_TIMEOUT_S):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(POLL_INTERVAL_S)


def end_process(process, timeout=5):
    """Asks a helper process to end, and ends it when it does not within the timeout."""
    if process and process.poll() is None:
        process.terminate()
        try:
            process.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class XSession:
    """window_manager: True for openbox (a manager of the desktop conventions), "twm" for an
    older one that only manages the windows, False for none. screen: the display's size."""

    def __init__(self, window_manager=True, screen=(1024, 768)):
        require("Xvfb", "xdotool", "xprop", "xwininfo")
        self._processes = []
        try:
            self._start(window_manager, screen)
        except BaseException:
            self.close()  # no server or manager outlives a session that failed to start
            raise

    def _start(self, window_manager, screen):
        read_end, write_end = os.pipe()
        # Xvfb picks a free display number itself and tells it on the pipe, so tests that run
        # side by side never share a display. Without -noreset the server starts afresh each
        # time its last client leaves, and refuses connections meanwhile: with no window
        # manager that happens between any two tools that look at the display.
        xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{screen[0]}x{screen[1]}x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self._processes.append(xvfb)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env = dict(os.environ, DISPLAY=self.display)
        # The number comes a moment before the server takes every connection.
        wait_until(self.accepts_connections, "the display")
        if window_manager:
            if window_manager == "twm":
                self._start_window_manager(["twm"], self.any_window_manager_running)
            else:
                self._start_window_manager(["openbox", "--sm-disable"], self.window_manager_running)

    def _start_window_manager(self, command, running):
        require(command[0])
        # Each manager gets folders of its own for its cache and settings, so managers started
        # side by side do not meet there; one that dies while starting is started again.
        self._wm_home = tempfile.mkdtemp(prefix="tarvik-wm-")
        env = dict(self.env, HOME=self._wm_home, XDG_CACHE_HOME=self._wm_home,
                   XDG_CONFIG_HOME=self._wm_home, XDG_DATA_HOME=self._wm_home)
        for attempt in range(WINDOW_MANAGER_ATTEMPTS):
            manager = subprocess.Popen(command, env=env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self._processes.append(manager)
            try:
                wait_until(lambda: running() or manager.poll() is not None,
                           "the window manager")
            except AssertionError:
                if attempt + 1 == WINDOW_MANAGER_ATTEMPTS:
                    raise
                continue
            if manager.poll() is None:
                return
        raise AssertionError("the window manager did not stay up")

    def close(self):
        for process in reversed(self._processes):
            end_process(process)
        self._processes.clear()
        if getattr(self, "_wm_home", None):
            shutil.rmtree(self._wm_home, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # Tools run on this display.
    def run(self, *args, check=True):
        result = subprocess.run(list(args), env=self.env, capture_output=True, text=True)
        if check and result.returncode != 0:
            raise AssertionError(f"{args[0]} failed: {result.stderr.strip()}")
        return result.stdout

    def xdotool(self, *args):
        return self.run("xdotool", *args)

    def accepts_connections(self):
        return subprocess.run(["xprop", "-root", "-len", "0", "_NET_SUPPORTED"], env=self.env,
                              capture_output=True).returncode == 0

    def window_manager_running(self):
        """True once a manager of the desktop conventions runs (openbox; twm is none)."""
        out = self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check=False)
        return "window id" in out

    def any_window_manager_running(self):
        """True once a manager holds the root window's substructure redirect, as every window
        manager does, twm too."""
        out = self.run("xwininfo", "-root", "-events", check=False)
        return "SubstructureRedirect" in out

    def windows_named(self, name, only_visible=True):
        visible = ["--onlyvisible"] if only_visible else []
        out = self.run("xdotool", "search", *visible, "--name", f"^{name}$", check=False)
        return [int(w) for w in out.split()]

    def visible_top_windows(self):
        """The mapped children of the root window: frames, and menus while they are open."""
        out = self.run("xdotool", "search", "--onlyvisible", "--maxdepth", "1", "--name", "", check=False)
        return {int(w) for w in out.split()}

    def window_named(self, name, only_visible=True):
        found = wait_until(lambda: self.windows_named(name, only_visible), f"a window named {name}")
        if len(found) != 1:
            raise AssertionError(f"{len(found)} windows named {name}")
        return found[0]

    def geometry(self, window):
        """The window's client area: x, y (screen), width, height."""
        out = self.run("xwininfo", "-id", str(window))
        fields = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            fields[key] = value.strip()
        return (int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"]),
                int(fields["Width"]), int(fields["Height"]))

    def property(self, window, name):
        out = self.run("xprop", "-id", str(window), name)
        _, _, value = out.partition("=")
        return value.strip()

    def focus(self, window):
        if self.window_manager_running():
            self.xdotool("windowactivate", "--sync", str(window))
        else:
            self.xdotool("windowfocus", "--sync", str(window))

    def key(self, *keys):
        self.xdotool("key", *keys)

    def click(self, x, y, button=1):
        self.xdotool("mousemove", str(x), str(y), "click", str(button))

    def screenshot(self, path, window=None):
        require("import")
        self.run("import", "-window", str(window) if window else "root", path)

    def send_client_message(self, window, message_type, data, to_root=False):
        """Sends a 32-bit client message about window, to the window itself or to the root
        window for the window manager, as desktop tools do."""
        xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XInternAtom.restype = ctypes.c_ulong
        xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        xlib.XDefaultRootWindow.restype = ctypes.c_ulong
        xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        xlib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                    ctypes.c_void_p]
        xlib.XFlush.argtypes = [ctypes.c_void_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]

        class ClientMessage(ctypes.Structure):
            _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                        ("display", ctypes.c_void_p), ("window", ctypes.c_ulong),
                        ("message_type", ctypes.c_ulong), ("format", ctypes.c_int),
                        ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 16)]

        client_message = 33
        substructure_masks = (1 << 19) | (1 << 20)  # what window managers listen for on the root
        display = xlib.XOpenDisplay(self.display.encode())
        if not display:
            raise AssertionError("cannot open the test display")
        try:
            event = ClientMessage()
            event.type = client_message
            event.window = window
            event.message_type = xlib.XInternAtom(display, message_type.encode(), 0)
            event.format = 32
            for i, value in enumerate(data):
                event.data[i] = xlib.XInternAtom(display, value.encode(), 0) if isinstance(value, str) else value
            target = xlib.XDefaultRootWindow(display) if to_root else window
            mask = substructure_masks if to_root else 0
            if not xlib.XSendEvent(display, target, 0, mask, ctypes.byref(event)):
                raise AssertionError("XSendEvent failed")
            xlib.XFlush(display)
        finally:
            xlib.XCloseDisplay(display)

    def cursor_image(self):
        """The pointer's image as the server shows it now (XFixes): its size, hot spot and
        pixels, so that two looks can be compared."""
        xlib = ctypes.CDLL(ctypes.util.find_library("X11"))
        xfixes = ctypes.CDLL(ctypes.util.find_library("Xfixes"))

        class CursorImage(ctypes.Structure):
            _fields_ = [("x", ctypes.c_short), ("y", ctypes.c_short), ("width", ctypes.c_ushort),
                        ("height", ctypes.c_ushort), ("xhot", ctypes.c_ushort), ("yhot", ctypes.c_ushort),
                        ("cursor_serial", ctypes.c_ulong), ("pixels", ctypes.POINTER(ctypes.c_ulong)),
                        ("atom", ctypes.c_ulong), ("name", ctypes.c_char_p)]

        xlib.XOpenDisplay.restype = ctypes.c_void_p
        xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        xlib.XFree.argtypes = [ctypes.c_void_p]
        xfixes.XFixesGetCursorImage.restype = ctypes.POINTER(CursorImage)
        xfixes.XFixesGetCursorImage.argtypes = [ctypes.c_void_p]
        display = xlib.XOpenDisplay(self.display.encode())
        if not display:
            raise AssertionError("cannot open the test display")
        try:
            image = xfixes.XFixesGetCursorImage(display)
            if not image:
                raise AssertionError("the server tells no cursor image")
            c = image.contents
            pixels = tuple(c.pixels[i] for i in range(c.width * c.height))
            look = (c.width, c.height, c.xhot, c.yhot, pixels)
            xlib.XFree(image)
            return look
        finally:
            xlib.XCloseDisplay(display)
