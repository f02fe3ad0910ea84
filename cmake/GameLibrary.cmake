# zt_game: every game module folder, one library (the modules call each other
# freely). Each folder below them that has tests/ gets one test executable.

set(ZT_GAME_ROOTS core shell net config resources ui richtext login world combat features platform/widgets)

# Libraries the game modules call (all from Debian packages, see scripts/setup).
find_package(OpenSSL REQUIRED)
find_package(ZLIB REQUIRED)
find_package(BZip2 REQUIRED)
find_package(PNG REQUIRED)
# libzip's own CMake package needs its command-line tools; pkg-config does not.
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(LibXml2 REQUIRED)
add_library(zt_game_deps INTERFACE)
target_link_libraries(zt_game_deps INTERFACE OpenSSL::Crypto ZLIB::ZLIB BZip2::BZip2 PNG::PNG PkgConfig::LIBZIP
  nlohmann_json::nlohmann_json pugixml::pugixml LibXml2::LibXml2)
add_library(ZT::GameDeps ALIAS zt_game_deps)

set(game_sources)
set(game_test_dirs)
foreach(root IN LISTS ZT_GAME_ROOTS)
  if(NOT IS_DIRECTORY ${CMAKE_SOURCE_DIR}/${root})
    continue()
  endif()
  file(GLOB_RECURSE found CONFIGURE_DEPENDS
    ${CMAKE_SOURCE_DIR}/${root}/*.cpp ${CMAKE_SOURCE_DIR}/${root}/*.h)
  list(FILTER found EXCLUDE REGEX "/tests/")
  # config/records holds the configuration schema, built into its own library.
  list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/config/records/")
  # config/codegen is the record generator, a build tool of its own.
  list(FILTER found EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/config/codegen/")
  list(APPEND game_sources ${found})
  file(GLOB_RECURSE test_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${root}/*/tests/*.cpp ${CMAKE_SOURCE_DIR}/${root}/*/*/tests/*.cpp
    ${CMAKE_SOURCE_DIR}/${root}/tests/*.cpp)
  foreach(f IN LISTS test_files)
    get_filename_component(tdir ${f} DIRECTORY)
    get_filename_component(mdir ${tdir} DIRECTORY)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${mdir})
    list(APPEND game_test_dirs ${rel})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES game_test_dirs)

if(game_sources)
  add_library(zt_game STATIC ${game_sources})
  zt_target_defaults(zt_game)
  zt_precompile_headers(zt_game GAME)
  target_include_directories(zt_game PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(zt_game PUBLIC zt_platform ZT::GameDeps)
  if(ZT_DEVELOPER_TOOLS)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/core/DeveloperTools.cpp PROPERTIES COMPILE_DEFINITIONS ZT_DEVELOPER_TOOLS=1)
  endif()
  foreach(schema zt_protocol zt_config_schema)
    if(TARGET ${schema})
      target_link_libraries(zt_game PUBLIC ${schema})
    endif()
  endforeach()
  zt_add_test_group(test_game DIRS ${game_test_dirs} LIBS zt_game zt_testing)
endif()
