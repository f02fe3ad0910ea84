#pragma once

#include <optional>

#include "core/Singleton.h"
#include "protocol/records/role_list.pb.h"

namespace zt {

// The auto-fight options; for now it keeps what it was given.
class AutoBattleDataManager : public Singleton<AutoBattleDataManager> {
public:
    void Init(const pb::PBAutoBattleData* data) {
        if (data) data_ = *data;
        else data_.reset();
        ++inits_;
    }
    const std::optional<pb::PBAutoBattleData>& data() const { return data_; }
    int initCount() const { return inits_; }

private:
    std::optional<pb::PBAutoBattleData> data_;
    int inits_ = 0;
};

}  // namespace zt
