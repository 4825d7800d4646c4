# Keys, tags, names and their order under the users' locales (generated with localedef where the
# machine lacks them).
if(WIN32)
  return()
endif()
bv3_add_test_suite(NAME test_locale LABELS unit TIMEOUT 300
                   SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/test_locale.cpp
                   LIBS bv3::qdf_encoder bv3::qdfbuild bv3::platform bv3::edit)
