# Writes the licence of the embedded font from its Debian copyright file: the
# stanza of the font's own files, unfolded into plain text.
# Usage: cmake -DINPUT=copyright -DOUTPUT=file.txt -P FontLicence.cmake
file(READ "${INPUT}" copyright)
string(FIND "${copyright}" "\nFiles: *\n" start)
if(start EQUAL -1)
  message(FATAL_ERROR "${INPUT} has no stanza for the font's files")
endif()
string(SUBSTRING "${copyright}" ${start} -1 stanza)
string(FIND "${stanza}" "\n\n" end)
math(EXPR end "${end} + 1")  # keep the last line's newline
string(SUBSTRING "${stanza}" 0 ${end} stanza)
# Continuation lines start with a space, and a lone "." stands for an empty line.
string(REPLACE "\n " "\n" stanza "${stanza}")
foreach(pass 1 2)  # a second pass for the dots that follow one just replaced
  string(REPLACE "\n.\n" "\n\n" stanza "${stanza}")
endforeach()
string(REGEX REPLACE "^\nFiles: \\*\n" "" stanza "${stanza}")
string(STRIP "${stanza}" stanza)
file(WRITE "${OUTPUT}"
  "The game embeds the font Liberation Sans to draw its texts. Its licence:\n\n${stanza}\n")
