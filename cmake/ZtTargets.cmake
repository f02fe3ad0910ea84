# Helpers that give every library, test and program the same shape.

function(zt_target_defaults target)
  target_compile_options(${target} PRIVATE ${ZT_WARNINGS})
  if(ZT_SANITIZE)
    target_compile_options(${target} PRIVATE ${ZT_SANITIZER_FLAGS})
  endif()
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
  if(NOT ZT_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/tests/*.cpp)
  if(NOT test_sources)
    return()
  endif()
  string(REPLACE "/" "_" name "${dir}")
  set(target test_${name})
  add_executable(${target} ${test_sources})
  zt_target_defaults(${target})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} zt_testing_main)
  add_test(NAME ${name} COMMAND ${target})
  set_tests_properties(${name} PROPERTIES TIMEOUT 900
    ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=0;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()
