# Where bv3's reports and streams go: output that cannot be written is a failure, and a stream
# on standard input or output carries nothing but its data.
if(NOT TARGET bv3)
  return()
endif()
add_test(NAME outputs.bv3_standard_streams
         COMMAND ${CMAKE_COMMAND} -DBV3=$<TARGET_FILE:bv3> -DSAMPLE=${PROJECT_SOURCE_DIR}/samples/channels.qnf
                 -DWORK=${CMAKE_CURRENT_BINARY_DIR}/outputs_work
                 -P ${CMAKE_CURRENT_SOURCE_DIR}/scripts/check_bv3_outputs.cmake)
set_tests_properties(outputs.bv3_standard_streams PROPERTIES LABELS unit TIMEOUT 300
                     ENVIRONMENT "LD_LIBRARY_PATH=$<TARGET_FILE_DIR:tqrdll12>")
