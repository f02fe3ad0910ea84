# Compiler, linker and cache choices shared by every target.

find_program(ZT_CCACHE ccache)
if(ZT_CCACHE)
  set(CMAKE_C_COMPILER_LAUNCHER ${ZT_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${ZT_CCACHE})
endif()

find_program(ZT_MOLD mold)
if(ZT_MOLD)
  # Whole pages per segment: with packed segments this mold can start the
  # read-only-after-relocation range on a page no segment maps, and the
  # program then fails to load.
  add_link_options(-fuse-ld=mold -Wl,-z,separate-loadable-segments)
  # Debug information is most of a sanitized test program; compressed it takes
  # a fraction of the disk, and debuggers and symbolizers read it as it is.
  add_link_options(-Wl,--compress-debug-sections=zlib)
endif()

# Thin static libraries: an archive names its objects instead of holding a
# second copy of them, which in a debug tree is gigabytes per library.
foreach(lang C CXX)
  set(CMAKE_${lang}_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
  set(CMAKE_${lang}_ARCHIVE_APPEND "<CMAKE_AR> qT <TARGET> <LINK_FLAGS> <OBJECTS>")
endforeach()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Applied to our own targets only (zt_target_defaults), so generated and
# third-party code can be built without them.
# Aggregates here give every member a default, and tables of cases name
# only the members that vary, so a brace list that stops early is intended.
set(ZT_WARNINGS -Wall -Wextra -Wno-unused-parameter -Wno-missing-field-initializers)
set(ZT_SANITIZER_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)

# The fuzz tree (clang only): every library gets coverage for libFuzzer on top
# of the sanitizers; only the targets in fuzz/ link the fuzzer's main, so the
# test programs of the same tree run on the same instrumented libraries. clang-14
# rejects the function-type check on C++20 coroutines under the fuzzer.
if(ZT_FUZZ)
  set(ZT_SANITIZE ON)
  set(ZT_SANITIZER_FLAGS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
    -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  # typeid(*record) is meant to look at the object.
  list(APPEND ZT_WARNINGS -Wno-potentially-evaluated-expression)
endif()

if(ZT_WERROR)
  list(APPEND ZT_WARNINGS -Werror)
endif()

if(ZT_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  # A sanitized debug tree is the test tree. Line tables are all that sanitizer
  # reports, stack texts and a debugger's backtrace read (full debug information
  # was most of the tree's disk and link time), and -O1 lets the fuzz targets
  # linked in the same tree run enough inputs in their seconds.
  foreach(lang C CXX)
    set(CMAKE_${lang}_FLAGS_DEBUG "-O1 -g1 -fno-optimize-sibling-calls")
  endforeach()
  # The tests' own code (test sources, fixtures, benchmarks) is not what the
  # fuzz targets explore and runs briefly: unoptimised and without coverage it
  # compiles in half the time, still under both sanitizers.
  if(ZT_FUZZ)
    set(ZT_TEST_CODE_FLAGS -O0 -fno-sanitize=fuzzer-no-link)
  endif()
endif()

if(ZT_SANITIZE)
  add_link_options(${ZT_SANITIZER_FLAGS})
  # Sanitized programs are test and fuzz programs: position-dependent, they
  # carry no dynamic relocation per pointer of the instrumentation's data,
  # a quarter of their size.
  add_link_options(-no-pie)
endif()
