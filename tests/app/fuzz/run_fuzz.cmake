# Runs the experiment-file fuzzer for a bounded time on a fresh corpus that
# starts from valid experiments. Called by CTest with FUZZER, SEEDS, CORPUS
# and SECONDS set.
file(REMOVE_RECURSE ${CORPUS})
file(MAKE_DIRECTORY ${CORPUS})
execute_process(COMMAND ${SEEDS} ${CORPUS} RESULT_VARIABLE seeded)
if(NOT seeded EQUAL 0)
  message(FATAL_ERROR "writing the seed corpus failed: ${seeded}")
endif()
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -rss_limit_mb=2048 -timeout=10
                        -print_final_stats=1 ${CORPUS}
                RESULT_VARIABLE fuzzed)
if(NOT fuzzed EQUAL 0)
  message(FATAL_ERROR "the fuzzer found a failing input (exit ${fuzzed}); see crash-* in the build folder")
endif()
