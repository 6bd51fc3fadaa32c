# Starts the game under a virtual display with a store of its own, lets it run, and checks that
# it wrote a screenshot and left a career record behind.
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PIXELFORGE_HOME=${OUT}
          ${XVFB} -a -s "-screen 0 720x1280x24" ${GAME} --store ${OUT}/store.sqlite --data-dir ${DATA}
          --fixed-dt 0.016 --frames 240 --screenshot ${OUT}/shot.png ${EXTRA}
  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err TIMEOUT 100)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "pixelforge exited with ${rc}\n${out}\n${err}")
endif()
file(SIZE ${OUT}/shot.png size)
if(size LESS 1000)
  message(FATAL_ERROR "the screenshot is missing or empty")
endif()
if(NOT EXISTS ${OUT}/store.sqlite)
  message(FATAL_ERROR "no store was written")
endif()
