# The font every build embeds: Liberation Sans cut down at build time to the
# glyphs of Windows-1252 and renamed (tools/font/subset_font.py), with the
# text of its licence from the Debian package beside it.
# Sets FONT_SOURCE (the generated C++ source) and FONT_LICENCE (a text file).

# Host files, also when the compiler targets another system.
find_file(LIBERATION_SANS LiberationSans-Regular.ttf
  PATHS /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(LIBERATION_COPYRIGHT copyright
  PATHS /usr/share/doc/fonts-liberation2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Debian's own Python, which holds Debian's fontTools.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

set(FONT_SUBSET ${CMAKE_BINARY_DIR}/generated/BrenmoorSans-Regular.ttf)
add_custom_command(
  OUTPUT ${FONT_SUBSET}
  COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/font/subset_font.py
          ${LIBERATION_SANS} ${FONT_SUBSET}
  DEPENDS ${LIBERATION_SANS} ${CMAKE_SOURCE_DIR}/tools/font/subset_font.py
  COMMENT "Cutting Liberation Sans down to Windows-1252")

# The font goes into the binary, so the game needs no font installed to run.
set(FONT_SOURCE ${CMAKE_BINARY_DIR}/generated/embedded_font.cpp)
add_custom_command(
  OUTPUT ${FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${FONT_SUBSET} -DOUTPUT=${FONT_SOURCE}
          -DSYMBOL=kEmbeddedFont -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS ${FONT_SUBSET} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  COMMENT "Embedding Brenmoor Sans")

set(FONT_LICENCE ${CMAKE_BINARY_DIR}/generated/LICENSE-font.txt)
add_custom_command(
  OUTPUT ${FONT_LICENCE}
  COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/font/font_licence.py
          ${LIBERATION_COPYRIGHT} ${FONT_LICENCE}
  DEPENDS ${LIBERATION_COPYRIGHT} ${CMAKE_SOURCE_DIR}/tools/font/font_licence.py
  COMMENT "Taking the font's licence from its Debian package")
