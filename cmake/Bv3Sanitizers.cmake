# Sanitizers are switched on for the whole tree at once: mixing instrumented and
# plain objects hides exactly the faults we build the sanitized run to find.
# BV3_SANITIZE=thread builds with ThreadSanitizer instead of AddressSanitizer and
# UndefinedBehaviorSanitizer: a program can have only one of the two runtimes. That build runs
# the suites labelled "threads", the ones whose code starts threads of its own.
function(bv3_enable_sanitizers)
  if(BV3_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
  elseif(BV3_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
  endif()
endfunction()
