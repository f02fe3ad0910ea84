#pragma once

#include <vector>

#include "core/Singleton.h"
#include "protocol/records/player.pb.h"

namespace zt {

// The interaction menu on another player; for now it remembers on whom and
// from where it was opened.
class CommonInteractManager : public Singleton<CommonInteractManager> {
public:
    struct Opened {
        int roleId = 0;
        int kind = 0;
    };
    void ShowPanel(const pb::PBPlayerMainData& player, int kind) { opened_.push_back({player.role_id(), kind}); }
    const std::vector<Opened>& opened() const { return opened_; }

private:
    std::vector<Opened> opened_;
};

}  // namespace zt
