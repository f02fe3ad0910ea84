/*
 * Runs one scene entry of the world map: it shows the entry's name, level and icon, and turns a
 * click into a confirmed scene change. InitComponents has to run before SetMapInfo, which fills
 * the children found there and stores the scene id that the click uses. From the click, control
 * passes through the confirm dialog to SendTeleport, which sends the request.
 */
#include "world/map/UIMapItem.h"

#include <string>

#include "config/ConfScene.h"
#include "core/SafePath.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/ai/AIController.h"
#include "world/entities/EntityManager.h"
#include "world/entities/EntityMsgHandler.h"
#include "world/entities/UserEntity.h"
#include "world/map/UIminimap_world_panel.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UIMapItem, engine::MonoBehaviour) {}

namespace {

int CurrentScene() { return Singleton<ZtSceneManager>::GetInstance()->get_scene_id(); }

}  // namespace

void UIMapItem::InitComponents() {
    engine::GameObject* root = gameObject();
    button = root->GetComponent<UIButton>();
    ZtUIEventListener::Get(root)->onClick =
        ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnSendTeleportClick(); });
    iconSprite = ObjectCommon::GetChildComponent<UISprite>(root, IconPath);
    // Taken before SetMapInfo can resize the sprite, so that an entry without its own size can
    // return to this one.
    if (iconSprite) defaultSpriteSize = {iconSprite->width(), iconSprite->height()};
    hereMarker = ObjectCommon::GetDirectChild(root, HerePath);
    nameLabel = ObjectCommon::GetChildComponent<UILabel>(root, NamePath);
    levelLabel = ObjectCommon::GetChildComponent<UILabel>(root, LevelPath);
}

void UIMapItem::SetMapInfo(const ConfScenePortalInfo* entry) {
    if (!entry) return;
    sceneId = entry->scene_id();
    if (nameLabel) nameLabel->set_text(entry->name());
    // The marker is set when the entry is filled in and does not follow a later scene change by
    // itself.
    if (hereMarker) hereMarker->SetActive(sceneId == CurrentScene());
    if (iconSprite) {
        // Both branches set a size, so an item filled again does not keep the dimensions of its
        // previous entry.
        if (entry->modifyspr())
            iconSprite->SetDimensions(static_cast<int>(entry->spr_size().x), static_cast<int>(entry->spr_size().y));
        else
            iconSprite->SetDimensions(defaultSpriteSize[0], defaultSpriteSize[1]);
        // The sprite name comes from configuration: plain relative names only.
        if (SafePath::IsSafeName(entry->open_spr())) {
            iconSprite->set_spriteName(entry->open_spr());
        } else {
            // An empty name also lands in this branch but is not logged; just a non-empty refused
            // name is an error.
            if (!entry->open_spr().empty())
                engine::Debug::LogError(std::string("UIMapItem: sprite name \"") + entry->open_spr() + "\" of scene " +
                                        std::to_string(sceneId) + " refused");
            // Cleared so that the sprite of an earlier entry does not stay under the new name.
            iconSprite->set_spriteName({});
        }
    }
    if (levelLabel) levelLabel->set_text(std::to_string(entry->scene_lv()));
}

void UIMapItem::OnSendTeleportClick() {
    // For the current scene, or id 0, there is nowhere to travel, so the click just hides the
    // world map panel.
    if (sceneId == CurrentScene() || sceneId == 0) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(UIminimap_world_panel::PanelName, false);
        return;
    }
    std::string name;
    // Without a scene row or its client part the name stays empty and the question is still asked.
    if (const ConfScene* scene = ZtSceneManager::GetConfSceneById(sceneId))
        if (const ConfSceneClient* client = scene->client()) name = client->name();
    StaticStringMgr* strings = StaticStringMgr::GetInstance();
    const std::string title = strings->GetStaticString(StaticStringTable, ConfirmTitleKey);
    const std::string text = runtime::Format(strings->GetStaticString(StaticStringTable, ConfirmTextKey), name);
    // The row may be gone (its panel removed) before the answer comes.
    engine::Ref<UIMapItem> self(this);
    // The first delegate is empty, so that answer does nothing here; the second one leads to
    // SendTeleport.
    Singleton<DialogBoxManager>::GetInstance()->ShowCancelAndOK(
        1, text, title, DialogBoxManager::ParamDelegate(),
        DialogBoxManager::ParamDelegate([self](const runtime::Box&) {
            if (UIMapItem* row = self.get()) row->SendTeleport();
        }));
}

void UIMapItem::SendTeleport() {
    // Checked again because the player may have reached the scene while the dialog was open.
    if (sceneId == CurrentScene()) return;
    // The user's AI is stopped before the request goes out, so it does not keep steering the
    // character during the change. Without a user entity or controller the request is still sent.
    if (UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity())
        if (const auto& ai = user->get_AIController()) ai->Stop();
    EntityMsgHandler::SendChangeSceneRequest(sceneId, 0);
}

}  // namespace zt
