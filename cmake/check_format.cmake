# The format test of the linux tree: fails when a C or C++ source is not laid
# out as .clang-format says. Run as
#   cmake -DCLANG_FORMAT=<clang-format-14> -DSOURCE_DIR=<source tree> -P check_format.cmake
# The sources are listed when the test runs, so a new file is checked without
# configuring again.
set(patterns)
foreach(folder src host loader include tests bench fuzz)
  foreach(extension c h cpp)
    list(APPEND patterns ${SOURCE_DIR}/${folder}/*.${extension})
  endforeach()
endforeach()
file(GLOB_RECURSE sources LIST_DIRECTORIES false RELATIVE ${SOURCE_DIR} ${patterns})
if(NOT sources)
  message(FATAL_ERROR "no C or C++ source found under ${SOURCE_DIR}")
endif()
list(SORT sources)
# clang-format names every place it would change; -Werror makes that a failure.
execute_process(COMMAND ${CLANG_FORMAT} --dry-run -Werror ${sources}
                WORKING_DIRECTORY ${SOURCE_DIR} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "sources not laid out as .clang-format says (see above); fix them with "
                      "${CLANG_FORMAT} -i FILE...")
endif()
list(LENGTH sources count)
message(STATUS "${count} sources laid out as .clang-format says")
