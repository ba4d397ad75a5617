"""Waiting for a condition with a deadline, and checking that one holds for a while."""
import time


def wait_for(condition, timeout=15.0, step=0.1, what="condition"):
    """The condition's first true value; fails once the deadline has passed without one."""
    end = time.time() + timeout
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(step)
    raise AssertionError("timed out waiting for " + what)


def holds_for(condition, seconds, step=0.1, what="condition"):
    """Checks that a condition stays true for a while: for what must not happen, such as an error box."""
    end = time.time() + seconds
    while time.time() < end:
        if not condition():
            raise AssertionError("no longer true: " + what)
        time.sleep(step)
