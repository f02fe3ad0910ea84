# The configuration record classes: written into the build tree by the record
# generator (config/codegen, a protoc plugin) from config/records/*.proto, and
# built without sanitizers and debug information like protoc's own output.

find_library(ZT_PROTOC_LIBRARY protoc REQUIRED)

set(ZT_CODEGEN_DIR ${CMAKE_BINARY_DIR}/codegen)
# The generator reads the schema's marks, so it carries protoc's classes of them.
add_custom_command(
  OUTPUT ${ZT_CODEGEN_DIR}/config/records/cfg_options.pb.cc ${ZT_CODEGEN_DIR}/config/records/cfg_options.pb.h
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ZT_CODEGEN_DIR}
  COMMAND protobuf::protoc --cpp_out=${ZT_CODEGEN_DIR} -I${CMAKE_SOURCE_DIR}
          ${CMAKE_SOURCE_DIR}/config/records/cfg_options.proto
  DEPENDS ${CMAKE_SOURCE_DIR}/config/records/cfg_options.proto protobuf::protoc
  COMMENT "protoc cfg_options.proto for the record generator"
  VERBATIM)
add_executable(zt_record_codegen config/codegen/main.cpp config/codegen/RecordGenerator.cpp
  ${ZT_CODEGEN_DIR}/config/records/cfg_options.pb.cc)
target_include_directories(zt_record_codegen PRIVATE ${CMAKE_SOURCE_DIR} ${ZT_CODEGEN_DIR})
target_link_libraries(zt_record_codegen PRIVATE ${ZT_PROTOC_LIBRARY} protobuf::libprotobuf)
target_compile_options(zt_record_codegen PRIVATE ${ZT_WARNINGS})
set_source_files_properties(${ZT_CODEGEN_DIR}/config/records/cfg_options.pb.cc PROPERTIES COMPILE_OPTIONS "-g0;-O1;-w")

file(GLOB ZT_RECORD_PROTOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/config/records/*.proto)
# Given too, so that the enumerations and records of the protocol resolve.
file(GLOB_RECURSE ZT_PROTOCOL_PROTOS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/protocol/*.proto)

# zt_generate_records(<out dir> <generator parameter> <variable for the sources>)
# Output names come from each file's (zt.cfg.header) mark.
function(zt_generate_records out_dir parameter sources_var)
  set(outputs ${out_dir}/config/ConfRecordRegistration.h ${out_dir}/config/ConfRecordRegistration.cpp
      ${out_dir}/config/ConfRuntimeRecordRegistration.h)
  set(sources ${out_dir}/config/ConfRecordRegistration.cpp)
  foreach(proto IN LISTS ZT_RECORD_PROTOS)
    file(STRINGS ${proto} mark REGEX "^option \\(zt\\.cfg\\.header\\) = \"[A-Za-z0-9_]+\";")
    if(mark)
      string(REGEX REPLACE ".*= \"([A-Za-z0-9_]+)\".*" "\\1" header "${mark}")
      list(APPEND outputs ${out_dir}/config/${header}.h ${out_dir}/config/${header}.cpp)
      list(APPEND sources ${out_dir}/config/${header}.cpp)
    endif()
  endforeach()
  set(option)
  if(parameter)
    set(option --ztrecords_opt=${parameter})
  endif()
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out_dir}
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:protobuf::protoc>
            --plugin=protoc-gen-ztrecords=$<TARGET_FILE:zt_record_codegen>
            --ztrecords_out=${out_dir} ${option} -I${CMAKE_SOURCE_DIR} ${ZT_RECORD_PROTOS} ${ZT_PROTOCOL_PROTOS}
    DEPENDS ${ZT_RECORD_PROTOS} ${ZT_PROTOCOL_PROTOS} zt_record_codegen protobuf::protoc
    COMMENT "record generator ${parameter}"
    VERBATIM)
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()


set(ZT_RECORDS_DIR ${CMAKE_BINARY_DIR}/records)
zt_generate_records(${ZT_RECORDS_DIR} "" record_sources)
# Its objects go into zt_game, which the classes and the game's callers of them both need.
add_library(zt_config_records OBJECT ${record_sources})
target_include_directories(zt_config_records PRIVATE ${ZT_RECORDS_DIR} ${CMAKE_SOURCE_DIR})
target_compile_options(zt_config_records PRIVATE ${ZT_WARNINGS} -g0 $<$<CONFIG:Debug>:-O1>)
zt_precompile_headers(zt_config_records PROTOBUF)
target_link_libraries(zt_config_records PUBLIC zt_config_schema zt_platform)
target_sources(zt_game PRIVATE $<TARGET_OBJECTS:zt_config_records>)
target_include_directories(zt_game PUBLIC ${ZT_RECORDS_DIR})
add_dependencies(zt_game zt_config_records)
if(ZT_BUILD_TESTS AND TARGET test_game)
  # The schema checks walk every file of config/records, so every file's descriptors are linked in.
  target_link_options(test_game PRIVATE "LINKER:--whole-archive" "$<TARGET_FILE:zt_config_schema>"
    "LINKER:--no-whole-archive")
  set_source_files_properties(${CMAKE_SOURCE_DIR}/config/tests/SchemaRows.cpp TARGET_DIRECTORY test_game
    PROPERTIES COMPILE_DEFINITIONS ZT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
