# The Windows release is the 32-bit build: its test programs and its kvintra.exe run here too, under 32-bit
# Wine through qemu-user (scripts/wine32.sh sets that up), since some faults exist only there: calling
# conventions where Windows calls in, exception unwinding, pointer sizes in window data.
# Registered in the 64-bit build's suite, which has the desktop and the wine server.
if(NOT CMAKE_SIZEOF_VOID_P EQUAL 8)
  return()
endif()
set(KVINTRA_WINE32 /usr/lib/wine/wine CACHE FILEPATH "The 32-bit Wine loader; its wine server is the 64-bit one")
set(KVINTRA_X86_OUT ${CMAKE_BINARY_DIR}/blackbox/x86)
set(x86_run bash ${CMAKE_CURRENT_SOURCE_DIR}/support/x86_once_more.sh ${KVINTRA_WINE32})

# One entry per program, not per case: every 32-bit start costs seconds under qemu. Among them the errors
# thrown inside window procedures (a failing hot-key handler, duplicate hot keys, an unwritable settings file)
# that must reach the error box through the 32-bit unwinder as they do in the 64-bit build.
#
# After the restore fuzz test (2100 files restored through one control panel) the 32-bit process under qemu
# crashes making the next window (SIGSEGV; not yet seen in the 64-bit build or on Windows). Each part passes
# in a process of its own, so the fuzz runs apart until the cause is known.
set(x86_gtest_filter_settings_tests --gtest_filter=-RestoreFuzz.*)
# The in-process tests of the hot-key fallback (a keyboard hook on its own thread, a holder thread, keys sent
# with SendInput) stall now and then under qemu when they follow other test programs in the suite, while they
# pass run alone. The black-box hot-key test drives the 32-bit fallback from outside instead.
set(x86_gtest_filter_zohotkey_tests --gtest_filter=-HotKeyFallback*:Endings/HotKeyFallbackEnding.*)
# After five control panels made and freed, the next test of the check's settings probe crashes the 32-bit
# process under qemu about every other run (SIGSEGV, no program code on the stack); each passes alone. The
# comparison with the control panel is the same code in both widths and runs in the 64-bit suite; the 32-bit
# check itself runs from outside in x86_blackbox_kontroll.
set(x86_gtest_filter_kontroll_tests --gtest_filter=-KontrollSettings.RestoresExactlyWhatTheControlPanelRestores)
add_test(NAME x86_settings_tests_restore_fuzz
         COMMAND ${x86_run} ${KVINTRA_X86_BUILD}/settings_tests.exe --gtest_brief=1 --gtest_filter=RestoreFuzz.*)
set_tests_properties(x86_settings_tests_restore_fuzz PROPERTIES TIMEOUT 300)

get_property(programs GLOBAL PROPERTY KVINTRA_GTEST_PROGRAMS)
foreach(program IN LISTS programs)
  add_test(NAME x86_${program}
           COMMAND ${x86_run} ${KVINTRA_X86_BUILD}/${program}.exe --gtest_brief=1 ${x86_gtest_filter_${program}})
  # A start takes 5-10 s on an idle machine and a minute or more on a busy one; a hung program must not hold
  # the suite for long.
  set_tests_properties(x86_${program} PROPERTIES TIMEOUT 300)
endforeach()

# The black-box tests drive the 32-bit kvintra.exe; the reading probe and the key holder stay 64-bit, as a
# program of any width may read kvintra's windows. The runner picks each program's loader from its header.
set(x86_blackbox --exe ${KVINTRA_X86_BUILD}/kvintra.exe --probe $<TARGET_FILE:kvprobe> --out ${KVINTRA_X86_OUT})
add_test(NAME x86_blackbox_spine COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/blackbox/spine_test.py ${x86_blackbox})
add_test(NAME x86_blackbox_hotkeys
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/blackbox/hotkeys_test.py ${x86_blackbox}
                 --holder $<TARGET_FILE:hotkeyholder>)
# Also the exception path from outside: the write error at "Avsluta" shows its box and the program ends.
add_test(NAME x86_blackbox_settings_file
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/settings/settings_file_test.py ${x86_blackbox})
# The field check of the release, alone on the desktop.
add_test(NAME x86_blackbox_kontroll
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/blackbox/kontroll_test.py ${x86_blackbox}
                 --kontroll ${KVINTRA_X86_BUILD}/kvintra-kontroll.exe --cases alone)
# One scale other than 96 dots per inch: the 32-bit program's own layout and painting there.
add_test(NAME x86_blackbox_dpi
         COMMAND python3 ${CMAKE_CURRENT_SOURCE_DIR}/blackbox/dpi_test.py ${x86_blackbox} --dpis 144)
set_tests_properties(x86_blackbox_spine x86_blackbox_hotkeys x86_blackbox_settings_file x86_blackbox_kontroll
                     x86_blackbox_dpi
                     PROPERTIES TIMEOUT 600)
