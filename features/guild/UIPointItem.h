#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "protocol/records/guild_battle.pb.h"

namespace zt {

class UISprite;

// One capture point of the guild battle HUD: its capture bar and the mark of
// the side holding it; a tap on the row walks the player to the point while
// its entity is in view.
class UIPointItem : public engine::MonoBehaviour {
public:
    static constexpr const char* FillPath = "Fill";
    static constexpr const char* StatePath = "State";
    // State marks by GuildBattleManager::GetPointPorgress state: 0 contested, 1 high, 2 low.
    static constexpr const char* StateSprites[3] = {"guildbattle_point_mid", "guildbattle_point_high",
                                                    "guildbattle_point_low"};

    void Awake() override;
    void SetPointData(const pb::PBGuildBattlePointData& point);
    void OnTrackBtnClick();

    std::int32_t pointEntityId = 0;

private:
    engine::Ref<UISprite> fillSprite;
    engine::Ref<UISprite> stateSprite;
};

}  // namespace zt
