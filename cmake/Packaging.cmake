# `cpack` builds a Debian package of what `cmake --install` puts in place; its
# dependencies are the shared libraries the game is linked against.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brenmoor-snake)
set(CPACK_PACKAGE_VENDOR "${BRENMOOR_TITLE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade snake game with walls, portals and a timed mode")
# cpack puts the summary above this as the first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Steer a snake across a walled field and eat all the food to finish a level.
Each level is faster than the last, with more food and more inner wall, and
from level 11 on numbered portals carry the snake across the field. The inner
walls can be switched off, and in the timed mode every move spends the snake's
energy, which food refills. The game's texts are in Spanish.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# NOTE: a placeholder until the project has a public address; .invalid can
# never deliver mail.
set(BRENMOOR_MAINTAINER "Brenmoor Snake developers <no-address-yet@brenmoor-snake.invalid>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${BRENMOOR_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL draws a Wayland window's frame with libdecor where the compositor leaves
# that to the client (GNOME's does); libdecor draws nothing without a plugin.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS libdecor-0-plugin-1-cairo)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Directories as Debian wants them, whatever the umask of the build.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
include(CPack)
