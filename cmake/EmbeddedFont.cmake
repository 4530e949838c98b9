# The font every build embeds: Liberation Sans cut down at build time to the
# glyphs of Windows-1252 and renamed (tools/font/subset_font.py).
# Sets FONT_SOURCE (the generated C++ source) and DEBIAN_PYTHON, and defines
# add_font_licence(FILE) for the packages that carry the font.

# Host files, also when the compiler targets another system.
find_file(LIBERATION_SANS LiberationSans-Regular.ttf
  PATHS /usr/share/fonts/truetype/liberation2 NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)
# Debian's own Python, which holds Debian's fontTools.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

set(FONT_SUBSET ${CMAKE_BINARY_DIR}/generated/BrenmoorSans-Regular.ttf)
add_custom_command(
  OUTPUT ${FONT_SUBSET}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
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
# the packages that ship the font inside the game. debian/copyright holds it.
function(add_font_licence file)
  get_filename_component(folder ${file} DIRECTORY)
  add_custom_command(
    OUTPUT ${file}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${DEBIAN_PYTHON} ${CMAKE_SOURCE_DIR}/tools/font/font_licence.py
            ${CMAKE_SOURCE_DIR}/debian/copyright ${file}
    DEPENDS ${CMAKE_SOURCE_DIR}/debian/copyright ${CMAKE_SOURCE_DIR}/tools/font/font_licence.py
    COMMENT "Taking the font's licence from debian/copyright")
endfunction()
