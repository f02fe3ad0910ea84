/*
 * Fills a head block from either a player record or a character sheet, and runs the small panel
 * that offers the ways to change a portrait. Awake looks up the child widgets, and both
 * SetHeadIcon overloads then write to them and store the role id that a later tap hands to
 * onClick. Texts and sprites set before Awake are dropped because the widgets are still null,
 * though the role id is kept. In the panel, each choice closes it and passes an operation code to
 * PortraitManager.
 */
#include "features/social/UIHeadIcon.h"

#include "config/ConfCharacterSheet.h"
#include "features/pvp/CampMgr.h"
#include "features/social/PortraitManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

ZT_SCRIPT(UIHeadIcon, engine::MonoBehaviour) {}
ZT_SCRIPT(UIChangeAvatarButtonPanel, UIPanelBase) {}

namespace {

// A hidden sprite keeps its old name, so callers that pass false can give an empty string.
void ShowSprite(UISprite* sprite, bool shown, const std::string& name) {
    if (!sprite) return;
    sprite->gameObject()->SetActive(shown);
    if (shown) sprite->set_spriteName(name);
}

}  // namespace

void UIHeadIcon::Awake() {
    engine::GameObject* root = gameObject();
    levelLabel_ = ObjectCommon::AddChildComponent<UILabel>(root, LevelPath);
    occupationIcon_ = ObjectCommon::AddChildComponent<UISprite>(root, OccupationPath);
    constellationIcon_ = ObjectCommon::AddChildComponent<UISprite>(root, ConstellationPath);
    nameLabel_ = ObjectCommon::AddChildComponent<UILabel>(root, NamePath);
    head_ = ObjectCommon::AddChildComponent<UIRenderTextureAtlasIcon>(root, HeadPath);
    campIcon_ = ObjectCommon::AddChildComponent<UISprite>(root, CampPath);
    button_ = root->GetComponent<UIButton>();
    // The tap goes through OnIconBtnClick, which reads onClick at that moment, so the owner may
    // assign or replace the handler before or after Awake.
    if (button_) kit::EventDelegate::Set(button_->onClick, kit::EventDelegate::Callback([this] { OnIconBtnClick(); }));
}

void UIHeadIcon::SetHeadIcon(const pb::PBPlayerMainData& data) {
    roleId_ = data.role_id();
    if (nameLabel_) nameLabel_->set_text(data.name());
    SetLevel(data.role_level());
    const std::string* occupation =
        PlayerInfoManager::GetInstance()->GetOccupationIcon(static_cast<std::uint8_t>(data.occupation()));
    // The lookup gives a null pointer when there is no icon for the occupation; the sprite object
    // is then still shown, with an empty name.
    ShowSprite(occupationIcon_.get(), true, occupation ? *occupation : std::string());
    if (constellationIcon_) constellationIcon_->set_spriteName(PlayerInfoManager::GetConstellationIcon(data.star_sign()));
    ShowSprite(campIcon_.get(), true, CampMgr::GetCampHeadIconByID(data.camp_id()));
    PortraitManager::SetIcon(head_.get(), data.role_face(), data.portrait_id(), false);
}

void UIHeadIcon::SetHeadIcon(const ConfCharacterSheet* sheet) {
    if (!sheet) return;
    // A sheet has no player role behind it. Resetting to 0 keeps a block that showed a player
    // before from handing out that player's id on a tap.
    roleId_ = 0;
    if (nameLabel_ && sheet->clientinfo()) nameLabel_->set_text(sheet->clientinfo()->_showname());
    SetLevel(sheet->level());
    // Occupation and camp are hidden here and shown again by the player overload, so one block can
    // switch between both kinds of data.
    ShowSprite(occupationIcon_.get(), false, {});
    if (constellationIcon_) constellationIcon_->set_spriteName(PlayerInfoManager::GetConstellationIcon(sheet->star_sign()));
    ShowSprite(campIcon_.get(), false, {});
    // The sheet id takes the place of the face id, and the empty string means that no portrait of
    // a player's own is passed.
    PortraitManager::SetIcon(head_.get(), sheet->id(), std::string(), false);
}

void UIHeadIcon::SetLevel(std::int32_t level) {
    if (levelLabel_) levelLabel_->set_text(std::to_string(level));
}

void UIHeadIcon::SetStyle(const engine::Color& color) {
    if (nameLabel_) nameLabel_->set_color(color);
}

void UIHeadIcon::OnIconBtnClick() {
    // Calling an empty std::function throws, so a block without a handler ignores the tap.
    if (onClick) onClick(roleId_);
}

void UIChangeAvatarButtonPanel::OnStart() {
    UIEventListener::Get(gameObject())->onClick =
        UIEventListener::VoidDelegate([this](engine::GameObject*) { OnClosePanel(); });
    const std::pair<const char*, int> choices[] = {{CameraPath, PortraitManager::OperateCamera},
                                                   {AlbumPath, PortraitManager::OperatePhoto},
                                                   {DeletePath, PortraitManager::OperateDelete}};
    for (const auto& choice : choices) {
        engine::GameObject* button = ObjectCommon::GetChild(gameObject(), choice.first);
        if (!button) continue;
        // Copied into the lambda by value, since the choices array is gone once OnStart returns.
        const int operate = choice.second;
        UIEventListener::Get(button)->onClick = UIEventListener::VoidDelegate([this, operate](engine::GameObject*) {
            OnClosePanel();
            Singleton<PortraitManager>::GetInstance()->PortraitIsinChecking(operate);
        });
    }
}

void UIChangeAvatarButtonPanel::OnClosePanel() { SingleBase<ZtUIManager>::GetInstance()->ShowPanel(PanelName, false); }

}  // namespace zt
