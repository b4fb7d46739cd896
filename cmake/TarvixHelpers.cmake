# Shared build settings for every target of the project.

set(TARVIX_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                    -Wnon-virtual-dtor -Woverloaded-virtual
                    # GCC 12 reports moved-from std::optional<std::vector> as uninitialised, and
                    # at -O3 sees overlapping copies in plain std::string assignments.
                    -Wno-maybe-uninitialized -Wno-restrict)

if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND TARVIX_WARNINGS -Wno-unknown-warning-option)
endif()

if(TARVIX_FUZZ)
  # Everything is instrumented for coverage; only the targets link libFuzzer's main.
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(TARVIX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# tarvix_core_library(NAME DEPENDS dep...): the library of the calling folder, from every source
# file in it. The core never sees Qt.
function(tarvix_core_library name)
  cmake_parse_arguments(ARG "" "" "DEPENDS" ${ARGN})
  tarvix_folder_library(${name} DEPENDS ${ARG_DEPENDS})
endfunction()

# tarvix_qt_library(NAME [EXCLUDE file...] DEPENDS dep...): a Qt floor's library, from every source
# file of the calling folder but the excluded ones.
function(tarvix_qt_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPENDS" ${ARGN})
  tarvix_folder_library(${name} EXCLUDE ${ARG_EXCLUDE} DEPENDS ${ARG_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  tarvix_qt_definitions(${name})
endfunction()

function(tarvix_folder_library name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE;DEPENDS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(file IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/${file})
  endforeach()
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_compile_options(${name} PRIVATE ${TARVIX_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# Qt code follows the stricter string and iteration rules.
function(tarvix_qt_definitions target)
  target_compile_definitions(${target} PRIVATE QT_NO_CAST_FROM_ASCII QT_NO_FOREACH
                                               QT_DISABLE_DEPRECATED_BEFORE=0x060000)
endfunction()

# tarvix_add_test(NAME LABEL label SOURCES ... LIBS ...): a GoogleTest binary registered with CTest.
function(tarvix_add_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_SOURCES)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TARVIX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tarvix_test_support GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} PROPERTIES LABELS "${ARG_LABEL}" DISCOVERY_TIMEOUT 60)
endfunction()

# tarvix_add_benchmark(NAME SOURCES ... LIBS ...): a Google Benchmark program.
function(tarvix_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${TARVIX_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
endfunction()

# tarvix_link_check(LIBRARY): a shared library of every object of LIBRARY, linked with
# --no-undefined against the libraries LIBRARY declares and nothing else, so the build fails when
# LIBRARY uses a symbol of a library it does not declare.
function(tarvix_link_check library)
  if(TARVIX_SANITIZE)
    return()  # shared libraries leave the sanitizers' runtime symbols undefined
  endif()
  set(source ${CMAKE_BINARY_DIR}/link_check/LinkCheck.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Every object comes from the library under check.\n")
  add_library(${library}_link_check SHARED ${source})
  target_link_libraries(${library}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${library}>")
  target_link_options(${library}_link_check PRIVATE LINKER:--no-undefined)
endfunction()
