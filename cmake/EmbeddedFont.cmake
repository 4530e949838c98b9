# The font every build embeds: Liberation Sans cut down at build time to the
# glyphs of Windows-1252 and renamed (tools/font/subset_font.py).
# Sets FONT_SOURCE (the generated C++ source) and DEBIAN_PYTHON, and defines
# add_font_licence(FILE) for the packages that carry the font.

# Host files, also when the compiler targets another system.
# Debian's own Python, which holds Debian's fontTools.
find_program(DEBIAN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

# liberation_2(RESULT FILE): whether FILE is Liberation 2. Debian 12 has it in
# liberation2/ and Liberation 1.07, whose glyphs differ, in liberation/, where
# Debian 13 has Liberation 2.
function(liberation_2 result file)
  execute_process(COMMAND ${DEBIAN_PYTHON} -c [[
import sys
from fontTools.ttLib import TTFont
print(TTFont(sys.argv[1])["name"].getDebugName(5))
]] ${file} OUTPUT_VARIABLE version RESULT_VARIABLE failed)
  if(failed OR NOT version MATCHES "^Version 2\\.")
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
find_file(LIBERATION_SANS LiberationSans-Regular.ttf VALIDATOR liberation_2
  PATHS /usr/share/fonts/truetype/liberation2 /usr/share/fonts/truetype/liberation
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH REQUIRED)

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
