/*
 * Keeps a row of icons in step with the player's buff list. Start and each buff event of the
 * player copy the list, return the shown icons to the cache, take out as many as are needed and
 * place them side by side. Between rebuilds Update only refreshes the time masks. An icon belongs
 * to either shownIcons or iconCache, and a freshly copied one draws itself later than a reused one
 * because it has not woken yet.
 */
#include "combat/ui/UIBuffIconManager.h"

#include <string>

#include "combat/fight/BuffExt.h"
#include "config/ConfFlyAnimationFxSet.h"
#include "core/ClientEventManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIWidget.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIBuffIcon, engine::MonoBehaviour) {}
ZT_SCRIPT(UIBuffIconManager, engine::MonoBehaviour) {}

void UIBuffIcon::Awake() {
    engine::GameObject* root = gameObject();
    icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, IconPath);
    cdMask = ObjectCommon::GetChildComponent<UISprite>(root, CdMaskPath);
    countLabel = ObjectCommon::GetChildComponent<UILabel>(root, CountPath);
    // The click handler goes on the icon's own object, so the icon child needs a UIButton for the
    // tips to open.
    if (icon)
        if (auto* button = icon->gameObject()->GetComponent<UIButton>())
            button->onClick = {kit::EventDelegate(ZT_DELEGATE(this, &UIBuffIcon::OnClickBuffIcon))};
    awoken = true;
}

void UIBuffIcon::FlushUI() {
    // Before Awake the child references are empty, so the call returns with dirty still set and
    // Start draws the data later. A reused icon is already awake and is drawn at once.
    if (!awoken || !dirty) return;
    dirty = false;
    if (!buff || !buff->conf) return;
    if (icon) icon->SetIcon(buff->conf->icon_name());
    // A single stack shows no number; two stacks show "2".
    if (countLabel) countLabel->set_text(buff->buffCount >= 2 ? std::to_string(buff->buffCount) : std::string());
    FlushCD();
}

void UIBuffIcon::FlushCD() {
    if (cdMask && buff) cdMask->set_fillAmount(buff->GetPercent());
}

void UIBuffIcon::OnClickBuffIcon() { ZtUIManager::GetInstance()->ShowPanel(UIBuffIconManager::TipsPanelName, true); }

void UIBuffIconManager::Awake() {
    if (engine::GameObject* found = ObjectCommon::GetChild(gameObject(), TemplatePath)) {
        // The template supplies the first position and the distance between icons, then is hidden
        // so that only its copies are seen. Without it no icon can be made and the row stays
        // empty.
        iconTemplate = found;
        startPosition = found->transform()->localPosition();
        if (auto* widget = found->GetComponent<UIWidget>()) iconStep = widget->width();
        found->SetActive(false);
    }
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
        BuffExt::EventBuffsChanged, EventDelegate(ZT_DELEGATE(this, &UIBuffIconManager::OnBuffChangedEvent)));
    registered = true;
}

void UIBuffIconManager::OnDestroy() {
    // The flag is set only at the end of Awake, so a row that never woke does not unregister a
    // handler it never added.
    if (!registered) return;
    registered = false;
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->UnRegisterEvent(
        BuffExt::EventBuffsChanged, EventDelegate(ZT_DELEGATE(this, &UIBuffIconManager::OnBuffChangedEvent)));
}

void UIBuffIconManager::OnBuffChanged(const ClientEvent* e) {
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    if (!user || !user->get_BufferState()) return;
    // The null event from Start skips this test and forces a first fill. Events about other
    // entities are ignored.
    if (e && e->GetParameter<std::int32_t>(0) != user->get_entityId()) return;
    const BuffExt::BuffList* list = user->get_BufferState()->GetIconBuffList();
    // Tells a null list from an empty one: an empty list clears the row, while a null one makes
    // FlushBuffList return before touching it.
    hasIconBuffs = list != nullptr;
    if (list)
        iconBuffs = *list;
    else
        iconBuffs.clear();
    FlushBuffList();
}

void UIBuffIconManager::FlushBuffList() {
    if (!hasIconBuffs) return;
    nextCdRefreshTime = engine::Time::time() + RefreshSeconds;
    ClearAllBuffIcon();
    // The oldest entries are skipped when there are too many. With 11 buffs first is 3, so entries
    // 3 to 10 are shown.
    const std::size_t first = iconBuffs.size() > MaxIcons ? iconBuffs.size() - MaxIcons : 0;
    for (std::size_t i = first; i < iconBuffs.size(); ++i) {
        UIBuffIcon* item = GetBuffIcon();
        if (!item) continue;
        item->SetBuffData(iconBuffs[i]);
        item->FlushUI();
        // Activation comes after the data is set, so a new copy already has its buff when its
        // Start runs.
        item->gameObject()->SetActive(true);
        shownIcons.emplace_back(item);
    }
    FlushPos();
}

void UIBuffIconManager::Update() {
    if (engine::Time::time() >= nextCdRefreshTime) FlushCD();
}

void UIBuffIconManager::FlushCD() {
    for (const auto& item : shownIcons)
        if (item) item->FlushCD();
    nextCdRefreshTime = engine::Time::time() + RefreshSeconds;
}

void UIBuffIconManager::ClearAllBuffIcon() {
    for (const auto& item : shownIcons)
        if (item) CacheBuffIcon(item.get());
    // The list is emptied after its icons went to the cache; otherwise the same icon would be in
    // both lists and could be handed out while still shown.
    shownIcons.clear();
}

UIBuffIcon* UIBuffIconManager::GetBuffIcon() {
    if (!iconCache.empty()) {
        UIBuffIcon* item = iconCache.front().get();
        iconCache.erase(iconCache.begin());
        // A cached reference whose object is gone is dropped, and a new copy is made below.
        if (item) return item;
    }
    if (!iconTemplate) return nullptr;
    // The copy is inactive like its template: it wakes when first shown and
    // draws from its Start.
    engine::GameObject* copy = engine::Instantiate(iconTemplate.get(), transform());
    engine::Transform* t = copy->transform();
    t->SetLocalScale(engine::Vector3(1, 1, 1));
    t->SetLocalRotation(engine::Quaternion::identity());
    return copy->AddComponent<UIBuffIcon>();
}

void UIBuffIconManager::CacheBuffIcon(UIBuffIcon* item) {
    item->gameObject()->SetActive(false);
    iconCache.emplace_back(item);
}

void UIBuffIconManager::FlushPos() {
    int i = 0;
    for (const auto& item : shownIcons) {
        if (!item) continue;
        // The index counts only live icons, so a lost one leaves no gap. With a step of 40 the
        // third icon sits 80 to the right of the start.
        item->transform()->SetLocalPosition(
            engine::Vector3(startPosition.x + static_cast<float>(i * iconStep), startPosition.y, startPosition.z));
        ++i;
    }
}

}  // namespace zt
