# Every expected file NAME.expected.EXT in a directory of script tables must
# be named by a "save-path NAME.EXT" of one of its tables: the table checker
# compares only the files a case saves, so a twin no case saves would never
# be compared.
#
#   cmake -DDIR=tests/programs/NAME/scripts -P expected_files_compared.cmake
cmake_minimum_required(VERSION 3.16)
if(NOT DEFINED DIR)
  message(FATAL_ERROR "expected_files_compared.cmake: DIR not given")
endif()
file(GLOB entries ${DIR}/*)
set(saved)
set(twins)
foreach(entry IN LISTS entries)
  get_filename_component(name ${entry} NAME)
  if(name MATCHES "^(.+)\\.expected(\\.[^.]+)?$")
    list(APPEND twins "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
  elseif(NOT IS_DIRECTORY ${entry})
    file(STRINGS ${entry} lines REGEX "^save-path ")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^save-path +" "" path "${line}")
      list(APPEND saved "${path}")
    endforeach()
  endif()
endforeach()
set(unused)
foreach(twin IN LISTS twins)
  if(NOT twin IN_LIST saved)
    list(APPEND unused ${twin})
  endif()
endforeach()
if(unused)
  message(FATAL_ERROR "no case of the tables in ${DIR} saves: ${unused}")
endif()
