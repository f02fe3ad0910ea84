/*
 * Drives one fate slot of a page that owns the widgets. InitUI must run first to find them and
 * bind the two buttons; OnInitItem then remembers the fate's type and draws its texts, fill and
 * lower part. Below the full value the lower part offers the raise with its cost, and from there
 * on the award or its taken mark. Both buttons pass the remembered type to the manager, and the
 * slot redraws only when OnInitItem is called again.
 */
#include "features/growth/starsign/UIConstellationFateItem.h"

#include "config/ConfConstellationConfig.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

namespace {

ConstellationManager* Stars() { return Singleton<ConstellationManager>::GetInstance(); }

std::string StarText(const std::string& key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(EStaticStringType::StarSign, key);
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

// The pointers are borrowed from the prefab and must not be used once it is destroyed. The button
// callbacks hold this object's address, so it must not move or die while they can fire. A null
// root leaves everything unbound.
void UIConstellationFateItem::InitUI(engine::GameObject* root) {
    if (!root) return;
    slot_ = root->GetComponent<UIItemNormalScr>();
    fill_ = ObjectCommon::GetChildComponent<UISprite>(root, FillPath);
    raise_ = ObjectCommon::GetChild(root, RaisePath);
    raiseCost_ = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, RaiseCostPath);
    award_ = ObjectCommon::GetChild(root, AwardPath);
    awardButton_ = ObjectCommon::GetChild(root, AwardButtonPath);
    taken_ = ObjectCommon::GetChild(root, TakenPath);
    fillEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(root, FillEffectPath);
    fateEffect_ = ObjectCommon::GetChildComponent<UIParticleController>(root, FateEffectPath);
    if (auto* raise = ObjectCommon::GetChildComponent<UIButton>(root, RaiseButtonPath))
        raise->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClickUpFateBtn(); }));
    if (auto* award = ObjectCommon::GetChildComponent<UIButton>(root, AwardButtonPath))
        award->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClickAwardBtn(); }));
}

// Null changes nothing, so the previous fate stays shown and clickable.
void UIConstellationFateItem::OnInitItem(const ConstellationFateInfo* fateInfo) {
    if (!fateInfo) return;
    fateType_ = fateInfo->fateType;
    const ConfFateItem* conf = Stars()->GetConstellationFateConf(fateType_);
    // A fate without a config entry gets an empty cost and empty icons instead of stopping the
    // fill.
    const std::string consume = conf ? conf->consume() : std::string();
    if (slot_) {
        slot_->SetScrMemberInfo(13, true, StarText(runtime::Format(FateTypeKeyPattern, fateType_)), false);
        slot_->SetScrMemberInfo(21, true, conf ? conf->icon() : std::string(), false);
        slot_->SetScrMemberInfo(23, true, conf ? conf->icon_bg() : std::string(), false);
        slot_->SetScrMemberInfo(5, true, ConstellationManager::GetEventText(fateInfo->fateEvent), false);
        slot_->SetScrMemberInfo(7, true, runtime::Format(StarText(FateValueKey), fateInfo->fateValue), false);
    }
    // The value counts in hundredths: 75 gives 0.75.
    const float ratio = static_cast<float>(fateInfo->fateValue) * 0.01f;
    if (fill_) fill_->set_fillAmount(ratio);
    if (fillEffect_) {
        fillEffect_->Play();
        engine::Transform* at = fillEffect_->gameObject()->transform();
        engine::Vector3 position = at->localPosition();
        // Lifts the effect to the top of the fill. At 0.75 of a sprite 200 high it sits at 150;
        // without the sprite it sits at 0. Only y changes.
        position.y = ratio * static_cast<float>(fill_ ? fill_->height() : 0);
        at->SetLocalPosition(position);
    }
    // Both branches set both parts, because a slot may go from either state to the other when
    // redrawn.
    if (fateInfo->fateValue < ConstellationManager::FullFateValue) {
        Show(raise_, true);
        // Only the first cost is drawn. A missing or empty list leaves the cost item as it was.
        if (raiseCost_)
            if (const auto costs = ConsumeManager::GetConsumeInfoList(consume); costs && !costs->empty())
                PackItemHelpFunction::FreshUICostItem(raiseCost_, &costs->front(), 0, false);
        Show(award_, false);
    } else {
        Show(raise_, false);
        Show(award_, true);
        // These two lie under the award part and exclude each other, so one of them shows whenever
        // it does.
        Show(awardButton_, !fateInfo->isActivated);
        Show(taken_, fateInfo->isActivated);
    }
}

void UIConstellationFateItem::PlayFateEffect() {
    if (fateEffect_) fateEffect_->Play();
}

// The config is looked up again at the tap, so the cost passed on belongs to the current type.
// Before the first OnInitItem that type is 0.
void UIConstellationFateItem::OnClickUpFateBtn() {
    const ConfFateItem* conf = Stars()->GetConstellationFateConf(fateType_);
    Stars()->OnClickChangeUpFate(fateType_, conf ? conf->consume() : std::string());
}

void UIConstellationFateItem::OnClickAwardBtn() { Stars()->OnClickActivateAward(fateType_); }

}  // namespace zt
