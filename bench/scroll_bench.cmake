tarvix_add_benchmark(scroll_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/scroll_bench.cpp
                     LIBS tarvix_profileview tarvix_test_support)
