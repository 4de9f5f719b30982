# Installing Gravlin like any Linux game: the programs, the shipped data, the
# desktop entries, file types, icons, AppStream metainfo and man pages. The
# folders come from cmake/Layout.cmake; the Debian package (debian/, built by
# scripts/build-deb) uses the same rules with the games folders.
set(GRAVLIN_DIST ${PROJECT_SOURCE_DIR}/dist)

# The build folder is a portable copy: it keeps its settings and cave sets
# beside the programs.
file(MAKE_DIRECTORY ${GRAVLIN_PROGRAM_DIR})
file(TOUCH ${GRAVLIN_PROGRAM_DIR}/portable)

set(GRAVLIN_INSTALL_DOCDIR ${GRAVLIN_INSTALL_DATA} CACHE STRING "Folder of the README the About box links to")

if(TARGET gravlin)
  install(TARGETS gravlin RUNTIME DESTINATION ${GRAVLIN_INSTALL_GAMEDIR} COMPONENT gravlin)
  if(TARGET gravlin-devices)
    install(TARGETS gravlin-devices LIBRARY DESTINATION ${GRAVLIN_INSTALL_MODULEDIR} COMPONENT gravlin)
  endif()
endif()
foreach(program gravconv gravpack gravcave)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${GRAVLIN_INSTALL_TOOLDIR} COMPONENT gravlin)
  endif()
endforeach()

if(TARGET gravlin_data)
  install(DIRECTORY ${GRAVLIN_PROGRAM_DIR}/data/Gravlin DESTINATION ${GRAVLIN_INSTALL_DATA}/data
          COMPONENT gravlin FILES_MATCHING PATTERN "*.gvg" PATTERN "*.gvw" PATTERN "*.mid")
  install(DIRECTORY ${GRAVLIN_PROGRAM_DIR}/languages DESTINATION ${GRAVLIN_INSTALL_DATA}
          COMPONENT gravlin FILES_MATCHING PATTERN "*.ini")
  install(DIRECTORY ${GRAVLIN_PROGRAM_DIR}/tiles DESTINATION ${GRAVLIN_INSTALL_DATA}
          COMPONENT gravlin FILES_MATCHING PATTERN "*.bmp")
endif()
if(TARGET gravlin_icons)
  install(DIRECTORY ${GRAVLIN_PROGRAM_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons COMPONENT gravlin)
endif()
# The freshly compiled sets, never the build folder's copies with their scores.
if(TARGET gravlin_levels)
  foreach(set_name ${GRAVLIN_CAVE_SETS})
    install(FILES ${CMAKE_BINARY_DIR}/caves/source/${set_name}.gvc DESTINATION ${GRAVLIN_INSTALL_DATA}/Levels
            COMPONENT gravlin)
  endforeach()
endif()
# The settings a player starts with (copied into the per-user folder).
install(FILES ${GRAVLIN_DIST}/Gravlin.ini DESTINATION ${GRAVLIN_INSTALL_DATA} COMPONENT gravlin)
# The README the About box links to.
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${GRAVLIN_INSTALL_DOCDIR} COMPONENT gravlin)

foreach(entry org.gravlin.Gravlin.desktop org.gravlin.Gravconv.desktop)
  install(FILES ${GRAVLIN_DIST}/${entry} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT gravlin)
endforeach()
install(FILES ${GRAVLIN_DIST}/gravlin.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages COMPONENT gravlin)
# The release list carries the one version and date of the project.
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

if(TARGET gravlin AND TARGET gravconv AND TARGET gravpack AND TARGET gravcave AND TARGET gravlin_icons)
  add_subdirectory(dist/tests)
endif()
