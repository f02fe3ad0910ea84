#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleManager.h"

namespace engine {
class Transform;
}

namespace zt {

class ConfBubbleTalk;
class ConfBubbleTalkAction;

// Turns a bubble talk of the configuration into client events: first the
// removal of what its speakers are saying, then one bubble per action. The
// bubble panel shows them while it is open.
class BubbleTalkMgr : public SingleBase<BubbleTalkMgr> {
public:
    static constexpr int AddTalkEvent = 111;
    static constexpr int RemoveTalkEvent = 112;
    static constexpr const char* SheetName = "ConfBubbleTalk";

    void Init() override;
    void Clear() override {}

    void ShowTalk(std::int32_t talkId);
    void ShowTalk(std::int32_t talkId, engine::Transform* anchor);
    void RemoveAllOldAction(const ConfBubbleTalk& talk, engine::Transform* anchor);
    void ShowTalkAction(engine::Transform* anchor, const ConfBubbleTalkAction& action);

    // The speakers of the talk being started.
    std::vector<std::int32_t> npcIds;
};

}  // namespace zt
