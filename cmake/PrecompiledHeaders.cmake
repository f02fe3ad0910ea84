# Precompiled headers: what most sources of a target include is parsed once
# per tree instead of once per source (in the sanitized test tree, half of a
# typical source's compile time was these headers). The lists hold the
# headers that at least two in five of the game's sources (or of the test
# sources) include, and only their roots: what they include comes along.
# Each list is one precompiled header: zt_platform builds the standard one,
# zt_game the game's, zt_testing the tests', each schema library and the
# record classes the protobuf one, and the targets built on them reuse theirs.
# On by default with clang, which builds the test tree; GCC's release trees
# build without them, as GCC then reports its own headers' false positives
# (-Warray-bounds in std::string) in every source that uses them.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(zt_pch_default ON)
else()
  set(zt_pch_default OFF)
endif()
option(ZT_PCH "Precompile the headers most sources include" ${zt_pch_default})

set(ZT_PCH_STANDARD
  <algorithm> <any> <array> <atomic> <cmath> <coroutine> <cstddef> <cstdint> <cstring> <functional>
  <iostream> <iterator> <limits> <map> <memory> <mutex> <optional> <set> <span> <sstream> <stdexcept>
  <string> <string_view> <tuple> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>)

# What protoc's output includes: most of the compile time of a schema's
# generated source.
set(ZT_PCH_PROTOBUF <algorithm> <limits> <string>
  <google/protobuf/arena.h> <google/protobuf/arenastring.h> <google/protobuf/descriptor.h>
  <google/protobuf/extension_set.h> <google/protobuf/generated_message_bases.h>
  <google/protobuf/generated_message_reflection.h> <google/protobuf/generated_message_util.h>
  <google/protobuf/io/coded_stream.h> <google/protobuf/message.h> <google/protobuf/metadata_lite.h>
  <google/protobuf/reflection_ops.h> <google/protobuf/repeated_field.h> <google/protobuf/unknown_field_set.h>
  <google/protobuf/wire_format.h> <google/protobuf/wire_format_lite.h>)

set(ZT_PCH_GAME ${ZT_PCH_STANDARD}
  <google/protobuf/message.h>
  [["core/Singleton.h"]]
  [["core/ClientEventManager.h"]]
  [["config/RecordBases.h"]]
  [["config/MultiLanguageSupport.h"]]
  [["platform/engine/Camera.h"]]
  [["platform/engine/Debug.h"]]
  [["platform/engine/Renderer.h"]]
  [["platform/engine/ScriptRegistry.h"]]
  [["protocol/enums/attribute.pb.h"]]
  [["protocol/records/item.pb.h"]]
  [["protocol/records/player.pb.h"]])

set(ZT_PCH_TESTS ${ZT_PCH_GAME}
  <gtest/gtest.h>
  [["core/SingleManager.h"]]
  [["platform/engine/Animator.h"]]
  [["platform/engine/Input.h"]]
  [["protocol/messages/scene_entity.pb.h"]]
  [["protocol/records/rank_title.pb.h"]]
  [["protocol/records/skill.pb.h"]]
  [["ui/widgets/UIWidget.h"]]
  [["world/avatar/ActorInstance.h"]]
  [["world/avatar/ActorResData.h"]]
  [["testing/FakeGameServer.h"]]
  [["testing/FrameStepper.h"]]
  [["testing/ItemFixture.h"]]
  [["testing/PrefabBuilder.h"]]
  [["testing/TempDataRoot.h"]])

# The headers keep their warnings: CMake would mark the precompiled header a
# system header, and the headers in it would then never warn in any source.
set(CMAKE_PCH_PROLOGUE "")

# The compiler cache takes a precompiled header only without the time of its
# making in it (and with the sloppiness pch_defines,time_macros).
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  list(APPEND CMAKE_CXX_COMPILE_OPTIONS_CREATE_PCH -Xclang -fno-pch-timestamp)
endif()

# zt_precompile_headers(<target> STANDARD|PROTOBUF|GAME|TESTS): the target builds that list's header.
function(zt_precompile_headers target list)
  if(ZT_PCH)
    target_precompile_headers(${target} PRIVATE ${ZT_PCH_${list}})
  endif()
endfunction()

# zt_reuse_precompiled_headers(<target> <from>): the target uses <from>'s
# header; its compile flags must be those of <from>, bar definitions of its own.
# Recorded here and applied by zt_apply_reused_precompiled_headers once every
# target exists, as some are made before the one whose header they use.
function(zt_reuse_precompiled_headers target from)
  if(ZT_PCH)
    set_property(GLOBAL APPEND PROPERTY ZT_PCH_REUSE "${target}>${from}")
  endif()
endfunction()

function(zt_apply_reused_precompiled_headers)
  get_property(pairs GLOBAL PROPERTY ZT_PCH_REUSE)
  foreach(pair IN LISTS pairs)
    string(REPLACE ">" ";" pair "${pair}")
    list(GET pair 0 target)
    list(GET pair 1 from)
    target_precompile_headers(${target} REUSE_FROM ${from})
  endforeach()
endfunction()
