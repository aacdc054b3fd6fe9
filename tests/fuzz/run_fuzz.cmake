# Runs one fuzz target for a few seconds on its corpus, seeded by the writer first.
# -DFUZZER=<binary> -DSEEDS=<seed program> -DCORPUS=<dir> -DSEED_DIRS=<a|b> -DKIND=<one of them> -DSECONDS=<n>
# The seed program is given the folders below CORPUS named in SEED_DIRS, in that order.
string(REPLACE "|" ";" seedDirs "${SEED_DIRS}")
set(seedPaths)
foreach(dir ${seedDirs})
    file(MAKE_DIRECTORY ${CORPUS}/${dir})
    list(APPEND seedPaths ${CORPUS}/${dir})
endforeach()
execute_process(COMMAND ${SEEDS} ${seedPaths} RESULT_VARIABLE seeded)
if(NOT seeded EQUAL 0)
    message(FATAL_ERROR "writing the seed corpus failed: ${seeded}")
endif()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -max_len=65536 -print_final_stats=1 ${CORPUS}/${KIND}
    RESULT_VARIABLE fuzzed)
if(NOT fuzzed EQUAL 0)
    message(FATAL_ERROR "${FUZZER} found a fault (exit ${fuzzed}); the reproducer is in the working folder")
endif()
