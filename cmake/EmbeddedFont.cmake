# The font every build embeds: Liberation Sans cut down at build time to the
# glyphs of Windows-1252 and renamed (tools/font/subset_font.py).
# Sets FONT_SOURCE (the generated C++ source), DEBIAN_PYTHON and
# LIBERATION_COPYRIGHT (the Debian package's copyright file, with the licence),
# and defines add_font_licence(FILE) for the packages that carry the font.

# Host files, also when the compiler targets another system.
find_file(LIBERATION_SANS LiberationSans-Regular.ttf
  PATHS /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
find_file(LIBERATION_COPYRIGHT copyright
  PATHS /usr/share/doc/fonts-liberation2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Debian's own Python, which holds Debian's fontTools.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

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
          -DSYMBOL=EMBEDDED_FONT -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  DEPENDS ${FONT_SUBSET} ${CMAKE_SOURCE_DIR}/cmake/EmbedFile.cmake
  COMMENT "Embedding Brenmoor Sans")


# add_font_licence(FILE): a build rule writing the font's licence to FILE, for
# the packages that ship the font inside the game.
function(add_font_licence file)
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/font/font_licence.py
            ${LIBERATION_COPYRIGHT} ${file}
    DEPENDS ${LIBERATION_COPYRIGHT} ${CMAKE_SOURCE_DIR}/tools/font/font_licence.py
    COMMENT "Taking the font's licence from its Debian package")
endfunction()
