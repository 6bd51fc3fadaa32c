# Runs one runner script and compares what it prints with the expected output.
#   cmake -DSIM=pixelforge-sim -DSCRIPT=NAME.txt -DEXPECTED=NAME.expected -DDATA=data
#         [-DACTUAL=FILE] [-DREGEN=ON] -P run_scenario.cmake
# The first line of the script may hold "# seed N" to choose the generator's seed. The runner
# runs with --echo: each line it prints is joined to the command that printed it
# ("get save.isFreelance => true"), so the expected file says what every value is.
# On a difference the output is written to ACTUAL (CTest gives a file in the test's build
# folder, never beside the script). With REGEN the output is written to EXPECTED instead:
# scripts/regen-scenarios [NAME...] regenerates the expected files that way and shows what
# changed.
file(STRINGS ${SCRIPT} first LIMIT_COUNT 1)
set(seed 1)
if(first MATCHES "^# seed ([0-9]+)")
  set(seed ${CMAKE_MATCH_1})
endif()
execute_process(COMMAND ${SIM} --echo --seed ${seed} --data-dir ${DATA} ${SCRIPT}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "runner exited with ${rc}: ${err}")
endif()
if(REGEN)
  file(WRITE ${EXPECTED} "${out}")
  return()
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  set(where "")
  if(ACTUAL)
    file(WRITE ${ACTUAL} "${out}")
    set(where "; actual output written to ${ACTUAL}")
  endif()
  message(FATAL_ERROR "output differs from ${EXPECTED}${where}\n--- actual ---\n${out}")
endif()
