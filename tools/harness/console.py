"""What the commands tell the person at the terminal."""
import sys
import tempfile
import threading


def say(text):
    """One line before each step that takes more than a few seconds: what, and about how long."""
    print("\n== " + text, flush=True)


class LiveLines:
    """The lines that several programs write, shown as they come, whole, each program's with its own mark before
    them. The programs write into files, never pipes, which a Wine service that one of them starts would hold
    open."""

    POLL_S = 0.2

    def __init__(self):
        self._sources = []
        self._done = threading.Event()
        self._thread = threading.Thread(target=self._follow, daemon=True)

    def output(self, mark):
        """A file to give a program as its output; its lines are shown with the mark before them."""
        written = tempfile.NamedTemporaryFile()
        self._sources.append({"mark": mark.encode(), "file": written, "read": open(written.name, "rb"),
                              "rest": b""})
        return written

    def __enter__(self):
        self._thread.start()
        return self

    def __exit__(self, *exc):
        self._done.set()
        self._thread.join()
        for source in self._sources:
            source["read"].close()
            source["file"].close()
        return False

    def _follow(self):
        while True:
            last = self._done.is_set()  # set once the programs have ended: what follows is all there is
            for source in self._sources:
                self._show(source, last)
            if last:
                return
            self._done.wait(self.POLL_S)

    @staticmethod
    def _show(source, last):
        lines = (source["rest"] + source["read"].read()).split(b"\n")
        source["rest"] = lines.pop()
        if last and source["rest"]:
            lines.append(source["rest"])
        if lines:
            sys.stdout.flush()
            sys.stdout.buffer.write(b"".join(source["mark"] + line + b"\n" for line in lines))
            sys.stdout.flush()
