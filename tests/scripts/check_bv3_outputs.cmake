# bv3's standard output: a report lost to a full disk fails the command with the reason, and
# the compressor's streams on standard input and output hold the container alone.
include(${CMAKE_CURRENT_LIST_DIR}/bv3_script_support.cmake)

set(args --variant 3 --model 4)
file(COPY ${SAMPLE} DESTINATION ${WORK})
set(list ${WORK}/channels.qnf)
run(0 make-upload ${list} ${WORK}/upload.raw ${args})
run(0 qnf2qdf ${list} ${WORK}/list.qdf ${args} --header-id 0x12345678)
run(0 edit ${list} ${WORK}/other.qnf --model 4 --rename 1=Other)

# ---- Every command that reports on standard output fails when the report is lost; diff says
# "trouble" (2), never "different" (1).
foreach(case "1;check;${list};--model;4"
             "1;check;${WORK}/upload.raw;${args}"
             "1;duplicates;${list}"
             "1;qdf-info;${WORK}/list.qdf"
             "1;advise;${list}"
             "1;edit;${list};${WORK}/dry.qnf;--model;4;--delete;7;--dry-run"
             "1;compress;${list};${WORK}/list.lzh"
             "1;raw2qnf;${WORK}/upload.raw;${WORK}/back.qnf;${args}"
             "2;diff;${list};${WORK}/other.qnf;--model;4"
             "2;diff;${list};${WORK}/other.qnf;--model;4;--json"
             "2;diff;${list};${list};--model;4"
             "1;--help")
  list(POP_FRONT case expected)
  execute_process(COMMAND ${BV3} ${case} WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                  OUTPUT_FILE /dev/full ERROR_VARIABLE err)
  if(NOT status EQUAL expected)
    message(FATAL_ERROR "bv3 ${case} >/dev/full: exit ${status}, expected ${expected}\n${err}")
  endif()
  expect("${err}" "cannot write the standard output: No space left on device")
endforeach()

# ---- The compressor's report never enters a container written to standard output: a pipe
# round trip gives the list back byte for byte, and so does /dev/stdout.
execute_process(COMMAND ${BV3} compress ${list} -
                COMMAND ${BV3} decompress - ${WORK}/piped.qnf
                WORKING_DIRECTORY ${WORK} RESULTS_VARIABLE statuses ERROR_VARIABLE err)
if(NOT statuses STREQUAL "0;0")
  message(FATAL_ERROR "compress | decompress: exit ${statuses}\n${err}")
endif()
expect("${err}" "compressed at")
file(SHA256 ${list} original)
file(SHA256 ${WORK}/piped.qnf piped)
if(NOT piped STREQUAL original)
  message(FATAL_ERROR "the list did not survive the pipe")
endif()
foreach(mode good fast)
  execute_process(COMMAND ${BV3} compress ${list} /dev/stdout --mode ${mode} WORKING_DIRECTORY ${WORK}
                  RESULT_VARIABLE status OUTPUT_FILE ${WORK}/stdout.lzh ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "compress to /dev/stdout (${mode}): exit ${status}\n${err}")
  endif()
  file(SIZE ${WORK}/stdout.lzh stdout_size)
  run(0 compress ${list} ${WORK}/file.lzh --mode ${mode} --quiet)
  file(SIZE ${WORK}/file.lzh file_size)
  if(NOT stdout_size EQUAL file_size)
    message(FATAL_ERROR "compress to /dev/stdout (${mode}) wrote ${stdout_size} bytes, to a file ${file_size}")
  endif()
  execute_process(COMMAND ${BV3} decompress - - WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                  INPUT_FILE ${WORK}/stdout.lzh OUTPUT_FILE ${WORK}/back.qnf ERROR_VARIABLE err)
  file(SHA256 ${WORK}/back.qnf back)
  if(NOT status EQUAL 0 OR NOT back STREQUAL original)
    message(FATAL_ERROR "decompress - - (${mode}): exit ${status}, the list came back different\n${err}")
  endif()
endforeach()

# A damaged stream is refused and writes nothing to the output file.
execute_process(COMMAND ${BV3} decompress - ${WORK}/damaged.qnf WORKING_DIRECTORY ${WORK} RESULT_VARIABLE status
                INPUT_FILE ${list} ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "decompress of a list that is no container: exit ${status}\n${err}")
endif()
expect_missing(${WORK}/damaged.qnf)

run(0 compress --help)
expect("${last_output}" "standard")
