/*
 * Runs the random colour page: a wheel that turns to the rolled colour, its cost, and the preview
 * and save buttons. The page keeps no dyeing state; it reads the fashion manager and passes clicks
 * to it. A roll goes out through OnRandomColorFashion, and the owning window later calls StartRoll
 * with the angle from the manager's wheel event. When the tween finishes, OnRollPlayEnd reports
 * back to the manager.
 */
#include "features/fashion/UIRandomColorPanel.h"

#include <string>

#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionManager.h"
#include "features/items/ItemUtils.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/TweenRotation.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// Registers animTime by name, the one field here that is not looked up from a child.
ZT_SCRIPT(UIRandomColorPanel, engine::MonoBehaviour) { t.Field("animTime", &UIRandomColorPanel::animTime); }

namespace {

FashionManager* Fashions() { return Singleton<FashionManager>::GetInstance(); }

void ShowCode(int code) { SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(code, runtime::BoxArray()); }

void Bind(engine::GameObject* button, std::function<void()> action) {
    if (!button) return;
    UIEventListener::Get(button)->onClick =
        UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

}  // namespace

void UIRandomColorPanel::Awake() { Find(); }

// Fresh and StartRoll call this too, since the window may use the page before its Awake has run.
// The wheel's sprite and its tween come from the same child.
void UIRandomColorPanel::Find() {
    if (found_) return;
    found_ = true;
    engine::GameObject* go = gameObject();
    previewLabel = ObjectCommon::GetChildComponent<UILabel>(go, PreviewLabelPath);
    wheel = ObjectCommon::GetChildComponent<UISprite>(go, WheelPath);
    wheelTween = ObjectCommon::GetChildComponent<TweenRotation>(go, WheelPath);
    costSlot = ObjectCommon::GetChildComponent<UIItemNormalScr>(go, CostPath);
    Bind(ObjectCommon::GetChild(go, PreviewBtnPath), [this] { OnClickPreviewBtn(); });
    Bind(ObjectCommon::GetChild(go, SaveBtnPath), [this] { OnClickSaveBtn(); });
    Bind(ObjectCommon::GetChild(go, RollBtnPath), [this] { OnClickColourBtn(); });
}

// Leaves the page unchanged when the manager's current fashion is unknown. Only the first entry of
// the cost list is shown, and the slot is hidden when there is no list or it is empty.
void UIRandomColorPanel::Fresh() {
    Find();
    FashionManager* fashions = Fashions();
    if (!fashions->GetFashionInfoByFashionId(fashions->ColourPanelFashionId)) return;
    if (previewLabel)
        previewLabel->set_text(StaticStringMgr::GetInstance()->GetStaticString(
            13, fashions->PreViewState ? PreviewOnKey : PreviewOffKey));
    if (!costSlot) return;
    const auto cost = FashionConfigExtend::GetRandomColorConsumeList();
    const bool shown = cost && !cost->empty();
    costSlot->gameObject()->SetActive(shown);
    if (shown) PackItemHelpFunction::FreshUICostItem(costSlot, &cost->front(), cost->front().itemId, false);
}

// Puts the wheel upright before the tween starts, so each roll begins at the same place whatever
// the last one ended on. An angle of 90 gives a target of 810 degrees.
void UIRandomColorPanel::StartRoll(float angle) {
    Find();
    if (wheel) wheel->transform()->SetLocalRotation(engine::Quaternion::identity());
    if (!wheelTween) return;
    wheelTween->ResetToBeginning();
    // Two full turns before the colour's place; kept unnormalised so the tween turns them.
    wheelTween->to = engine::Vector3(0.0f, 0.0f, angle + 720.0f);
    wheelTween->PlayForward();
    wheelTween->SetOnFinished(kit::EventDelegate::Callback([this] { OnRollPlayEnd(); }));
}

// The manager is told first, then the player gets the message.
void UIRandomColorPanel::OnRollPlayEnd() {
    Fashions()->OnRolePlayEnd();
    ShowCode(RollEndCode);
}

// The checks run in order: an unknown fashion is ignored silently, a locked one shows a message,
// and only then is the cost checked. The roll is requested once all three pass.
void UIRandomColorPanel::OnClickColourBtn() {
    FashionManager* fashions = Fashions();
    const FashionInfo* piece = fashions->GetFashionInfoByFashionId(fashions->ColourPanelFashionId);
    if (!piece) return;
    if (!piece->IsUnlock()) {
        ShowCode(LockedCode);
        return;
    }
    if (!ItemUtils::IsConsumeEnough(FashionConfigExtend::GetRandomColorConsumeListStr().value_or(""), false, true, false))
        return;
    fashions->OnRandomColorFashion();
}

// Needs a solution with both a saved and an unsaved group; otherwise the click does nothing.
void UIRandomColorPanel::OnClickPreviewBtn() {
    FashionManager* fashions = Fashions();
    const auto& solution = fashions->SelectColorSln;
    if (!solution || !solution->has_saved_color() || !solution->has_unsaved_color()) return;
    const auto& saved = solution->saved_color().colour_id();
    const auto& unsaved = solution->unsaved_color().colour_id();
    // A shorter unsaved group differs where it has no colour.
    bool differ = false;
    // Stops at the first difference. Saved colours 3 and 5 against a lone unsaved 3 differ at
    // index 1, because the unsaved group has ended.
    for (int i = 0; i < saved.size() && !differ; ++i) differ = i >= unsaved.size() || saved[i] != unsaved[i];
    // While PreViewState is on, the click goes through even with equal colours, so the player is
    // not stopped by the nothing-to-preview message.
    if (differ || fashions->PreViewState) {
        fashions->OnPreviewColor();
        return;
    }
    ShowCode(NothingToPreviewCode);
}

void UIRandomColorPanel::OnClickSaveBtn() { Fashions()->OnSaveColorBtn(); }

// Sets isPlayed only after animTime seconds, then notes the moment on the unscaled clock, which
// ignores the game's time scale.
engine::IEnumerator UIRandomColorPanel::StartPlayAnim() {
    co_yield engine::WaitForSeconds{animTime};
    isPlayed = true;
    playedTime = engine::Time::unscaledTime();
}

}  // namespace zt
