/*
 * Draws one star on the map and passes clicks on it to the controller. Show stores the star and
 * sets its picture, mark and time label from the current state. Update then rewrites only the time
 * of a rented star, so any other change of state needs another Show.
 */
#include "features/growth/tianming/UITianMingPoint.h"

#include "core/ConfigTextFormat.h"
#include "core/TimeManager.h"
#include "features/growth/tianming/TianMingController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"

namespace zt {

ZT_SCRIPT(UITianMingPoint, engine::MonoBehaviour) {}

// Picks the format by the hours part of the time left: 2 hours 5 minutes gives 2 and 5, while 4
// minutes 30 seconds gives 4 and 30.
std::string UITianMingPoint::RentLeftText(std::int64_t rentEnd) {
    const runtime::TimeSpan left = TimeManager::GetResidueTime2(rentEnd);
    auto* strings = Singleton<StaticStringMgr>::GetInstance();
    if (left.Hours() != 0)
        return FormatConfigText(strings->GetStaticString(TianMingController::StringGroup, HoursMinutesKey),
                                left.Hours(), left.Minutes());
    return FormatConfigText(strings->GetStaticString(TianMingController::StringGroup, MinutesSecondsKey),
                            left.Minutes(), left.Seconds());
}

void UITianMingPoint::Awake() {
    engine::GameObject* root = gameObject();
    // Both widgets are looked up on the same child; Show uses the atlas icon for skill stars and
    // the sprite for the others.
    sprite = ObjectCommon::GetChildComponent<UISprite>(root, IconPath);
    icon = ObjectCommon::GetChildComponent<UIRenderTextureAtlasIcon>(root, IconPath);
    mark = ObjectCommon::GetChild(root, MarkPath);
    timeLabel = ObjectCommon::GetChildComponent<ExUIRichLabel>(root, TimePath);
    // The button sits on the point's own object, and the callback reads the star at click time, so
    // it follows later calls of Show.
    if (UIButton* button = root->GetComponent<UIButton>())
        button->onClick.emplace_back(kit::EventDelegate::Callback([this] { OnClickTianMingStar(); }));
}

void UITianMingPoint::Show(const std::shared_ptr<TianMingStar>& star) {
    // Stored before the null check, so a null star stops the countdown in Update although the old
    // picture stays.
    star_ = star;
    if (!star) return;
    const std::int32_t state = star->TianMingState();
    if (star->IsSkillPoint()) {
        // A skill star keeps one icon in every state, so only the mark and the time tell its
        // state.
        if (UIRenderTextureAtlasIcon* view = icon.get()) view->SetIcon(star->SkillSprite());
    } else if (UISprite* view = sprite.get()) {
        if (state == TianMingStar::Inactivated) view->set_spriteName(star->InActiveIcon());
        if (state == TianMingStar::Activated) view->set_spriteName(star->ActiveIcon());
        if (state == TianMingStar::Rented) view->set_spriteName(star->RentIcon());
    }
    if (engine::GameObject* m = mark.get()) m->SetActive(star->IsLit());
    if (ExUIRichLabel* label = timeLabel.get()) {
        label->gameObject()->SetActive(state == TianMingStar::Rented);
        // Written at once so the label does not show an old time until the next Update.
        if (state == TianMingStar::Rented) SetTime();
    }
}

void UITianMingPoint::Update() {
    ExUIRichLabel* label = timeLabel.get();
    // The end time is tested as well as the state, because a rented star with no end time has
    // nothing to count down.
    if (star_ && star_->TianMingState() == TianMingStar::Rented && star_->RentEndTime() > 0 && label &&
        label->gameObject()->activeSelf())
        SetTime();
}

void UITianMingPoint::SetTime() {
    if (ExUIRichLabel* label = timeLabel.get(); label && star_) label->set_text(RentLeftText(star_->RentEndTime()));
}

void UITianMingPoint::OnClickTianMingStar() { SingleBase<TianMingController>::GetInstance()->OnTianMingStarClick(star_); }

}  // namespace zt
