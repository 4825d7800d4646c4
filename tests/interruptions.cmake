# bv3 interrupted (Ctrl-C, SIGTERM) in the middle of a transfer, a compression or a send: the
# earlier file stays, and nothing of its own is left behind. Needs the tools built.
if(WIN32 OR NOT TARGET bv3 OR NOT TARGET stb-sim)
  return()
endif()
bv3_add_test_suite(NAME test_interruptions_e2e LABELS e2e TIMEOUT 900
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_interruptions_e2e.cpp
                   LIBS util
                   ENVIRONMENT LD_LIBRARY_PATH=${PROJECT_BINARY_DIR}/lib)
add_dependencies(test_interruptions_e2e bv3 stb-sim tqrdll12)
