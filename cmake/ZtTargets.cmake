# Helpers that give every library, test and program the same shape.

function(zt_target_defaults target)
  target_compile_options(${target} PRIVATE ${ZT_WARNINGS})
  if(ZT_SANITIZE)
    target_compile_options(${target} PRIVATE ${ZT_SANITIZER_FLAGS})
  endif()
endfunction()

# Defaults of a target that holds only test code (see ZT_TEST_CODE_FLAGS).
function(zt_test_target_defaults target)
  zt_target_defaults(${target})
  target_compile_options(${target} PRIVATE ${ZT_TEST_CODE_FLAGS})
endfunction()

# Collects the sources of a module folder list, leaving out tests/.
function(zt_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp
      ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# One test executable per module folder that has tests/, registered with CTest
# as one entry so that sanitizer start-up is paid once per executable.
#   zt_add_module_tests(<module dir> LIBS <libs...>)
function(zt_add_module_tests dir)
  string(REPLACE "/" "_" name "${dir}")
  zt_add_test_group(test_${name} DIRS ${dir} ${ARGN})
endfunction()

# One test executable for several module folders that link the same libraries,
# with one CTest entry per folder that runs only that folder's tests (the test
# main selects them by source path). Each sanitized program carries a whole
# copy of the libraries it links, so one program per folder would cost the
# build tree a copy per folder.
#   zt_add_test_group(<target> DIRS <module dirs...> LIBS <libs...>)
function(zt_add_test_group target)
  if(NOT ZT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  set(sources)
  set(dirs)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/tests/*.cpp)
    if(found)
      list(APPEND sources ${found})
      list(APPEND dirs ${dir})
    endif()
  endforeach()
  if(NOT sources)
    return()
  endif()
  add_executable(${target} ${sources})
  zt_test_target_defaults(${target})
  zt_reuse_precompiled_headers(${target} zt_testing)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} zt_testing_main)
  list(LENGTH dirs count)
  foreach(dir IN LISTS dirs)
    string(REPLACE "/" "_" name "${dir}")
    if(count EQUAL 1)
      add_test(NAME ${name} COMMAND ${target})
    else()
      add_test(NAME ${name} COMMAND ${target} --zt_tests_under=${dir})
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 900
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1")
  endforeach()
endfunction()
