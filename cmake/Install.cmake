# Installing Gravlin like any Linux game: programs in bin/, the shipped data
# in share/gravlin/, desktop entries, icons, AppStream metainfo and man pages,
# and a Debian package made by CPack (cpack -G DEB in the build folder).
include(GNUInstallDirs)

# The build folder is a portable copy: it keeps its settings and cave sets
# beside the programs.
file(MAKE_DIRECTORY ${GRAVLIN_PROGRAM_DIR})
file(TOUCH ${GRAVLIN_PROGRAM_DIR}/portable)

set(GRAVLIN_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/gravlin)
set(GRAVLIN_DIST ${PROJECT_SOURCE_DIR}/dist)

foreach(program gravlin gravconv gravpack gravcave)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT gravlin)
  endif()
endforeach()

if(TARGET gravlin_data)
  install(DIRECTORY ${GRAVLIN_PROGRAM_DIR}/data/Gravlin DESTINATION ${GRAVLIN_INSTALL_DATA}/data
          COMPONENT gravlin FILES_MATCHING PATTERN "*.gvg" PATTERN "*.gvw" PATTERN "*.mid")
  install(FILES ${GRAVLIN_PROGRAM_DIR}/languages/English.ini DESTINATION ${GRAVLIN_INSTALL_DATA}/languages
          COMPONENT gravlin)
  install(DIRECTORY ${GRAVLIN_PROGRAM_DIR}/tiles DESTINATION ${GRAVLIN_INSTALL_DATA}
          COMPONENT gravlin FILES_MATCHING PATTERN "*.bmp")
endif()
if(TARGET gravlin_icons)
  install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT gravlin)
endif()
# The freshly compiled sets, never the build folder's copies with their scores.
if(TARGET gravlin_levels)
  foreach(set_name ${GRAVLIN_CAVE_SETS})
    install(FILES ${CMAKE_BINARY_DIR}/caves/source/${set_name}.gvc DESTINATION ${GRAVLIN_INSTALL_DATA}/Levels
            COMPONENT gravlin)
  endforeach()
endif()
# The settings a player starts with (copied into the per-user folder) and the
# README the About box links to.
install(FILES ${GRAVLIN_DIST}/Gravlin.ini ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${GRAVLIN_INSTALL_DATA}
        COMPONENT gravlin)

install(FILES ${GRAVLIN_DIST}/org.gravlin.Gravlin.desktop ${GRAVLIN_DIST}/org.gravlin.Gravconv.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT gravlin)
configure_file(${GRAVLIN_DIST}/org.gravlin.Gravlin.metainfo.xml
               ${CMAKE_BINARY_DIR}/dist/org.gravlin.Gravlin.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/org.gravlin.Gravlin.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo COMPONENT gravlin)
foreach(page gravlin.6 gravconv.1 gravpack.1 gravcave.1)
  string(REGEX REPLACE ".*\\." "" section ${page})
  configure_file(${GRAVLIN_DIST}/man/${page} ${CMAKE_BINARY_DIR}/dist/man/${page} @ONLY)
  install(FILES ${CMAKE_BINARY_DIR}/dist/man/${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man${section}
          COMPONENT gravlin)
endforeach()

# cpack -G DEB: the library dependencies come from dpkg-shlibdeps; Qt's
# platform plugins and the sound font are not libraries the programs link.
set(CPACK_PACKAGE_NAME gravlin)
set(CPACK_PACKAGE_VENDOR "The Gravlin team")
set(CPACK_PACKAGE_CONTACT "The Gravlin team <gravlin@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "arcade puzzle game: dig, collect the diamonds, leave by the exit")
set(CPACK_PACKAGE_DESCRIPTION
    "Delvin digs through caves, collects diamonds, dodges boulders, fireflies\nand butterflies, and leaves by the exit. With a cave converter and tools\nfor cave and pack designers.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY gravlin)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "timgm6mb-soundfont")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://gravlin.invalid/")
set(CPACK_GENERATOR DEB)
include(CPack)

if(TARGET gravlin AND TARGET gravconv AND TARGET gravpack AND TARGET gravcave AND TARGET gravlin_icons)
  add_subdirectory(dist/tests)
endif()
