# Installing and packaging the window: the programs, the texts, the desktop entry, its icons
# (made from the SVG icon at build time), the AppStream metainfo, the manual page and the
# licence; `cpack -G DEB` (scripts/package) turns that into a Debian package.
include(GNUInstallDirs)

# The window's icon in the hicolor sizes a desktop asks for. The window reads the 64 px one from
# the build folder (icons/ beside the program) or from the installed theme.
set(PF_ICON_SVG ${CMAKE_SOURCE_DIR}/app/web/icon.svg)
set(PF_ICON_SIZES 16 24 32 48 64 128 256 512)
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
  set(pf_icons "")
  foreach(size ${PF_ICON_SIZES})
    set(dir ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps)
    add_custom_command(OUTPUT ${dir}/pixelforge.png
      COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
      COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o ${dir}/pixelforge.png ${PF_ICON_SVG}
      DEPENDS ${PF_ICON_SVG} VERBATIM)
    list(APPEND pf_icons ${dir}/pixelforge.png)
  endforeach()
  add_custom_target(pixelforge_icons ALL DEPENDS ${pf_icons})
  if(TARGET pixelforge)
    add_dependencies(pixelforge pixelforge_icons)
  endif()
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
else()
  message(STATUS "rsvg-convert not found (librsvg2-bin): no icons are made or installed")
endif()
install(FILES ${PF_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME pixelforge.svg)

if(TARGET pixelforge)
  install(TARGETS pixelforge RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(TARGETS pixelforge-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/pixelforge/data)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/pixelforge.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/io.github.pixelforge.Pixelforge.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/pixelforge.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${CMAKE_SOURCE_DIR}/desktop/copyright ${CMAKE_SOURCE_DIR}/README.md
  DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The Debian package: the libraries' packages found from the programs (dpkg-shlibdeps), and the
# fonts the game draws with.
set(CPACK_PACKAGE_NAME pixelforge)
set(CPACK_PACKAGE_VENDOR "The Pixelforge developers")
set(CPACK_PACKAGE_CONTACT "The Pixelforge developers <pixelforge@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game-development tycoon")
set(CPACK_PACKAGE_DESCRIPTION
  "Start as a lone developer in a small flat, take freelance contracts, make your own games in
three timed stages, release and sell them, and one day open a studio with hired staff.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the GL driver (libGL.so.1) itself when it makes the window, so no link shows it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, fonts-dejavu-core, fonts-noto-color-emoji")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://pixelforge.github.io/")
include(CPack)
