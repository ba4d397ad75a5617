"""The run command after its build (scripts/run.sh): kvintra.exe under Wine on your $DISPLAY, or without one on a
virtual two-monitor desktop with a screenshot, until Enter, Ctrl+C or its own "Avsluta". It then ends as its
operator ends it, writing its settings file, and only then are Wine and the desktop stopped."""
import os
import select
import sys
import time

from . import prefix, wine
from .console import say
from .desktop import VirtualDesktop
from .pictures import save_screen
from .program import App
from .session import interrupt_on_terminate, start_wine, stop_quietly
from .tree import PREFIX, ROOT, built

UNATTENDED_S = 30  # how long a run without a terminal lasts (scripts/run.sh says so before its build)


def wait_for_end(app):
    """Until Enter (or the end of input) in the terminal, or the program's own end; without a terminal to read
    from, 30 seconds."""
    if sys.stdin.isatty():
        while app.proc.poll() is None:
            if select.select([sys.stdin], [], [], 1)[0]:
                sys.stdin.readline()
                return
    else:
        end = time.time() + UNATTENDED_S
        while app.proc.poll() is None and time.time() < end:
            time.sleep(0.2)


def end(app):
    if app.proc is not None and app.proc.poll() is None:
        say('Ending Kvintra with its "Avsluta" and waiting until it has saved its settings (a few seconds)')
        if not app.quit(timeout=20):
            print("Kvintra did not end within 20 s; stopping Wine anyway.")


def show(app, desktop):
    say("Starting Kvintra (a few seconds)")
    try:
        app.start(fresh_settings=False, display_at=None, timeout=60)
    except AssertionError:
        print("Kvintra did not show its control panel and display within 60 s.", file=sys.stderr)
        return False
    if desktop:
        shot = os.path.join(ROOT, "build", "kvintra-desktop.png")
        save_screen(shot)
        print("Kvintra is running on a virtual two-monitor desktop (%s). Screenshot: %s" % (desktop.display, shot))
    else:
        print("Kvintra is running on your display: the control panel and the display on monitor 2 (or 1).")
    if sys.stdin.isatty():
        print('Press Enter (or Ctrl+C) to end it; it then saves its settings. Closing it with "Avsluta" works too.')
    else:
        print("No terminal to read from: it ends by itself in %d seconds and then saves its settings." % UNATTENDED_S)
    return True


def main():
    interrupt_on_terminate()
    prefix.put_back_settings(PREFIX)  # left set aside by a test command that did not end
    # A session of its own: Ctrl+C in the terminal must not reach Wine, which would end the program on the spot.
    app = App(built("kvintra.exe"), built("kvprobe.exe"), own_session=True)
    desktop = None
    server = None
    code = 0
    try:
        if not os.environ.get("DISPLAY"):
            say("Starting a virtual two-monitor desktop (a second)")
            desktop = VirtualDesktop()
            desktop.start()
            os.environ["DISPLAY"] = desktop.display
        server = wine.Server(PREFIX, os.environ["DISPLAY"])
        start_wine(server, managed=desktop is None)
        if show(app, desktop):
            wait_for_end(app)
        else:
            code = 1
    except KeyboardInterrupt:
        code = 130
    finally:
        stop_quietly(lambda: end(app), *[part.stop for part in (server, desktop) if part])
    ini = prefix.settings_file(PREFIX)
    if os.path.isfile(ini):
        print("Settings file (kept for the next run): " + ini)
    else:
        print("No settings file was written (it would be %s)." % ini)
    return code


if __name__ == "__main__":
    sys.exit(main())
