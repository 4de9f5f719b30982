# Where an installation puts the programs and the data. The defaults suit a
# prefix of its own (bin/, share/gravlin/); a distribution that keeps games
# apart sets, for example, GRAVLIN_INSTALL_GAMEDIR=games and
# GRAVLIN_INSTALL_DATA=share/games/gravlin (the Debian package does).
include(GNUInstallDirs)

set(GRAVLIN_INSTALL_GAMEDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder of the game, under the prefix")
set(GRAVLIN_INSTALL_TOOLDIR ${CMAKE_INSTALL_BINDIR} CACHE STRING "Folder of gravconv, gravpack and gravcave")
set(GRAVLIN_INSTALL_DATA ${CMAKE_INSTALL_DATADIR}/gravlin CACHE STRING "Folder of the shipped data, under the prefix")

# Every program finds the data from its own folder, so both folders must lie
# at the same distance from it.
file(RELATIVE_PATH GRAVLIN_DATA_FROM_PROGRAM ${CMAKE_INSTALL_PREFIX}/${GRAVLIN_INSTALL_GAMEDIR}
     ${CMAKE_INSTALL_PREFIX}/${GRAVLIN_INSTALL_DATA})
file(RELATIVE_PATH _gravlin_data_from_tools ${CMAKE_INSTALL_PREFIX}/${GRAVLIN_INSTALL_TOOLDIR}
     ${CMAKE_INSTALL_PREFIX}/${GRAVLIN_INSTALL_DATA})
if(NOT _gravlin_data_from_tools STREQUAL GRAVLIN_DATA_FROM_PROGRAM)
  message(FATAL_ERROR "GRAVLIN_INSTALL_GAMEDIR and GRAVLIN_INSTALL_TOOLDIR must lie at the same depth")
endif()

# The game's device module (sound and game pads) lies in a library folder of
# its own; the game finds it from its own folder.
set(GRAVLIN_INSTALL_MODULEDIR ${CMAKE_INSTALL_LIBDIR}/gravlin CACHE STRING "Folder of the game's device module")
file(RELATIVE_PATH GRAVLIN_MODULE_FROM_PROGRAM ${CMAKE_INSTALL_PREFIX}/${GRAVLIN_INSTALL_GAMEDIR}
     ${CMAKE_INSTALL_PREFIX}/${GRAVLIN_INSTALL_MODULEDIR})
