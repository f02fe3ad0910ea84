/*
 * Shows queued achievement and level notices one at a time on a card that fades out. Flush takes
 * the front entry, fills the matching card and starts a timer; Fade then plays the alpha tween,
 * and the callback given to SetUpCardFade enters ReFlushPanel, which moves on to the next entry or
 * closes the panel. The queue belongs to AchievementMgr, so entries still in it outlast a closing
 * of this panel.
 */
#include "features/activities/UIAchievementPopPanel.h"

#include "config/ConfAchievement.h"
#include "features/activities/AchievementMgr.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenAlpha.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIParticleController.h"

namespace zt {

ZT_SCRIPT(UIAchievementPopPanel, UIPanelBase) {}

namespace {

AchievementMgr* Manager() { return Singleton<AchievementMgr>::GetInstance(); }

}  // namespace

void UIAchievementPopPanel::OnStart() {
    engine::GameObject* root = gameObject();
    levelCard_ = ObjectCommon::GetChildComponentAddIfNotExist<UIItemNormalScr>(root, LevelCardPath);
    achieveCard_ = ObjectCommon::GetChildComponentAddIfNotExist<UIItemNormalScr>(root, AchieveCardPath);
    effect_ = ObjectCommon::GetChildComponent<UIParticleController>(root, EffectPath);
    tween_ = AchievementMgr::SetUpCardFade(gameObject(), DefaultStayTime, DefaultFadeTime, stayTime_,
                                           [this] { ReFlushPanel(); });
}

// FadeCallback builds a fresh delegate on each call, so the pending timer is matched by object and
// method, not by a stored handle.
void UIAchievementPopPanel::OnClose() { vp_Timer::Cancel(FadeCallback()); }

void UIAchievementPopPanel::Flush() {
    // An earlier fade leaves the card partly or fully transparent, so the tween is stopped and
    // rewound before new content goes in.
    if (TweenAlpha* tween = tween_.get()) {
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
    // Started before the checks below; each early return goes through ClosePanel, which cancels it
    // again.
    vp_Timer::In(stayTime_, FadeCallback());
    auto& queue = Manager()->AchiveOrLevelPopQueue;
    if (queue.empty()) return ClosePanel();
    // Copied before pop_front, since a reference to the front element would dangle afterwards. The
    // entry is used up even when a later check closes the panel.
    const AchievementMgr::PopEntry entry = queue.front();
    queue.pop_front();
    UIItemNormalScr* level = levelCard_.get();
    UIItemNormalScr* achieve = achieveCard_.get();
    if (!level || !achieve) return ClosePanel();
    // Both cards are hidden first, so the previous entry's card cannot stay up beside one of the
    // other kind.
    level->gameObject()->SetActive(false);
    achieve->gameObject()->SetActive(false);
    if (entry.kind == AchievementMgr::PopAchievement) {
        achieve->gameObject()->SetActive(true);
        const ConfAchievementInfo* row = entry.achievement ? entry.achievement->AchievementInfoConf() : nullptr;
        if (!row) return ClosePanel();
        achieve->SetScrMemberInfo(1, true, row->icon(), false);
        achieve->SetScrMemberInfo(14, true, row->name(), false);
        if (TaskInfoPtr task = entry.achievement->Task()) {
            achieve->SetScrMemberInfo(13, true, task->description(), false);
            const std::string awards = AchievementMgr::GetAwardListStrByAwards(task->awards());
            achieve->SetScrMemberInfo(7, !awards.empty(), awards, false);
            achieve->SetScrMemberInfo(19, true, std::to_string(row->drop_point()), false);
        }
        // The click comes after this method has returned, so the lambda holds the id by value and
        // not the local entry.
        const std::int32_t id = row->task_id();
        achieve->SetScrButtonCallBack([id](std::int32_t) { Manager()->ShowPanel(2, id, true); });
    } else if (entry.kind == AchievementMgr::PopLevel) {
        level->gameObject()->SetActive(true);
        // Icon and name follow the notice's own level: for a notice of level 3 they are those of
        // level 3, even if the player has reached 5.
        const ConfAchievementLevel* row = Manager()->GetConfAchievementLevelByLevel(entry.level);
        if (!row) return ClosePanel();
        level->SetScrMemberInfo(1, true, row->icon(), false);
        level->SetScrMemberInfo(14, true, row->name(), false);
        // The level as it stands when the card shows, which may be past the notice's.
        const std::string text = runtime::Format(
            StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, LevelTextKey),
            Manager()->CurrentAchievementLevel);
        level->SetScrMemberInfo(7, true, text, false);
        level->SetScrButtonCallBack([](std::int32_t) { Manager()->ShowPanel(0, 0, false); });
    }
    if (UIParticleController* effect = effect_.get()) effect->Play();
}

void UIAchievementPopPanel::Fade() {
    if (UIParticleController* effect = effect_.get()) effect->Stop();
    if (TweenAlpha* tween = tween_.get()) tween->PlayForward();
}

void UIAchievementPopPanel::ReFlushPanel() {
    vp_Timer::Cancel(FadeCallback());
    // Tested before Flush, although Flush tests it too: Flush rewinds the tween first, which would
    // bring the faded card back just before closing.
    if (Manager()->AchiveOrLevelPopQueue.empty()) return ClosePanel();
    Flush();
}

void UIAchievementPopPanel::ClosePanel() {
    vp_Timer::Cancel(FadeCallback());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(AchievementMgr::PopPanelName, false);
}

}  // namespace zt
