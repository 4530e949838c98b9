# `cpack` packs the Windows game as a zip to unpack anywhere: the .exe, a
# read-me and the licences of the game and of the font it embeds, at its root.
# The texts are named .txt, so that Windows opens them with a double click.
set(package ${CMAKE_BINARY_DIR}/package)
set(font_licence ${package}/LICENSE-font.txt)
add_font_licence(${font_licence})
add_custom_target(brenmoor-font-licence ALL DEPENDS ${font_licence})
configure_file(${CMAKE_SOURCE_DIR}/backends/win32/README.txt.in ${package}/README.txt @ONLY)

install(TARGETS brenmoor-snake RUNTIME DESTINATION .)
install(FILES ${package}/README.txt ${font_licence} DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME brenmoor-snake)
set(CPACK_PACKAGE_VENDOR "${BRENMOOR_TITLE}")
set(CPACK_PACKAGE_FILE_NAME brenmoor-snake-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
set(CPACK_STRIP_FILES ON)
include(CPack)
