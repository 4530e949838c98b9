# The Windows game ships two ways, with the same files: `cpack` packs a zip to
# unpack anywhere, the .exe, a read-me and the licences of the game and of the
# font it embeds, at its root; the build makes an installer of them with NSIS.
# The texts are named .txt, so that Windows opens them with a double click.
set(package ${CMAKE_BINARY_DIR}/package)
set(font_licence ${package}/LICENSE-font.txt)
add_font_licence(${font_licence})
add_custom_target(brenmoor-font-licence ALL DEPENDS ${font_licence})
configure_file(${CMAKE_CURRENT_LIST_DIR}/README.txt.in ${package}/README.txt @ONLY)

# A release signs what it ships with Authenticode, the key read from the
# environment at build time (scripts/authenticode.sh); the test trees never do.
option(BRENMOOR_AUTHENTICODE "Sign the shipped .exe, the uninstaller and the installer" OFF)
set(authenticode ${CMAKE_SOURCE_DIR}/scripts/authenticode.sh)
set(sign_exe)
set(BRENMOOR_NSIS_SIGNING "; Unsigned: the build was not configured with BRENMOOR_AUTHENTICODE.")
if(BRENMOOR_AUTHENTICODE)
  set(sign_exe COMMAND ${authenticode} sign ${package}/brenmoor-snake.exe)
  set(BRENMOOR_NSIS_SIGNING "!uninstfinalize '\"${authenticode}\" sign \"%1\"' = 0
!finalize '\"${authenticode}\" sign \"%1\"' = 0")
endif()

# Both carry the .exe stripped of its debugging information. strip would stamp
# the time of now in its header; 0 is what the linker writes there.
set(BRENMOOR_INSTALLED_EXE ${package}/brenmoor-snake.exe)
add_custom_command(
  OUTPUT ${BRENMOOR_INSTALLED_EXE}
  COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0
          ${CMAKE_STRIP} -o ${BRENMOOR_INSTALLED_EXE} $<TARGET_FILE:brenmoor-snake>
  ${sign_exe}
  DEPENDS brenmoor-snake)

install(PROGRAMS ${BRENMOOR_INSTALLED_EXE} DESTINATION .)
install(FILES ${package}/README.txt ${font_licence} DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION . RENAME LICENSE.txt)

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME brenmoor-snake)
set(CPACK_PACKAGE_VENDOR "${BRENMOOR_TITLE}")
set(CPACK_PACKAGE_FILE_NAME brenmoor-snake-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
include(CPack)

# The installer's finish page shows the bottom right corner of the title screen
# (inside its black frame), as the replay tool built for this machine draws it,
# at the page's 164 x 314 pixels: the golden image's seed and frame.
find_program(CONVERT convert NO_CMAKE_FIND_ROOT_PATH REQUIRED)  # ImageMagick
set(title_screen ${CMAKE_BINARY_DIR}/title-screen.png)
set(BRENMOOR_INSTALLER_BITMAP ${CMAKE_BINARY_DIR}/installer-title.bmp)
add_custom_command(
  OUTPUT ${BRENMOOR_INSTALLER_BITMAP}
  COMMAND ${BRENMOOR_HOST_REPLAY} --seed 5 --frames 100 --png-at 100:${title_screen}
  COMMAND ${CONVERT} ${title_screen} -crop 164x314+396+246 +repage
          BMP3:${BRENMOOR_INSTALLER_BITMAP}
  DEPENDS ${BRENMOOR_HOST_REPLAY}
  COMMENT "Cutting the installer's picture from the title screen")

# The installer shows both licences, joined, on its one licence page. Installed
# over a newer version, it refuses, silently with this exit code, and with the
# next where the folder for the game holds files of someone else's.
find_program(MAKENSIS makensis NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(BRENMOOR_SETUP_NEWER_INSTALLED 3)
set(BRENMOOR_SETUP_FOLDER_TAKEN 4)
set(BRENMOOR_PACKAGE_DIR ${package})
set(BRENMOOR_INSTALLER_LICENCE ${package}/LICENSE-installer.txt)
set(BRENMOOR_SETUP_NAME brenmoor-snake-${PROJECT_VERSION}-windows-x64-setup.exe)
set(BRENMOOR_SETUP_FILE ${CMAKE_BINARY_DIR}/${BRENMOOR_SETUP_NAME})
set(installer_script ${CMAKE_BINARY_DIR}/brenmoor-snake.nsi)
add_custom_command(
  OUTPUT ${BRENMOOR_INSTALLER_LICENCE}
  COMMAND ${CMAKE_COMMAND} -DGAME=${CMAKE_SOURCE_DIR}/LICENSE -DFONT=${font_licence}
          -DOUTPUT=${BRENMOOR_INSTALLER_LICENCE} -P ${CMAKE_CURRENT_LIST_DIR}/JoinLicences.cmake
  DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE ${font_licence} ${CMAKE_CURRENT_LIST_DIR}/JoinLicences.cmake)
configure_file(${CMAKE_CURRENT_LIST_DIR}/brenmoor-snake.nsi.in ${installer_script} @ONLY)
add_custom_command(
  OUTPUT ${BRENMOOR_SETUP_FILE}
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 ${installer_script}
  DEPENDS ${installer_script} ${BRENMOOR_INSTALLED_EXE} ${BRENMOOR_INSTALLER_LICENCE}
          ${package}/README.txt ${font_licence} ${CMAKE_SOURCE_DIR}/LICENSE ${BRENMOOR_ICO_FILE}
          ${BRENMOOR_INSTALLER_BITMAP}
  COMMENT "Building the installer with NSIS")
add_custom_target(brenmoor-installer ALL DEPENDS ${BRENMOOR_SETUP_FILE})
