# The Windows release is the 32-bit build: its test programs and its kvintra.exe run here too, under 32-bit
# Wine through qemu-user (scripts/wine32.sh sets that up), since some faults exist only there: calling
# conventions where Windows calls in, exception unwinding, pointer sizes in window data.
# Registered in the 64-bit build's suite, which has the probe, the desktops and the Wine servers. Labelled x86; each
# takes a desktop as the others do, and they run beside them, the longest first.
if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
  return()
endif()
set(KVINTRA_WINE32 /usr/lib/wine/wine CACHE FILEPATH "The 32-bit Wine loader; its wine server is the 64-bit one")
# The 32-bit tests' pictures and logs, apart from the 64-bit ones.
set(KVINTRA_X86_OUT ${CMAKE_BINARY_DIR}/blackbox/x86)

# One entry per program, not per case: every 32-bit start costs seconds under qemu. Among them the errors
# thrown inside window procedures (a failing hot-key handler, duplicate hot keys, an unwritable settings file)
# that must reach the error box through the 32-bit unwinder as they do in the 64-bit build.
#
# The in-process tests of the hot-key fallback (a keyboard hook on its own thread, a holder thread, keys sent
# with SendInput) stall now and then under qemu when they follow other test programs in the suite, while they
# pass run alone. The black-box hot-key test drives the 32-bit fallback from outside instead.
set(x86_gtest_filter_zohotkey_tests --gtest_filter=-HotKeyFallback*:Endings/HotKeyFallbackEnding.*)
# After five control panels made and freed, the next test of the check's settings probe crashes the 32-bit
# process under qemu about every other run (SIGSEGV, no program code on the stack); each passes alone. The
# comparison with the control panel is the same code in both widths and runs in the 64-bit suite; the 32-bit
# check itself runs from outside in x86_blackbox_kontroll.
set(x86_gtest_filter_kontroll_tests --gtest_filter=-KontrollSettings.RestoresExactlyWhatTheControlPanelRestores)

# A start takes 5-10 s on an idle machine and a minute or more on a busy one; a hung program must not hold the
# suite for long. A program has 300 s, each of its two tries at most half of that. The settings tests restore
# 10,000 generated files (about two minutes here under qemu) and have twice as long.
set(x86_timeout_settings_tests 600)

get_property(programs GLOBAL PROPERTY KVINTRA_GTEST_PROGRAMS)
foreach(program IN LISTS programs)
  set(timeout 300)
  if(DEFINED x86_timeout_${program})
    set(timeout ${x86_timeout_${program}})
  endif()
  math(EXPR try_seconds "${timeout} / 2 - 10")
  add_test(NAME x86_${program}
           COMMAND ${KVINTRA_ON_DESKTOP} bash ${CMAKE_CURRENT_SOURCE_DIR}/support/x86_once_more.sh ${try_seconds}
                   ${KVINTRA_WINE32} ${KVINTRA_X86_BUILD}/${program}.exe --gtest_brief=1 ${x86_gtest_filter_${program}})
  set_tests_properties(x86_${program} PROPERTIES TIMEOUT ${timeout} LABELS x86 COST 20 ${KVINTRA_ON_A_DESKTOP})
endforeach()

# The black-box tests drive the 32-bit kvintra.exe; the reading probe and the key holder stay 64-bit, as a
# program of any width may read kvintra's windows. The runner picks each program's loader from its header.
set(x86_program --program ${KVINTRA_X86_BUILD}/kvintra.exe --out ${KVINTRA_X86_OUT})
kvintra_add_pytest(x86_blackbox_spine blackbox/spine_test.py ${x86_program})
kvintra_add_pytest(x86_blackbox_hotkeys blackbox/hotkeys_test.py ${x86_program})
# Also the exception path from outside: the write error at "Avsluta" shows its box and the program ends.
kvintra_add_pytest(x86_blackbox_settings_file settings/settings_file_test.py ${x86_program})
# The field check of the release, alone on the desktop, and with a settings file that no one may change.
kvintra_add_pytest(x86_blackbox_kontroll blackbox/kontroll_test.py ${x86_program} -k "alone or unchangeable")
# The display laid out for a TV of another size than the operator's screen.
kvintra_add_pytest(x86_blackbox_band_fit "blackbox/band_fit_test.py::test_laid_out_for_the_tv[hd-tv-beside-full-hd]"
                   ${x86_program})
# One scale other than 96 dots per inch: the 32-bit program's own layout and painting there.
kvintra_add_pytest(x86_blackbox_dpi "blackbox/dpi_test.py::test_panel_and_number_field_at_the_scale[144]"
                   ${x86_program})
set_tests_properties(x86_blackbox_spine x86_blackbox_hotkeys x86_blackbox_settings_file x86_blackbox_kontroll
                     x86_blackbox_band_fit x86_blackbox_dpi PROPERTIES TIMEOUT 600 LABELS x86 COST 20)
