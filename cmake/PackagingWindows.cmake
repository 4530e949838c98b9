# `cpack` packs the Windows game as a zip to unpack anywhere: the .exe, a
# read-me and the licences of the game and of the font it embeds, at its root.
find_file(LIBERATION_COPYRIGHT copyright PATHS /usr/share/doc/fonts-liberation2
          NO_DEFAULT_PATH REQUIRED)
set(font_licence ${CMAKE_BINARY_DIR}/package/LICENSE-LiberationSans.txt)
add_custom_command(
  OUTPUT ${font_licence}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${LIBERATION_COPYRIGHT} -DOUTPUT=${font_licence}
          -P ${CMAKE_SOURCE_DIR}/cmake/FontLicence.cmake
  DEPENDS ${LIBERATION_COPYRIGHT} ${CMAKE_SOURCE_DIR}/cmake/FontLicence.cmake
  COMMENT "Writing the font's licence")
add_custom_target(brenmoor-font-licence ALL DEPENDS ${font_licence})
configure_file(${CMAKE_SOURCE_DIR}/platform/win32/README.txt.in
               ${CMAKE_BINARY_DIR}/package/README.txt @ONLY)

install(TARGETS brenmoor-snake RUNTIME DESTINATION .)
install(FILES ${CMAKE_BINARY_DIR}/package/README.txt ${CMAKE_SOURCE_DIR}/LICENSE ${font_licence}
        DESTINATION .)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME brenmoor-snake)
set(CPACK_PACKAGE_VENDOR "Brenmoor Snake")
set(CPACK_PACKAGE_FILE_NAME brenmoor-snake-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
