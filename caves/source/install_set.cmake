# Copies the freshly compiled cave set FROM to TO unless TO exists: the set in
# the program folder carries the player's scores and must survive rebuilds.
if(NOT EXISTS "${TO}")
  get_filename_component(dir "${TO}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  file(COPY_FILE "${FROM}" "${TO}")
endif()
