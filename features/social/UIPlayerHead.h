#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "protocol/records/chat_social.pb.h"
#include "protocol/records/player.pb.h"
#include "protocol/records/settings_social.pb.h"
#include "protocol/records/team.pb.h"

namespace zt {

class PortraitToAdd;
class UILabel;
class UIRenderTextureAtlasIcon;
class UISprite;

// What a player's head shows, from a team member, a main data record with
// a status, or a friend. Only the team-member form sets the integer level.
class UIPlayerHeadInfo {
public:
    static constexpr int StatusOnline = 1, StatusAi = 2, StatusAfk = 3;

    void SetData(const pb::PBTeamPlayerData* member);
    void SetData(const pb::PBPlayerMainData* data, std::int32_t status);
    void SetData(const pb::PBFriend* friendRecord);

    std::int32_t level = 0;
    std::string levelText;
    std::string faceText;
    std::string occupationIcon;
    std::string constellationIcon;
    std::int32_t status = 0;
    std::optional<pb::PBPlayerMainData> mainData;

private:
    void Fill(const pb::PBPlayerMainData& data, std::int32_t memberStatus);
};

// Draws a head info: level, the portrait (greyed unless online), occupation
// and constellation icons. The widgets are set by the prefab.
class UIPlayerHead : public engine::MonoBehaviour {
public:
    void SetData(const UIPlayerHeadInfo* info);

    engine::Ref<UILabel> levelLabel;
    engine::Ref<UIRenderTextureAtlasIcon> portrait;
    engine::Ref<UISprite> occupationSprite, constellationSprite;
};

// Only the portrait of a match participant, on the child "Portrait".
class UIPlayerIcon : public engine::MonoBehaviour {
public:
    static constexpr const char* PortraitPath = "Portrait";

    void Awake() override;
    void SetPlayerIcon(const pb::PBMatchRoleInfo& info);
    void Clear();
    bool get_isEmpty() const { return isEmpty; }
    void set_isEmpty(bool value) { isEmpty = value; }
    void PlayTween() {}
    void onPlayFinished() {}
    PortraitToAdd* holder() const { return holder_.get(); }

private:
    engine::Ref<UIRenderTextureAtlasIcon> portrait_;
    engine::Ref<PortraitToAdd> holder_;
    bool isEmpty = false;
};

}  // namespace zt
