"""The frame of a black-box test script: its options from CTest, its program, and its verdict line."""
import argparse
import os
import sys

from .program import App


def parse_args(options=()):
    """--exe (kvintra.exe), --probe (kvprobe.exe), --out (a folder for pictures and logs), all required, and the
    test's own options: a name for a required one, (name, default) for one that may be left out."""
    p = argparse.ArgumentParser()
    for option in ("exe", "probe", "out") + tuple(options):
        if isinstance(option, str):
            p.add_argument("--" + option, required=True)
        else:
            p.add_argument("--" + option[0], default=option[1])
    args, _ = p.parse_known_args()
    os.makedirs(args.out, exist_ok=True)
    return args


def main(test, options=()):
    """Runs test(app, args) on a program not yet started; ends the program whatever happens."""
    args = parse_args(options)
    app = App(args.exe, args.probe)
    try:
        test(app, args)
    except AssertionError as e:
        print("FAILED:", e)
        sys.exit(1)
    finally:
        app.quit()
    print("1 passed, 0 failed")
