"""The commands that run kvintra.exe on a desktop (scripts/*.sh), the test suite's desktops under CTest, and the way
the black-box tests (tests/blackbox, tests/settings) drive and read it from outside; the Windows programs it uses
are in tools/winprobe.

By concern:
- waiting: wait_for, holds_for.
- desktop: the virtual desktop's X servers (VirtualDesktop, free_display).
- wine: the loaders and their environment (loader, start, run, output, patience, use_prefix, QEMU_RESERVED_VA),
  a Wine Server.
- prefix: the build tree's Wine prefix, the files in and beside it (described there, the fonts added to it
  included), paths in it (windows_folder, unix_path), the settings file (settings_file, settings_stamp,
  write_settings, set aside and put back).
- session: a desktop with a Wine server for a command (Session) or for a test with other monitors (OwnDesktop).
- fixtures: the test suite's desktops under CTest, which hands them out as a resource, and its fixtures that
  start and stop them (python3 -m harness.fixtures <step>); on_desktop: a test run on the desktop CTest gave it.
- probe: kvprobe.exe's output parsed into named fields (Probe, Window, State, Resources, IdealSize, Box, Size).
- program: kvintra.exe from outside (App: start, quit, panel, display, bands, tray icon, menus), xdotool, clicks,
  and another program that holds Windows key + Home (Holder).
- pictures: screenshots and their pixels (screenshot, Image, runs), a menu's lines read from the screen.
- colours: the display's colours, read from the program's source (display/BigshowColours.h).
- xscreen: the X screen read and keys pressed straight through Xlib, for what a screenshot is too slow to catch
  (XScreen).
- fulldisk: a folder of the prefix on a full file system while a program runs (full, can_fill).
- The black-box tests' fixtures (the desktop, the program, a folder per test) are in tests/conftest.py.
- The commands' entries, each run as python3 -m harness.<name>: run, bench, soak, and fixtures for CTest; bench
  hands its four-TV form to bench_tvs and its memory by mapping to bench_memory.
"""
