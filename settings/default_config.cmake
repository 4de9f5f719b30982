# Copies the shipped settings file FROM into the program folder, only when
# the player has none yet: an existing "Gravlin.ini" is never touched.
if(NOT EXISTS "${OUT}")
  file(COPY_FILE "${FROM}" "${OUT}")
endif()
