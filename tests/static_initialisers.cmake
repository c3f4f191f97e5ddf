# Fails when PROGRAM runs code of its own before main: a static object set by
# a constructor instead of by the compiler writes its pages at every start
# (the unit spellings once did, 32 kB). .init_array then holds more than the
# one entry the C runtime puts there (frame_dummy).
# Run as: cmake -DPROGRAM=<file> -P static_initialisers.cmake
execute_process(COMMAND readelf -h -S -W "${PROGRAM}" OUTPUT_VARIABLE sections RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "readelf -h -S ${PROGRAM} failed")
endif()
set(size 0)
if(sections MATCHES "\\.init_array +INIT_ARRAY +[0-9a-f]+ +[0-9a-f]+ +([0-9a-f]+)")
  math(EXPR size "0x${CMAKE_MATCH_1}")
endif()
set(pointer 8)
if(sections MATCHES "ELF32")
  set(pointer 4)
endif()
math(EXPR entries "${size} / ${pointer}")
message("${PROGRAM} runs ${entries} function(s) before main")
if(entries GREATER 1)
  message(FATAL_ERROR "a static object of the program is set by a constructor at start; make it constinit "
                      "(nm -C ${PROGRAM} | grep _GLOBAL__sub_I names the files)")
endif()
