# `cpack` builds a Debian package of what `cmake --install` puts in place; its
# dependencies are the shared libraries the game is linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenmoor-snake)
set(CPACK_PACKAGE_VENDOR "Brenmoor Snake")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Arcade snake game with walls, portals and a timed mode")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brenmoor Snake developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
