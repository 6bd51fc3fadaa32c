# Runs one runner script and compares what it prints with the expected output.
# The first line of the script may hold "# seed N" to choose the generator's seed.
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(seed 1)
if(first MATCHES "^# seed ([0-9]+)")
  set(seed ${CMAKE_MATCH_1})
endif()
execute_process(COMMAND ${SIM} --seed ${seed} --data-dir ${DATA} ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
file(READ ${EXPECTED} expected)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "runner exited with ${rc}: ${err}")
endif()
if(NOT out STREQUAL expected)
  file(WRITE ${SCRIPT}.actual "${out}")
  message(FATAL_ERROR "output differs from ${EXPECTED}; actual output written to ${SCRIPT}.actual\n--- actual ---\n${out}")
endif()
