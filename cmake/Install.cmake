# Installing Gravlin like any Linux game: the programs, the shipped data, the
# desktop entries, file types, icons, AppStream metainfo and man pages. The
# folders come from cmake/Layout.cmake; the Debian package (debian/, built by
# scripts/build-deb) uses the same rules with the games folders.
set(GRAVLIN_DIST ${PROJECT_SOURCE_DIR}/dist)

# The build folder is a portable copy: it keeps its settings and cave sets
# beside the programs.
file(MAKE_DIRECTORY ${GRAVLIN_PROGRAM_DIR})
file(TOUCH ${GRAVLIN_PROGRAM_DIR}/portable)

# The player's guide in each language, beside the programs for a portable
# copy and with the shipped data when installed; the About box shows it.
set(GRAVLIN_GUIDES English German French Spanish)
set(GRAVLIN_GUIDE_FILES)
foreach(language ${GRAVLIN_GUIDES})
  set(to ${GRAVLIN_PROGRAM_DIR}/guide/${language}.html)
  add_custom_command(OUTPUT ${to}
                     COMMAND ${CMAKE_COMMAND} -E copy ${GRAVLIN_DIST}/guide/${language}.html ${to}
                     DEPENDS ${GRAVLIN_DIST}/guide/${language}.html VERBATIM)
  list(APPEND GRAVLIN_GUIDE_FILES ${to})
endforeach()
add_custom_target(gravlin_guide ALL DEPENDS ${GRAVLIN_GUIDE_FILES})
install(FILES ${GRAVLIN_GUIDE_FILES} DESTINATION ${GRAVLIN_INSTALL_DATA}/guide COMPONENT gravlin)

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
  gravlin_add_tests(dist/tests)
endif()
