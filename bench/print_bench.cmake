# Printing writes a PDF through Qt; a build without Qt has nothing to print with.
if(TARVIX_BUILD_GUI)
  tarvix_add_benchmark(print_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/print_bench.cpp
                       LIBS tarvix_profileview tarvix_qtplatform tarvix_test_support Qt6::Gui)
endif()
