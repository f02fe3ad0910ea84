#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace engine {
class Transform;
}

namespace zt {

// On a scene object: now and then, by chance, one of its talks is said on
// its anchor. The bubble manager installs the callback that says it.
class SceneTalkAI : public engine::MonoBehaviour {
public:
    using ActionTalkDelegate = runtime::Delegate<void(std::int32_t, engine::Transform*)>;
    static constexpr float FirstTalkDelay = 5.0f;
    static constexpr const char* ActionTalkMethod = "ActionTalk";

    static ActionTalkDelegate talkCallback;

    engine::Ref<engine::Transform> anchor;
    std::vector<std::int32_t> talkIds;
    float interval = 10.0f;
    float chance = 0.5f;

    void Start() override;
    // One chance of a talk.
    void ActionTalk();
};

}  // namespace zt
