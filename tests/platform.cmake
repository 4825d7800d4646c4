# The platform's own seams that no subsystem's suite covers (the processors the process may use).
bv3_add_test_suite(NAME test_platform LABELS unit
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_platform_processors.cpp
                   LIBS bv3::platform)
