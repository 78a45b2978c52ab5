"""Imported by the desktop tests on the accessibility bus: each check says "ok: …" or "FAILED: …"
and a failure is kept in failures, so a test runs every check and reports them at the end."""

import time

from gi.repository import GLib

failures = []


def check(what, condition, seen=None):
    if condition:
        print("ok:", what)
    else:
        failures.append(what)
        print("FAILED:", what, "" if seen is None else f"(seen: {seen!r})")
    return condition


def pump():
    """Lets the bus deliver what the game sent, the events above all."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(condition, seconds):
    """Polls condition until it is true or the seconds are up; returns its last value."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        value = condition()
        if value or time.monotonic() > deadline:
            return value
        time.sleep(0.05)
