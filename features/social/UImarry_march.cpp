/*
 * Keeps the march panel in step with the marriage manager: the data event reloads both the time
 * left and the candy record, while Update rereads only the time, once a second. Both routes end in
 * CheckMarchOver, which hides the panel and pushes OverEvent when the time is up. The cached candy
 * record also decides what a tap does, so GetLogicData has to run before FlushCandyInfo or a tap
 * relies on it.
 */
#include "features/social/UImarry_march.h"

#include <cstdio>
#include <string>

#include "config/PBMarryConfig.h"
#include "core/ClientEventManager.h"
#include "core/ConfigTextFormat.h"
#include "core/MonoBehaviourSingle.h"
#include "features/social/MarryConfig.h"
#include "features/social/MarryManager.h"
#include "features/social/MarryPanelCommon.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UITextureController.h"

namespace zt {

ZT_SCRIPT(UImarry_march, UIPanelBase) {}

namespace {

using marrypanel::Marry;
using marrypanel::Text;

// Pads to at least two digits and never cuts: 5 gives "05", 125 gives "125".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

void UImarry_march::OnStart() {
    engine::GameObject* root = gameObject();
    time_ = ObjectCommon::GetChildUILabel(root, TimePath);
    candy_ = ObjectCommon::GetChild(root, CandyPath);
    picture_ = ObjectCommon::GetChildComponent<UITextureController>(root, PicturePath);
    empty_ = ObjectCommon::GetChild(root, EmptyPath);
    count_ = ObjectCommon::GetChildUILabel(root, CountPath);
    if (engine::GameObject* button = candy_.get())
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([this](engine::GameObject*) { OnClickBtn(); });
}

void UImarry_march::OnRegisterEvent() {
    RegisterEvent(2, MarryManager::MarchDataEvent, ZT_DELEGATE(this, &UImarry_march::MarryMarchDataChanged));
    RegisterEvent(2, ButtonShowEvent, ZT_DELEGATE(this, &UImarry_march::MarryMarchBtnShowChanged));
}

void UImarry_march::OnShow() {
    GetLogicData();
    FlushLeftTime();
    FlushCandyInfo();
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(ShownEvent, true, 0.0f);
}

// Takes its own copy of the candy record; a null record becomes an empty optional, which the
// drawing and the tap both read as no candy left.
void UImarry_march::GetLogicData() {
    leftTime_ = Marry()->GetMarchLeftTime();
    const pb::PBCandyData* candy = Marry()->GetCurCandyData();
    candyData_ = candy ? std::optional<pb::PBCandyData>(*candy) : std::nullopt;
}

// Minutes are not split into hours: 125 seconds show as 02 and 05, 3600 as 60 and 00.
void UImarry_march::FlushLeftTime() {
    if (time_) time_->set_text(FormatConfigText(Text(TimeKey), TwoDigits(leftTime_ / 60), TwoDigits(leftTime_ % 60)));
}

void UImarry_march::FlushCandyInfo() {
    if (!candyData_) {
        if (picture_) picture_->ClearTexture();
        if (engine::GameObject* mark = empty_.get()) mark->SetActive(true);
        if (count_) count_->set_text("");
        return;
    }
    if (engine::GameObject* mark = empty_.get()) mark->SetActive(false);
    if (count_) count_->set_text(FormatConfigText(Text(CountKey), candyData_->count()));
    const auto* candy = MarryConfig::get_instance()->GetMarryCandy(candyData_->xitang_type());
    if (!candy || !picture_) return;
    const std::string& icon = candy->icon();
    const auto colon = icon.find(':');
    // Only the first colon splits, so "a:b:c" gives "a" and "b:c". An icon without a colon leaves
    // the previous texture in place.
    if (colon != std::string::npos) picture_->SetTextureRes(icon.substr(0, colon), icon.substr(colon + 1));
}

void UImarry_march::MarryMarchDataChanged(const ClientEvent&) {
    GetLogicData();
    FlushCandyInfo();
    CheckMarchOver();
}

void UImarry_march::MarryMarchBtnShowChanged(const ClientEvent& e) {
    bool show = false;
    // The group is left as it is when GetParameter reports no value.
    if (engine::GameObject* group = candy_.get(); group && e.GetParameter(0, show)) group->SetActive(show);
}

void UImarry_march::CheckMarchOver() {
    if (leftTime_ > 0) return;
    gameObject()->SetActive(false);
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(OverEvent, true, 0.0f);
}

void UImarry_march::OnClickBtn() {
    if (candyData_)
        Marry()->SendXiTang();
    else
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(CandyShopName, true);
}

void UImarry_march::Update() {
    accumulator_ += engine::Time::deltaTime();
    if (accumulator_ < 1.0f) return;
    // Subtracting keeps the remainder, so 1.25 leaves 0.25 and the ticks do not drift. After a
    // 3-second frame the next two frames tick as well.
    accumulator_ -= 1.0f;
    leftTime_ = Marry()->GetMarchLeftTime();
    FlushLeftTime();
    CheckMarchOver();
}

}  // namespace zt
