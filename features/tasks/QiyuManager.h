#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "protocol/records/task.pb.h"

namespace zt {

// The chance encounters. Its panels and award rules are not built yet; it
// keeps what the server last told it.
class QiyuManager : public Singleton<QiyuManager> {
public:
    void SetQiyuAward(std::int32_t qiyuId) { lastAwardId = qiyuId; }
    void UpdateQiyuData(const pb::PBQiyu& qiyu) { lastQiyu = qiyu; }
    // The encounters the player has, as the enter-game answer lists them.
    template <class List>
    void InitQiquDataList(const List& list) {
        qiyuList.assign(list.begin(), list.end());
    }
    std::vector<pb::PBQiyu> qiyuList;
    void Clear() override {
        lastAwardId.reset();
        lastQiyu.reset();
        qiyuList.clear();
        pushState = false;
    }

    // Whether an encounter waits to be pushed to the player (the head's red
    // point); set by the encounter messages once they are built.
    bool pushState = false;
    bool GetPushState() const { return pushState; }

    std::optional<std::int32_t> lastAwardId;
    std::optional<pb::PBQiyu> lastQiyu;
};

}  // namespace zt
