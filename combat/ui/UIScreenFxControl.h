#pragma once

#include <deque>
#include <string>
#include <vector>

#include "combat/ui/ScreenFxInfo.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"

namespace zt {

class UIScreenFxInfo;

// The screen effects of the screen prompt panel: each request plays at once
// over whatever plays, or waits in line until every effect on display has
// ended. Effect objects come from the component pool, sit under the anchor
// of their position and go back to the pool when they have run.
//   control->AddUIScreenFxInfo("fx_victory:12", ScreenUIEffectPos_Default, false, true);
class UIScreenFxControl : public engine::MonoBehaviour {
public:
    // The player's display setting; shared by every control.
    static bool get_disableScreenEffect() { return disableScreenEffect_; }
    static void set_disableScreenEffect(bool disable) {
        Hook();
        disableScreenEffect_ = disable;
    }

    engine::Transform* get_tran();

    void AddUIScreenFxInfo(const std::string& fxSpec, ScreenUIEffectPos pos, bool queued, bool checkDisable);
    void PlayScreenFxAtOnce(const std::string& fxSpec, ScreenUIEffectPos pos, bool checkDisable);
    void PlayScreenFxQuene();
    // Takes a finished effect back to the pool; the last one lets the next waiting request play.
    void Add2Cache(UIScreenFxInfo* fx);
    engine::Transform* GetTransform(ScreenUIEffectPos pos);

    void OnClose();
    void OnRemove();

    // One per position index, from the prefab; a null slot leaves the effect where the pool put it.
    std::vector<engine::Ref<engine::Transform>> anchors;
    std::deque<ScreenFxInfo> fxQueue;
    std::vector<engine::Ref<UIScreenFxInfo>> playingFx;
    engine::Ref<engine::Transform> cachedTran;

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
