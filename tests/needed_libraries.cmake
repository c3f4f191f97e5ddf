# Lists the libraries that PROGRAM needs (readelf -d) and fails when the C++
# runtime or the unwinder that exceptions need is among them.
# Run as: cmake -DPROGRAM=<file> -P needed_libraries.cmake
execute_process(COMMAND readelf -d "${PROGRAM}" OUTPUT_VARIABLE dynamic RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf -d ${PROGRAM} failed")
endif()
string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]*\\]" entries "${dynamic}")
set(needed "")
foreach(entry IN LISTS entries)
  string(REGEX REPLACE ".*\\[(.*)\\]" "\\1" library "${entry}")
  list(APPEND needed "${library}")
endforeach()
list(JOIN needed " " shown)
message("${PROGRAM} needs: ${shown}")
foreach(library IN LISTS needed)
  if(library MATCHES "^(libstdc\\+\\+|libgcc_s)\\.")
    message(FATAL_ERROR "the program needs ${library} again: something on its path uses the C++ library "
                        "or exceptions (nm -C --undefined-only ${PROGRAM} shows what)")
  endif()
endforeach()
