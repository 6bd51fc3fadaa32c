# Runs the career bot for YEARS in-game years with SEED and compares what it prints with EXPECTED.
execute_process(COMMAND ${SIM} --seed ${SEED} --data-dir ${DATA} --autoplay ${YEARS}
  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the bot exited with ${rc}: ${err}")
endif()
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "output differs from ${EXPECTED}\n--- actual ---\n${out}")
endif()
