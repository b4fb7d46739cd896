# cmake -DSOURCE_DIR=<tree> -P FloorPlanCheck.cmake
#
# Checks the floor plan of src/CMakeLists.txt: every folder of src/ is a floor, and every file of
# src/<floor>/ and tests/<floor>/ includes only from its own floor or the floors below; no core
# floor includes a Qt header. Names each file and include that breaks the plan, and fails.
cmake_minimum_required(VERSION 3.25)

if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<source tree> -P FloorPlanCheck.cmake")
endif()

function(read_floor_list text variable result)
  if(NOT text MATCHES "set\\(${variable}([^)]*)\\)")
    message(FATAL_ERROR "src/CMakeLists.txt sets no ${variable}")
  endif()
  string(STRIP "${CMAKE_MATCH_1}" names)
  string(REGEX REPLACE "[ \t\r\n]+" ";" names "${names}")
  set(${result} ${names} PARENT_SCOPE)
endfunction()

file(READ ${SOURCE_DIR}/src/CMakeLists.txt plan)
read_floor_list("${plan}" TARVIX_CORE_FLOORS core_floors)
read_floor_list("${plan}" TARVIX_QT_FLOORS qt_floors)
set(floors ${core_floors} ${qt_floors})

set(faults 0)

file(GLOB entries LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(entry IN LISTS entries)
  if(IS_DIRECTORY ${SOURCE_DIR}/src/${entry} AND NOT entry IN_LIST floors)
    message("src/${entry}: a folder that is not on the floor plan of src/CMakeLists.txt")
    math(EXPR faults "${faults} + 1")
  endif()
endforeach()

set(include_line "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]")
foreach(floor IN LISTS floors)
  list(FIND floors ${floor} level)
  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/src/${floor}/*.h ${SOURCE_DIR}/src/${floor}/*.cpp
       ${SOURCE_DIR}/tests/${floor}/*.h ${SOURCE_DIR}/tests/${floor}/*.cpp)
  foreach(file IN LISTS files)
    file(STRINGS ${SOURCE_DIR}/${file} includes REGEX "${include_line}")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "${include_line}.*" "\\1" header "${line}")
      string(STRIP "${line}" line)
      if(header MATCHES "^([^/]+)/")
        list(FIND floors ${CMAKE_MATCH_1} target_level)
        if(target_level GREATER level)
          message("${file}: ${line} reaches up from ${floor} to ${CMAKE_MATCH_1}")
          math(EXPR faults "${faults} + 1")
        endif()
      endif()
      if(floor IN_LIST core_floors AND header MATCHES "^(Q[A-Za-z0-9_]*|Qt[A-Za-z]*/.*|q[a-z0-9_]*\\.h)$")
        message("${file}: ${line} brings Qt into the core floor ${floor}")
        math(EXPR faults "${faults} + 1")
      endif()
    endforeach()
  endforeach()
endforeach()

list(JOIN floors " " shown)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} break(s) of the floor plan (the floors, lowest first: ${shown})")
endif()
message("Floor plan kept: ${shown}")
