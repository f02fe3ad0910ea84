/*
 * Fills one level row from a GemCompoundLevelData and reports clicks on it. Awake finds the
 * widgets on the row's own object; OnInitItem then copies the data and sets caption, red dot,
 * toggle and lock from GemManager's selection and source level. A click pushes the stored level as
 * an event, so the row itself changes no shared state.
 */
#include "features/equip/GemCompoundLevelItem.h"

#include "config/ConfEquipGem.h"
#include "core/ClientEventManager.h"
#include "features/equip/GemManager.h"
#include "platform/engine/Collider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIToggle.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UISpriteMirror.h"

namespace zt {

ZT_SCRIPT(GemCompoundLevelItem, engine::MonoBehaviour) {}

void GemCompoundLevelItem::Awake() {
    engine::GameObject* root = gameObject();
    icon = ObjectCommon::GetChildComponent<UISpriteMirror>(root, IconPath);
    levelLabel = ObjectCommon::GetChildUILabel(root, LevelPath);
    redDot = ObjectCommon::GetChild(root, RedDotPath);
    button = root->GetComponent<UIButton>();
    toggle = root->GetComponent<UIToggle>();
    boxCollider = root->GetComponent<engine::BoxCollider>();
    ZtUIEventListener::Get(root)->onClick = ZtUIEventListener::VoidDelegate(this, &GemCompoundLevelItem::ClickMe);
}

std::int32_t GemCompoundLevelItem::Level() const { return hasData && data.gemLevel ? data.gemLevel->level() : 0; }

void GemCompoundLevelItem::OnInitItem(const GemCompoundLevelData* value, std::int32_t selected) {
    selectedLevel = selected;
    hasData = value != nullptr;
    // A null value leaves the old data and widgets in place, but with hasData false Level returns
    // 0 and clicks are ignored.
    if (!value) return;
    data = *value;
    const std::int32_t level = Level();
    GemManager* gems = GemManager::GetInstance();
    if (levelLabel) levelLabel->set_text(GemManager::LevelCaption(level));
    if (redDot) redDot->SetActive(gems->GemLevelUpLackNum(level, data.num) <= 0);
    if (toggle && selectedLevel == level) toggle->set_value(true);
    // With source level 2, levels 1 and 2 are locked and level 3 is the first open one.
    const bool locked = level < gems->get_sourceLevel() + 1;
    if (icon) icon->SetGray(locked);
    if (boxCollider) boxCollider->SetEnabled(!locked);
}

void GemCompoundLevelItem::ClickMe(engine::GameObject*) {
    if (!hasData) return;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(LevelClickEvent, true, 0.0f, Level());
}

}  // namespace zt
