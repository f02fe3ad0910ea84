/*
 * Shows one advice item and runs its event text on request. OnInitItem copies what the click needs
 * later, the unlock flag and the event text, then shows either the custom part or the stars and
 * hides the other. The measured values come from EvolutionManager at the moment of binding, so new
 * server data reaches a row only when it is bound again.
 */
#include "features/growth/evolution/UIEvolutionItem.h"

#include "config/ConfEvolutionConfig.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/tasks/OpenFunctionManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

void UIEvolutionItem::Awake() {
    if (initialized_) return;
    initialized_ = true;
    engine::GameObject* go = gameObject();
    icon = ObjectCommon::GetChildComponent<UISprite>(go, "Icon");
    desc = ObjectCommon::GetChildComponent<UILabel>(go, "Desc");
    customPart = ObjectCommon::GetChild(go, "Custom");
    progress = ObjectCommon::GetChildComponent<UIProgressBar>(go, "Custom/Progress");
    tag = ObjectCommon::GetChildComponent<UILabel>(go, "Custom/Tag");
    starPart = ObjectCommon::GetChild(go, "Stars");
    // A star child that is missing leaves an empty reference, which SetStar passes over.
    for (int i = 0; i < StarCount; ++i)
        stars[static_cast<std::size_t>(i)] = ObjectCommon::GetChild(go, "Stars/Star" + std::to_string(i));
    if (engine::GameObject* button = ObjectCommon::GetChild(go, "GoBtn")) {
        goButton = button->GetComponent<UIButton>();
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnGotoBtnClick(); });
    }
}

void UIEvolutionItem::OnInitItem() {
    Awake();
    const ConfEvolutionItem* const* data = get_data().Get<const ConfEvolutionItem*>();
    if (!data || !*data) return;
    const ConfEvolutionItem& item = **data;
    // This has to be set before SetCustom runs, because the tag's visibility depends on it. The
    // comparison includes the required level itself.
    isUnlock = EvolutionManager::currentLv() >= item.min_lv();
    gotoEvents = item.events();
    if (icon) icon->set_spriteName(item.icon());
    if (desc) desc->set_text(item.desc());
    if (goButton) goButton->set_isEnabled(isUnlock);
    SetShowState(item.custom());
    if (item.custom())
        SetCustom(item.evolution_id());
    else
        SetStar(item.stars());
}

void UIEvolutionItem::SetShowState(bool custom) {
    if (starPart) starPart->SetActive(!custom);
    if (customPart) customPart->SetActive(custom);
}

void UIEvolutionItem::SetCustom(std::int32_t evolutionId) {
    const EvolutionManager* guide = SingleBase<EvolutionManager>::GetInstance();
    // The ratio goes to the bar unclamped: 30 received against a target of 20 passes 1.5.
    if (progress) progress->set_value(guide->GetEvolutionProgress(evolutionId));
    if (!tag) return;
    // A locked item still shows its progress bar, but not its tag.
    tag->gameObject()->SetActive(isUnlock);
    tag->set_text(guide->GetEvolutionTag(evolutionId));
}

void UIEvolutionItem::SetStar(std::int32_t count) {
    // A count of 3 lights Star0 to Star2. Zero or less lights none, and 5 or more lights all five.
    for (int i = 0; i < StarCount; ++i)
        if (engine::GameObject* star = stars[static_cast<std::size_t>(i)].get()) star->SetActive(i < count);
}

void UIEvolutionItem::OnGotoBtnClick() {
    // The click arrives through the event listener and not through the UIButton, so the lock is
    // checked here as well as in the button's enabled state.
    if (isUnlock) OpenFunctionManager::ExecuteEvent(gotoEvents);
}

}  // namespace zt
