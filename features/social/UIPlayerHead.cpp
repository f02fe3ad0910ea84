/*
 * Converts player records into display data and draws them on head widgets. The
 * UIPlayerHeadInfo::SetData overloads each check their source and pass it to Fill, and
 * UIPlayerHead::SetData copies the result to the widgets. UIPlayerIcon works apart from these: it
 * obtains a PortraitToAdd in Awake and forwards match data to it.
 */
#include "features/social/UIPlayerHead.h"

#include "features/social/PortraitManager.h"
#include "features/social/PortraitToAdd.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

ZT_SCRIPT(UIPlayerHead, engine::MonoBehaviour) {
    // These strings name the fields through which the prefab's widgets reach the members, so they
    // have to agree with the prefab.
    t.Field("levelLabel", &UIPlayerHead::levelLabel);
    t.Field("portrait", &UIPlayerHead::portrait);
    t.Field("occupationSprite", &UIPlayerHead::occupationSprite);
    t.Field("constellationSprite", &UIPlayerHead::constellationSprite);
}
ZT_SCRIPT(UIPlayerIcon, engine::MonoBehaviour) {}

void UIPlayerHeadInfo::Fill(const pb::PBPlayerMainData& data, std::int32_t memberStatus) {
    levelText = std::to_string(data.role_level());
    faceText = std::to_string(data.role_face());
    const std::string* icon =
        PlayerInfoManager::GetInstance()->GetOccupationIcon(static_cast<std::uint8_t>(data.occupation()));
    // Without an icon the name is emptied, so a reused info does not keep the previous player's
    // occupation.
    occupationIcon = icon ? *icon : std::string();
    constellationIcon = PlayerInfoManager::GetConstellationIcon(data.star_sign());
    status = memberStatus;
    // Kept as a copy, so the info stays valid after the source record is gone.
    mainData = data;
}

void UIPlayerHeadInfo::SetData(const pb::PBTeamPlayerData* member) {
    // A member without player data leaves the info exactly as it was.
    if (!member || !member->has_player_data()) return;
    level = member->player_data().role_level();
    Fill(member->player_data(), member->member_status());
}

void UIPlayerHeadInfo::SetData(const pb::PBPlayerMainData* data, std::int32_t memberStatus) {
    if (data) Fill(*data, memberStatus);
}

void UIPlayerHeadInfo::SetData(const pb::PBFriend* friendRecord) {
    if (!friendRecord || !friendRecord->has_role_info()) return;
    // Only the value 1 counts as online. A friend with is_online 0 gets StatusAfk (3), which
    // UIPlayerHead then draws grey.
    Fill(friendRecord->role_info(), friendRecord->is_online() == 1 ? StatusOnline : StatusAfk);
}

void UIPlayerHead::SetData(const UIPlayerHeadInfo* info) {
    if (!info) return;
    if (levelLabel) levelLabel->set_text(info->levelText);
    // An info that was never filled has no record, and the portrait is then left alone. The last
    // argument is true for each status but 1, so StatusAi (2) is greyed as well.
    if (info->mainData)
        PortraitManager::SetIcon(portrait.get(), info->mainData->role_face(), info->mainData->portrait_id(),
                                 info->status != UIPlayerHeadInfo::StatusOnline);
    if (occupationSprite) occupationSprite->set_spriteName(info->occupationIcon);
    if (constellationSprite) constellationSprite->set_spriteName(info->constellationIcon);
}

void UIPlayerIcon::Awake() {
    portrait_ = ObjectCommon::AddChildComponent<UIRenderTextureAtlasIcon>(gameObject(), PortraitPath);
    if (portrait_) holder_ = PortraitManager::GetPortraitToAdd(portrait_.get());
}

void UIPlayerIcon::SetPlayerIcon(const pb::PBMatchRoleInfo& info) {
    // The holder is null until Awake has found the portrait child. The flag below changes
    // regardless, so it tells whether data was given, not whether a picture was drawn.
    if (holder_) holder_->FlushIcon(info.face_id(), info.head_icon(), false);
    isEmpty = false;
}

void UIPlayerIcon::Clear() {
    if (holder_) holder_->ClearIcon();
    isEmpty = true;
}

}  // namespace zt
