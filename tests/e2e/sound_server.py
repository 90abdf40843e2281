# SPDX-License-Identifier: GPL-3.0-or-later
"""A private PulseAudio server for one test: a null sink at CD rate and format, a socket in a
folder of the test's own (found there by every client of the server's own library, the player
among them), a HOME whose ALSA configuration sends ALSA's default device to that server too,
and a capture of everything the sink played, taken from its monitor with parec.

PulseAudio refuses nothing as root in this form, it only warns: -n leaves out the system's
default.pa (so no real sound card, session bus or X11 module is touched), --daemonize=no keeps
it our child, --exit-idle-time=-1 keeps it up while no client is connected, and the private
XDG_RUNTIME_DIR and PULSE_RUNTIME_PATH keep its pid file and socket away from any other
server. Clients are told not to spawn a server of their own (client.conf autospawn = no)."""

import os
import re
import shutil
import signal
import subprocess
import tempfile

from xsession import end_process, require, wait_until

RATE = 44100
CHANNELS = 2
FRAME_BYTES = 4  # s16le stereo
SINK = "tarvik_test"
START_TIMEOUT_S = 20
# The capture's buffer in the server: parec may be kept from running for a while on a busy
# machine, and what overflows a smaller buffer is lost from the capture, not from the play.
CAPTURE_LATENCY_MS = 2000
# Silence at least this long parts two stretches of sound.
PARTING_SILENCE_S = 0.1
# A stretch of sound shorter than this is no music: the last frame of a capture may read as
# a click while parec is writing it.
SHORTEST_SOUND_S = 0.001


class SoundServer:
    def __init__(self, sink_rate=RATE, with_sink=True):
        require("pulseaudio", "pactl", "parec")
        self.folder = tempfile.mkdtemp(prefix="tarvik-pulse-")
        self.runtime = os.path.join(self.folder, "run")
        self.home = os.path.join(self.folder, "home")
        os.makedirs(self.runtime, mode=0o700)
        os.makedirs(os.path.join(self.home, ".config", "pulse"))
        self.socket = os.path.join(self.runtime, "native")
        self.capture_path = os.path.join(self.folder, "capture.raw")
        self._server = None
        self._capture = None
        self.sink_rate = sink_rate
        self.with_sink = with_sink  # False: a server with no sound device, which refuses every stream
        self.capture_rate = RATE
        self._write_configuration()
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _write_configuration(self):
        with open(os.path.join(self.folder, "server.pa"), "w", encoding="utf-8") as f:
            if self.with_sink:
                f.write(f"load-module module-null-sink sink_name={SINK} rate={self.sink_rate} format=s16le "
                        f"channels={CHANNELS}\n")
            f.write(f"load-module module-native-protocol-unix auth-anonymous=1 socket={self.socket}\n")
            if self.with_sink:
                f.write(f"set-default-sink {SINK}\n")
        with open(os.path.join(self.home, ".asoundrc"), "w", encoding="utf-8") as f:
            f.write(f'pcm.!default {{ type pulse server "unix:{self.socket}" }}\n'
                    f'ctl.!default {{ type pulse server "unix:{self.socket}" }}\n')
        with open(os.path.join(self.home, ".config", "pulse", "client.conf"), "w", encoding="utf-8") as f:
            f.write("autospawn = no\n")

    @property
    def env(self):
        """What a client of this server (the player, parec, pactl) runs with."""
        return dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                    PULSE_SERVER=f"unix:{self.socket}", PULSE_RUNTIME_PATH=self.runtime)

    def player_env(self):
        """The player finds the server as a desktop's clients do: in the runtime folder."""
        env = self.env
        del env["PULSE_SERVER"]
        return env

    def restart(self):
        """Ends the server and the capture, as when a user restarts the sound server, and starts
        a new one on the same socket; the capture starts afresh with start_capture."""
        end_process(self._capture)
        end_process(self._server)
        self._log.close()
        self._capture = None
        os.remove(self.capture_path)
        self._start()

    def _start(self):
        env = dict(self.env, XDG_RUNTIME_DIR=self.runtime)
        self._log = open(os.path.join(self.folder, "server.log"), "w", encoding="utf-8")
        self._server = subprocess.Popen(
            ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
             "--disable-shm=no", "--realtime=no", "--high-priority=no", "--log-target=stderr",
             "-F", os.path.join(self.folder, "server.pa")],
            env=env, stdout=self._log, stderr=subprocess.STDOUT)
        wait_until(self._answers, "the sound server to start", START_TIMEOUT_S)

    def _answers(self):
        if self._server.poll() is not None:
            raise AssertionError(f"the sound server ended: {self.server_log()}")
        if not self.with_sink:
            return "Server Name" in self.pactl("info", check=False)
        return self.pactl("list", "short", "sinks", check=False).find(SINK) >= 0

    @property
    def pid(self):
        return self._server.pid

    def freeze(self):
        """Stops the server (SIGSTOP): it keeps its socket but answers nothing, as a hung one."""
        self._server.send_signal(signal.SIGSTOP)

    def thaw(self):
        self._server.send_signal(signal.SIGCONT)

    def server_log(self):
        with open(os.path.join(self.folder, "server.log"), encoding="utf-8", errors="replace") as f:
            return f.read()[-2000:]

    def pactl(self, *args, check=True):
        result = subprocess.run(["pactl", *args], env=self.env, capture_output=True, text=True, timeout=20)
        if check and result.returncode:
            raise AssertionError(f"pactl {' '.join(args)}: {result.stderr}")
        return result.stdout

    def streams(self):
        """The playback streams connected now (one line each)."""
        return [line for line in self.pactl("list", "short", "sink-inputs").splitlines() if line.strip()]

    def start_capture(self):
        """Records the sink's monitor at CD rate from now on, into capture_path."""
        self._capture = subprocess.Popen(
            ["parec", "-d", f"{SINK}.monitor", "--format=s16le", f"--rate={self.capture_rate}", f"--channels={CHANNELS}",
             "--raw", f"--latency-msec={CAPTURE_LATENCY_MS}", self.capture_path],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # An idle null sink takes a second or two before its monitor hands out the first
        # samples; what plays before then would be missing from the capture.
        wait_until(lambda: len(self.captured()) > 0, "the capture to start", START_TIMEOUT_S)

    def captured(self):
        """The frames captured so far, whole frames only."""
        try:
            with open(self.capture_path, "rb") as f:
                data = f.read()
        except FileNotFoundError:
            return b""
        return data[:len(data) - len(data) % FRAME_BYTES]

    def sounding(self):
        """The stretches of sound in the capture, [(start, end)] in seconds."""
        data = self.captured()
        quiet = rb"(?:\0\0\0\0){%d,}" % int(PARTING_SILENCE_S * self.capture_rate)
        stretches, at = [], 0
        for silence in re.finditer(quiet, data):
            if silence.start() > at:
                stretches.append((at, silence.start()))
            at = silence.end()
        if at < len(data):
            stretches.append((at, len(data)))
        seconds = [(start / FRAME_BYTES / self.capture_rate, end / FRAME_BYTES / self.capture_rate)
                   for start, end in stretches]
        return [(start, end) for start, end in seconds if end - start >= SHORTEST_SOUND_S]

    def silent_tail(self):
        """Seconds of silence at the end of the capture, after the last stretch of sound."""
        sounding = self.sounding()
        return len(self.captured()) / FRAME_BYTES / self.capture_rate - (sounding[-1][1] if sounding else 0)

    def close(self):
        if self._server and self._server.poll() is None:
            self.thaw()
        for process in (self._capture, self._server):
            end_process(process)
        if self._server:
            self._log.close()
        shutil.rmtree(self.folder, ignore_errors=True)
