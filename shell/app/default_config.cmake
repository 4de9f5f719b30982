# Writes the shipped settings file into the program folder, only when the
# player has none yet: an existing "Gravlin.ini" is never touched.
if(NOT EXISTS "${OUT}")
  file(WRITE "${OUT}" "[Config]\nOpen=Levels/Gravlin.gvc\n")
endif()
