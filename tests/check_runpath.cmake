cmake_minimum_required(VERSION 3.25)
# A library search path with an empty entry searches the current folder: a
# library planted where a user runs the program would be loaded.
# cmake -DFILES=<binary,...> -P check_runpath.cmake
string(REPLACE "," ";" FILES "${FILES}")
foreach(file ${FILES})
  execute_process(COMMAND readelf -d ${file} OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed)
  if(failed)
    message(SEND_ERROR "readelf could not read ${file}")
  endif()
  string(REGEX MATCHALL "\\((RPATH|RUNPATH)\\)[^\n]*\\[[^\n]*\\]" paths "${dynamic}")
  foreach(path ${paths})
    string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" entries "${path}")
    if(entries STREQUAL "" OR entries MATCHES "^:|::|:$")
      message(SEND_ERROR "${file}: a search path with an empty entry: [${entries}]")
    endif()
  endforeach()
endforeach()
