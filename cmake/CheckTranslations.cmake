# Fails when a translation file holds a message that is unfinished, obsolete
# or vanished: every text the program shows must be translated.
file(GLOB TS_FILES "${TS_DIR}/*.ts")
foreach(ts IN LISTS TS_FILES)
  file(READ "${ts}" content)
  string(REGEX MATCHALL "type=\"(unfinished|obsolete|vanished)\"" bad "${content}")
  list(LENGTH bad count)
  if(count GREATER 0)
    message(FATAL_ERROR "${ts}: ${count} message(s) not translated or no longer used; run the update_translations target and translate them")
  endif()
endforeach()
