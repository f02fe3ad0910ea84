#pragma once

#include <vector>

#include "core/Singleton.h"
#include "protocol/messages/scene_world.pb.h"

namespace zt {

// The dungeon result screens. So far it keeps what the scene handler gave
// it: the reasons of lost dungeons, and the statistics and bonuses of the
// last finished one.
class SettleMgr : public Singleton<SettleMgr> {
public:
    void OnDungeonLose(int /*messageId*/, const pb::PBMsgS2CDungeonLose& message) {
        loseReasons.push_back(message.reason());
    }
    template <class StaticsList>
    void OnDungeonStaticsNotify(const StaticsList& statics, const pb::PBDungeonAddition& addition) {
        lastStatics.assign(statics.begin(), statics.end());
        lastAddition = addition;
        ++staticsNotices;
    }
    void Clear() override {
        loseReasons.clear();
        lastStatics.clear();
        lastAddition.Clear();
        staticsNotices = 0;
    }

    std::vector<int> loseReasons;
    std::vector<pb::PBDungeonStatics> lastStatics;
    pb::PBDungeonAddition lastAddition;
    int staticsNotices = 0;
};

}  // namespace zt
