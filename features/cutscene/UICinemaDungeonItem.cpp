/*
 * Draws one list row, slides it sideways when selected and reports the choice by event. Awake
 * finds the parts and records the level label's colour; OnInitItem then fills them from the row's
 * data and decides whether it is locked. A tap on an open row goes to the list view, and SetSelect
 * both pushes SelectEvent with the scene id and starts the slide. SetTween and OnDisable share the
 * moved flag, which tells whether the row has slid out.
 */
#include "features/cutscene/UICinemaDungeonItem.h"

#include "config/ConfScene.h"
#include "config/ConfCutscene.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/services/GameHost.h"
#include "features/cutscene/CinemaChallengeManager.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/widgets/TweenPosition.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"
#include "ui/widgets/WidgetOps.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/scene/ZtSceneManager.h"

namespace zt {

ZT_SCRIPT(UICinemaDungeonItem, UIListItem) {}

engine::Color& UICinemaDungeonItem::NormalColor() {
    static engine::Color color = engine::Color::white();
    // The static makes the hook register once, on the first call. The hook puts white back on a
    // reset, so a colour from before it is not kept.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { NormalColor() = engine::Color::white(); });
        return true;
    }();
    (void)hooked;
    return color;
}

void UICinemaDungeonItem::Awake() {
    engine::GameObject* root = gameObject();
    button = root->GetComponent<UIButton>();
    tweenPosition = root->GetComponent<TweenPosition>();
    texture = ObjectCommon::AddChildComponent<UITextureController>(root, TexturePath);
    nameLabel = ObjectCommon::GetChildUILabel(root, NamePath);
    levelLabel = ObjectCommon::GetChildUILabel(root, LevelPath);
    lockMark = ObjectCommon::GetChild(root, LockPath);
    // Read here, before OnInitItem can paint the label red and lose the colour it came with.
    if (UILabel* label = levelLabel.get()) NormalColor() = label->color();
    // The handler holds a Ref rather than a bare this, so a click after the row is gone does
    // nothing.
    engine::Ref<UICinemaDungeonItem> self(this);
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate([self](engine::GameObject*) {
        if (UICinemaDungeonItem* row = self.get()) row->OnCinemaDungeonClick();
    });
}

void UICinemaDungeonItem::OnDisable() {
    if (!services::GameHost().running()) return;
    moved = false;
    engine::Transform* t = transform();
    // A row that slid from x 0 to 60 is put straight back at 0; with moved already cleared,
    // SetTween would not bring it back.
    if (t->localPosition().x > 0.0f) t->SetLocalPosition(t->localPosition() - SlideOffset());
}

void UICinemaDungeonItem::OnInitItem() {
    const auto* item = get_data().Get<ConfCinemaChallengeItem>();
    if (!item) return;
    sceneId = item->scene_id();
    const ConfScene* scene = ZtSceneManager::GetConfSceneById(sceneId);
    if (!scene || !scene->client()) return;
    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    const int playerLevel = user ? user->get_Attributes()->get_level() : 0;
    enterLevel = scene->min_enter_level();
    // A level equal to the limit is enough: with a limit of 35, level 34 is locked and 35 is not.
    // Without a user entity the level counts as 0.
    locked = playerLevel < enterLevel;
    widgets::SetText(nameLabel, scene->client()->name());
    if (UILabel* label = levelLabel.get()) {
        // Set in both cases, since a row filled again may still be red from its last data.
        label->set_color(locked ? engine::Color::red() : NormalColor());
        label->set_text(FormatConfigText(StaticStringMgr::GetInstance()->GetStaticString(2, LevelKey), enterLevel));
    }
    if (UITextureController* picture = texture.get()) picture->SetTextureRes(TextureFolder, item->bkg_spr());
    widgets::SetActive(lockMark, locked);
}

void UICinemaDungeonItem::SetSelect(bool selected) {
    if (selected) MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(SelectEvent, true, 0.0f, sceneId);
    SetTween(selected);
}

void UICinemaDungeonItem::SetTween(bool selected) {
    if (!tweenPosition.get()) return;
    const engine::Vector3 at = transform()->localPosition();
    // The moved flag stops a repeated select from adding the offset again: without it a row at x
    // 60 would go on to 120.
    if (selected && !moved) {
        TweenPosition::Begin(gameObject(), SlideTime, at + SlideOffset());
        moved = true;
    } else if (!selected && moved) {
        TweenPosition::Begin(gameObject(), SlideTime, at - SlideOffset());
        moved = false;
    }
}

void UICinemaDungeonItem::OnCinemaDungeonClick() {
    if (locked) {
        SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(LockedCode, enterLevel);
        return;
    }
    if (UIListView* list = listView.get()) list->SetSelectByIndex(index);
}

}  // namespace zt
