"""What the commands tell the person at the terminal."""


def say(text):
    """One line before each step that takes more than a few seconds: what, and about how long."""
    print("\n== " + text, flush=True)
