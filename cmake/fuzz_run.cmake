# The bounded run of one libFuzzer target, for the fuzz-run tests of
# fuzz/CMakeLists.txt. Run as
#   cmake -DFUZZER=<program> -DCORPUS=<seed folder> -DSECONDS=<n> -DWORK=<folder> -P fuzz_run.cmake
# New inputs go to a fresh scratch folder, so the committed corpus stays as it
# is and every run starts from the seeds alone. An input that crashes, leaks,
# trips a sanitizer or runs over 10 s is kept in WORK/crashes/ and fails the
# test.
get_filename_component(target ${FUZZER} NAME_WE)
set(scratch ${WORK}/${target}-scratch)
file(REMOVE_RECURSE ${scratch})
file(MAKE_DIRECTORY ${scratch} ${WORK}/crashes)
execute_process(COMMAND ${FUZZER} -max_total_time=${SECONDS} -timeout=10
                        -artifact_prefix=${WORK}/crashes/${target}- ${scratch} ${CORPUS}
                RESULT_VARIABLE status)
file(REMOVE_RECURSE ${scratch})
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${target} failed (${status}); the input that failed it is in ${WORK}/crashes/")
endif()
