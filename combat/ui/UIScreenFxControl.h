#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/StaticState.h"

namespace zt {

// Full-screen effects: the settings' off switch, and (least form) the
// effects the screen prompts asked for, played at once or queued behind a
// playing one; an optional queued effect is dropped while effects are off.
class UIScreenFxControl : public engine::MonoBehaviour {
public:
    struct FxInfo {
        std::string name;
        std::int32_t position = 0;
    };

    static void set_disableScreenEffect(bool disable) { Hook(); disableScreenEffect_ = disable; }
    static bool disableScreenEffect() { return disableScreenEffect_; }

    void AddUIScreenFxInfo(const std::string& name, std::int32_t position, bool queue, bool optional) {
        if (name.empty()) return;
        if (queue && !played.empty()) {
            if (optional && disableScreenEffect()) return;
            queued.push_back({name, position});
            return;
        }
        played.push_back({name, position});
    }
    // The panel's effects go with it.
    void OnClose() {
        queued.clear();
        ++closes;
    }
    void OnRemove() {
        queued.clear();
        played.clear();
        ++removes;
    }

    std::vector<FxInfo> played;
    std::vector<FxInfo> queued;
    int closes = 0;
    int removes = 0;

private:
    // Class-level state goes back to its start for every test.
    static void Hook() {
        static const bool hooked = [] {
            engine::StaticState::AddResetHook([] { disableScreenEffect_ = false; });
            return true;
        }();
        (void)hooked;
    }
    inline static bool disableScreenEffect_ = false;
};

}  // namespace zt
