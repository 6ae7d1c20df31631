# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of the program (cpack -G DEB; scripts/package runs it after a Release build).
# It takes whatever the install rules put below /usr: see host/CMakeLists.txt for the layout.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorla)
set(CPACK_PACKAGE_VENDOR Quorla)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Quorla <${QUORLA_SUPPORT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "practice for gifted-programme admission tests")
# The extended description as the control file shows it, lines under 80 characters; CPack indents
# them and turns the blank line into a paragraph break.
set(CPACK_PACKAGE_DESCRIPTION [=[
Quorla helps children from kindergarten to grade 8 get ready for the admission
tests of gifted programmes (CogAT, OLSAT, NNAT and CCAT). Children practise in
short rounds of picture and word questions that adapt to how they are doing,
with everything read aloud for those who cannot read yet, take timed practice
tests and watch short lessons on each kind of question.

Behind a small arithmetic question only grown-ups can answer, parents see each
child's report with practical tips, the settings and a backup file. Everything
the household enters stays on the computer; nothing is sent anywhere.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The version is the project's with the build number as the Debian revision: 1.0.0-1.
set(CPACK_DEBIAN_PACKAGE_RELEASE "${QUORLA_BUILD_NUMBER}")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUORLA_WEBSITE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links come from dpkg-shlibdeps (QuorlaDebianDepends.cmake runs it once
# the files are staged); what the program only loads at run time is named here: the QML modules its
# screens import (and the Controls templates their styles build on), the GStreamer plugins behind
# sound playback, and the voice data of the speech engine.
set(QUORLA_RUNTIME_PACKAGES
  qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-controls
  qml6-module-qtquick-templates qml6-module-qtquick-layouts qml6-module-qtquick-shapes
  qml6-module-qt5compat-graphicaleffects qml6-module-qtmultimedia
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good espeak-ng-data)
list(JOIN QUORLA_RUNTIME_PACKAGES ", " CPACK_QUORLA_RUNTIME_DEPENDS)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/QuorlaDebianDepends.cmake")
# File dialogs (backup) go through the desktop portal; web links open with xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-desktop-portal, xdg-utils")

include(CPack)
