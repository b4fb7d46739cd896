# cmake -DWORK_DIR=<empty folder> -P FloorPlanCheckCases.cmake
#
# Runs the floor-plan check on small trees, each with one fault or none, and fails when the check
# lets a fault through, rejects a sound tree, or does not name the file and the include.
cmake_minimum_required(VERSION 3.25)

set(checker ${CMAKE_CURRENT_LIST_DIR}/FloorPlanCheck.cmake)
set(plan "set(TARVIX_CORE_FLOORS low middle high)\nset(TARVIX_QT_FLOORS shell)\n")
set(sound_tree
    "src/low/Low.h=#include <vector>"
    "src/middle/Middle.cpp=#include \"middle/Middle.h\"\n#include \"low/Low.h\""
    "src/high/High.cpp=#include \"middle/Middle.h\"\n#include \"support/TempDir.h\""
    "src/shell/Shell.cpp=#include <QString>\n#include \"high/High.h\""
    "tests/middle/Middle_test.cpp=#include \"low/Low.h\"\n#include <gtest/gtest.h>")

# name | extra file=content | what the check must print (empty: the tree is sound)
set(cases
    "sound tree||"
    "upward include in a source|src/low/Low.cpp=#include \"high/High.h\"|src/low/Low.cpp: #include \"high/High.h\" reaches up from low to high"
    "upward include in a test|tests/low/Low_test.cpp=  #  include \"middle/Middle.h\"|tests/low/Low_test.cpp: #  include \"middle/Middle.h\" reaches up from low to middle"
    "core reaching the Qt floors|src/high/Draw.h=#include \"shell/Shell.h\"|src/high/Draw.h: #include \"shell/Shell.h\" reaches up from high to shell"
    "Qt header in the core|src/middle/Text.cpp=#include <QString>|src/middle/Text.cpp: #include <QString> brings Qt into the core floor middle"
    "Qt module header in the core|src/low/Paint.cpp=#include <QtGui/QImage>|src/low/Paint.cpp: #include <QtGui/QImage> brings Qt into the core floor low"
    "folder off the plan|src/stray/Stray.cpp=#include \"low/Low.h\"|src/stray: a folder that is not on the floor plan")

set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 extra)
  list(GET fields 2 expected)

  set(tree ${WORK_DIR}/case)
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/src/CMakeLists.txt "${plan}")
  foreach(entry IN LISTS sound_tree extra)
    if(entry STREQUAL "")
      continue()
    endif()
    string(FIND "${entry}" "=" split)
    string(SUBSTRING "${entry}" 0 ${split} path)
    math(EXPR start "${split} + 1")
    string(SUBSTRING "${entry}" ${start} -1 content)
    file(WRITE ${tree}/${path} "${content}\n")
  endforeach()

  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${checker} RESULT_VARIABLE status
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "")
    if(NOT status EQUAL 0)
      message("${name}: the check failed a sound tree:\n${out}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${out}" "${expected}" found)
    if(status EQUAL 0 OR found EQUAL -1)
      message("${name}: expected a failure saying\n  ${expected}\nbut the check said (status ${status}):\n${out}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
endforeach()

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} case(s) of the floor-plan check went wrong")
endif()
