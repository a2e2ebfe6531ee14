"""What the robustness runs share: starting the desktop program headless, reading its output
while it runs, and telling a clean end from a crash, a sanitizer report or a hang."""

import os
import queue
import subprocess
import threading
import time

SANITIZER_MARKS = ("runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                   "ERROR: ", "Segmentation fault")


def sanitizer_report(text):
    """The first line of a sanitizer's or the C library's report in the output, or None."""
    for line in text.splitlines():
        if any(mark in line for mark in SANITIZER_MARKS):
            return line.strip()
    return None


class Run:
    """One launch of the program, its output (stdout and stderr together) read line by line."""

    def __init__(self, command, env=None):
        self.command = [str(part) for part in command]
        self.lines = []
        self._queue = queue.Queue()
        self.started = time.monotonic()
        self.last_output = self.started
        self.process = subprocess.Popen(self.command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                        stdin=subprocess.DEVNULL, env=env)
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        for raw in self.process.stdout:
            self._queue.put(raw.decode("utf-8", "replace").rstrip("\n"))
        self._queue.put(None)

    def _take(self, timeout):
        try:
            line = self._queue.get(timeout=timeout)
        except queue.Empty:
            return False
        if line is not None:
            self.lines.append(line)
            self.last_output = time.monotonic()
        return line

    def wait_for_line(self, piece, timeout):
        """True once a line containing `piece` came; False if the program ended or time ran out."""
        deadline = time.monotonic() + timeout
        for line in self.lines:
            if piece in line:
                return True
        while time.monotonic() < deadline:
            line = self._take(min(0.2, max(0.0, deadline - time.monotonic())))
            if line is None:
                return False
            if line and piece in line:
                return True
        return False

    def finish(self, timeout, quiet_limit=None):
        """Waits for the end; returns (exit code, None) or (None, why) for a hang. `quiet_limit`:
        seconds without output after which the run counts as hung."""
        deadline = time.monotonic() + timeout
        ended = False
        while True:
            line = self._take(0.2)
            if line is None:
                ended = True
                break
            now = time.monotonic()
            if now > deadline:
                break
            if quiet_limit and now - self.last_output > quiet_limit and self.process.poll() is None:
                break
        if not ended:
            self.process.kill()
            self.process.wait()
            return None, "no end within %.0f s (%.0f s without output)" % (
                time.monotonic() - self.started, time.monotonic() - self.last_output)
        return self.process.wait(), None

    def kill(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        while self._take(0.5) is not None:
            pass

    @property
    def text(self):
        return "\n".join(self.lines)


def environment():
    env = dict(os.environ)
    # Reports stop the run at once; a leak at exit counts as a failure too.
    env.setdefault("ASAN_OPTIONS", "abort_on_error=0:detect_leaks=1")
    env.setdefault("UBSAN_OPTIONS", "print_stacktrace=1:halt_on_error=1")
    return env
