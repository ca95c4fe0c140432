# Runs the executable headless on a data folder holding the temporary files of killed writes
# (in the data folder, a save folder and the config folder) and checks that it removed them.
file(REMOVE_RECURSE ${DATA_DIR})
set(stale
  ${DATA_DIR}/record.jg.tmp999999999-1
  ${DATA_DIR}/saves/player.pr.tmp999999999-2
  ${DATA_DIR}/config/preferences.json.tmp999999999-3)
foreach(file IN LISTS stale)
  file(WRITE ${file} "partial")
endforeach()
execute_process(COMMAND ${APP} --headless --frames 1 --data-dir ${DATA_DIR} RESULT_VARIABLE ran)
if(NOT ran EQUAL 0)
  message(FATAL_ERROR "the executable failed (${ran})")
endif()
foreach(file IN LISTS stale)
  if(EXISTS ${file})
    message(FATAL_ERROR "start-up left ${file}")
  endif()
endforeach()
