# The release: kvintra.exe, the field check beside it and the operator's read-me in one zip, made by CPack
# (scripts/release.sh).
install(TARGETS kvintra kvintra-kontroll RUNTIME DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/resources/LASMIG.txt DESTINATION .)

if(CMAKE_SIZEOF_VOID_P EQUAL 8)
  set(KVINTRA_RELEASE_PLATFORM win64)
else()
  set(KVINTRA_RELEASE_PLATFORM win32)
endif()
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME Kvintra)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Symbols are of no use to the hall and would make the download several times larger.
set(CPACK_STRIP_FILES TRUE)
# The zip holds one folder of this name, so that unpacking it leaves nothing loose.
set(CPACK_PACKAGE_FILE_NAME Kvintra-${PROJECT_VERSION}-${KVINTRA_RELEASE_PLATFORM})
include(CPack)
