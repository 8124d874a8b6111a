# Installing Vedaris into a desktop and packing it as a Debian package for school computers.
# Included from the top-level CMakeLists.txt after the program's targets exist: the binary's own
# install rule sits beside its target; this file adds the menu entry and the icon, and the CPack
# settings that turn `cmake --install` into vedaris_<version>_<arch>.deb.

include(GNUInstallDirs)

set(VEDARIS_PACKAGING_DIR "${CMAKE_CURRENT_LIST_DIR}")

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  # The desktop's menu finds the program through its entry, and the entry finds the icon by
  # name in the hicolor theme, the fallback theme every desktop searches.
  install(FILES "${VEDARIS_PACKAGING_DIR}/vedaris.desktop"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
  install(FILES "${VEDARIS_PACKAGING_DIR}/icons/vedaris-32.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps"
          RENAME vedaris.png)
  install(FILES "${VEDARIS_PACKAGING_DIR}/icons/vedaris.svg"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
endif()

set(CPACK_PACKAGE_NAME vedaris)
set(CPACK_PACKAGE_VENDOR "Vedaris developers")
set(CPACK_PACKAGE_CONTACT "Vedaris developers")
set(CPACK_PACKAGE_VERSION "${CMAKE_PROJECT_VERSION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "classroom demonstration of the relativity of motion")
# The release build carries debug information for the developers; the schools get it stripped.
set(CPACK_STRIP_FILES ON)

if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Vedaris developers")
  set(CPACK_DEBIAN_PACKAGE_SECTION education)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # CPack puts the summary above this as the synopsis line, indents the rest and turns the
  # empty line into the " ." that separates paragraphs in a Debian control file.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Vedaris (Ведарис) shows a physics class on the projector how motion
depends on the frame of reference: a figure walks on a boat, on a railway
wagon and across a raft while the carrier moves, and the displacement
arrows S1, S2 and S with the formula that adds them appear at the end.
The home screen is an animated city stand. The interface is in Russian.

Ведарис показывает на проекторе относительность движения: человечек
идёт по лодке, по железнодорожной платформе и поперёк плота, пока они
движутся, а в конце появляются векторы перемещений S1, S2 и S и формула
их сложения. Начальный экран — интерактивный стенд с городом.")
  # dpkg-shlibdeps reads the libraries the binary links (Qt Widgets, Gui and Core, giflib,
  # Xrandr, X11, the C++ runtime). What it cannot see is named here: Qt loads its X11 platform
  # plugin at run time, and the texts are laid out in the Liberation fonts.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation")
endif()

include(CPack)

if(BUILD_TESTING AND CMAKE_SYSTEM_NAME STREQUAL "Linux")
  add_test(NAME packaging.desktop_entry
           COMMAND bash "${VEDARIS_PACKAGING_DIR}/check-desktop-entry.sh"
                   "${VEDARIS_PACKAGING_DIR}/vedaris.desktop")
  add_test(NAME packaging.icons
           COMMAND bash "${VEDARIS_PACKAGING_DIR}/check-icons.sh"
                   "${VEDARIS_PACKAGING_DIR}/icons/vedaris.svg"
                   "${VEDARIS_PACKAGING_DIR}/icons/vedaris-32.png")
  # A missing tool is a skip, not a pass: tools/debian-packages.txt brings both.
  set_tests_properties(packaging.desktop_entry packaging.icons PROPERTIES SKIP_RETURN_CODE 77)
endif()
