#pragma once

#include <utility>
#include <vector>

#include "core/SingleManager.h"
#include "platform/runtime/Box.h"

namespace zt {

// Server return codes to the player's prompt texts.
class MsgCodeManager : public SingleBase<MsgCodeManager> {
public:
    void Init() override { SetInited(true); }
    void DoUpdate(float deltaTime) override {}

    // Shows the text of a return code; kept until the return-code table exists.
    template <class... Args>
    void ParseMsg(int code, Args&&... args) {
        runtime::BoxArray arms;
        (arms.emplace_back(std::forward<Args>(args)), ...);
        parsed_.emplace_back(code, std::move(arms));
    }
    const std::vector<std::pair<int, runtime::BoxArray>>& parsed() const { return parsed_; }

private:
    std::vector<std::pair<int, runtime::BoxArray>> parsed_;
};

}  // namespace zt
