# One file case of a headless-calc script: runs the script and compares the
# messages it prints and the file it writes, byte for byte, with the expected
# ones.
#
#   cmake -DRUNNER=headless-calc -DPROGRAM=UVARNELL -DCASE=dir/name
#         -DFILE=name.txt -DWORK=dir -P file_case.cmake
#
# CASE.script is the script ("#" lines are comments), CASE.out the expected
# output, and CASE.expected.<ext of FILE> the expected file. "@DIR@" in the
# script and in the expected output stands for WORK, an emptied directory
# the file is written into.
foreach(var RUNNER PROGRAM CASE FILE WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "file_case.cmake: ${var} not given")
  endif()
endforeach()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(READ ${CASE}.script script)
string(REGEX REPLACE "(^|\n)#[^\n]*" "\\1" script "${script}")
string(REPLACE "@DIR@" "${WORK}" script "${script}")
file(WRITE ${WORK}/script "${script}")

execute_process(COMMAND ${RUNNER} ${PROGRAM}
                INPUT_FILE ${WORK}/script
                OUTPUT_VARIABLE output
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${RUNNER} ended with ${status}:\n${output}")
endif()

file(READ ${CASE}.out expected)
string(REPLACE "@DIR@" "${WORK}" expected "${expected}")
string(STRIP "${expected}" expected)
string(STRIP "${output}" output)
if(NOT output STREQUAL expected)
  message(FATAL_ERROR "output differs\nexpected:\n${expected}\ngot:\n${output}")
endif()

get_filename_component(ext ${FILE} LAST_EXT)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/${FILE} ${CASE}.expected${ext}
                RESULT_VARIABLE differs)
if(NOT differs EQUAL 0)
  message(FATAL_ERROR "${WORK}/${FILE} differs from ${CASE}.expected${ext}")
endif()
