# Libraries compiled from .proto schemas by protoc at build time.
# The generated code lives in the build tree only and is compiled without
# sanitizers or debug information: it is large, and it is not ours to check.

find_package(Protobuf REQUIRED)

set(ZT_PROTO_GEN_DIR ${CMAKE_BINARY_DIR}/gen)
file(MAKE_DIRECTORY ${ZT_PROTO_GEN_DIR})

# zt_add_proto_library(<target> <schema dir relative to the source root> [CODE_DIRS <dirs>])
# Schema files import each other by their path from the source root
# (import "protocol/enums/x.proto";) and are included the same way
# (#include "protocol/enums/x.pb.h").
function(zt_add_proto_library target schema_dir)
  cmake_parse_arguments(ARG "" "" "CODE_DIRS" ${ARGN})
  file(GLOB_RECURSE protos CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${schema_dir}/*.proto)
  set(generated)
  foreach(proto IN LISTS protos)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${proto})
    string(REGEX REPLACE "\\.proto$" "" base ${rel})
    set(cc ${ZT_PROTO_GEN_DIR}/${base}.pb.cc)
    set(h ${ZT_PROTO_GEN_DIR}/${base}.pb.h)
    add_custom_command(
      OUTPUT ${cc} ${h}
      COMMAND protobuf::protoc --cpp_out=${ZT_PROTO_GEN_DIR} -I${CMAKE_SOURCE_DIR} ${proto}
      DEPENDS ${proto} protobuf::protoc
      COMMENT "protoc ${rel}"
      VERBATIM)
    list(APPEND generated ${cc})
  endforeach()

  set(code)
  foreach(dir IN LISTS ARG_CODE_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    list(FILTER found EXCLUDE REGEX "/tests/")
    list(APPEND code ${found})
  endforeach()

  if(NOT generated AND NOT code)
    return()
  endif()
  add_library(${target} STATIC ${generated} ${code})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR} ${ZT_PROTO_GEN_DIR})
  target_link_libraries(${target} PUBLIC protobuf::libprotobuf)
  set_source_files_properties(${generated} PROPERTIES COMPILE_OPTIONS "-g0;-O1;-w")
  zt_precompile_headers(${target} PROTOBUF)
  if(code)
    # Sanitized and warned, unlike the header, which is made with the library's own flags.
    set_source_files_properties(${code} PROPERTIES COMPILE_OPTIONS "${ZT_WARNINGS}" SKIP_PRECOMPILE_HEADERS ON)
    if(ZT_SANITIZE)
      set_property(SOURCE ${code} APPEND PROPERTY COMPILE_OPTIONS ${ZT_SANITIZER_FLAGS})
    endif()
  endif()
endfunction()
