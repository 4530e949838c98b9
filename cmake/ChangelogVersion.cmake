# The game's version, its date and what it changed are written once, in the
# top entry of debian/changelog, which the Debian package reads too. This sets
# BRENMOOR_VERSION, BRENMOOR_RELEASE_DATE (YYYY-MM-DD) and BRENMOOR_RELEASE_PARAGRAPHS
# (the entry's items as AppStream's <p> lines) from it; a change to it configures again.
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
# Read as one string, not as a list of lines: the entries hold semicolons.
file(READ ${changelog} text)

if(NOT text MATCHES "^brenmoor-snake \\(([0-9]+\\.[0-9]+\\.[0-9]+)\\) [^\n]*\n")
  message(FATAL_ERROR "debian/changelog's top entry names no version X.Y.Z")
endif()
set(BRENMOOR_VERSION ${CMAKE_MATCH_1})
string(LENGTH "${CMAKE_MATCH_0}" heading_length)
string(SUBSTRING "${text}" ${heading_length} -1 text)

set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT text MATCHES "\n -- [^\n]*>  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
  message(FATAL_ERROR "debian/changelog's top entry has no closing line with a date")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
list(FIND months ${CMAKE_MATCH_2} month)
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(BRENMOOR_RELEASE_DATE ${year}-${month}-${day})

# The items, "  * " lines continued by indented ones, up to the closing line.
string(FIND "${text}" "\n -- " end)
string(SUBSTRING "${text}" 0 ${end} items)
string(REGEX REPLACE "\n    +" " " items "${items}")
string(REPLACE "&" "&amp;" items "${items}")
string(REPLACE "<" "&lt;" items "${items}")
string(REPLACE ">" "&gt;" items "${items}")
string(REGEX REPLACE "\n  \\* ([^\n]*)" "\n        <p>\\1</p>" items "${items}")
string(STRIP "${items}" BRENMOOR_RELEASE_PARAGRAPHS)
