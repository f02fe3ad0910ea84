/*
 * Shows an achievement shared by a player on a single card, with the viewer's own state added when
 * the sharer is someone else. Flush reads the four show arguments, builds the text and starts the
 * stay timer; Fade plays the tween, whose callback from OnStart closes the panel. Unlike a queue
 * of notices, each show is one card and one fade.
 */
#include "features/activities/UIAchievementViewPanel.h"

#include <utility>

#include "config/ConfAchievement.h"
#include "config/ConfTaskInfo.h"
#include "config/XmlSheetConfigManager.h"
#include "features/activities/AchievementMgr.h"
#include "features/chat/ChatPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/runtime/StringFormat.h"
#include "platform/widgets/TweenAlpha.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(UIAchievementViewPanel, UIPanelBase) {}

namespace {

AchievementMgr* Manager() { return Singleton<AchievementMgr>::GetInstance(); }
std::string Text(const char* key) { return StaticStringMgr::GetInstance()->GetStaticString(EStaticStringType::Activity, key); }

// Strips spaces, tabs and line breaks at both ends. For " ab " first is 1 and the last match 2, so
// the length is 2 - 1 + 1 = 2. Blank text returns early, because npos is no valid start for
// substr.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

std::string Number(float value) { return runtime::Format("{0}", value); }

}  // namespace

void UIAchievementViewPanel::OnStart() {
    card_ = ObjectCommon::GetChildComponentAddIfNotExist<UIItemNormalScr>(gameObject(), CardPath);
    tween_ = AchievementMgr::SetUpCardFade(gameObject(), DefaultStayTime, DefaultFadeTime, stayTime_,
                                           [this] { ClosePanel(); });
}

void UIAchievementViewPanel::OnClose() { vp_Timer::Cancel(FadeCallback()); }

void UIAchievementViewPanel::Flush() {
    // A new show may arrive during or after a fade, so the tween is stopped and rewound to make
    // the card visible again.
    if (TweenAlpha* tween = tween_.get()) {
        tween->SetEnabled(false);
        tween->ResetToBeginning();
    }
    // Started before the arguments are checked, so the panel still fades and closes itself when
    // there is no row to show.
    vp_Timer::In(stayTime_, FadeCallback());
    // Two levels can be null: Get yields a pointer to the stored row pointer, and that row may
    // itself be none. The size check also guards args[1] to args[3] below.
    const ConfAchievementInfo* const* rowArg = args.size() == 4 ? args[0].Get<const ConfAchievementInfo*>() : nullptr;
    const ConfAchievementInfo* row = rowArg ? *rowArg : nullptr;
    UIItemNormalScr* card = card_.get();
    if (!row || !card) return;
    card->SetScrMemberInfo(1, true, row->icon(), false);
    card->SetScrMemberInfo(14, true, row->name(), false);
    const auto* task = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTaskInfo>(row->task_id(), true);
    if (!task) return;
    const auto progress = args[1].As<std::pair<float, float>>();
    // The date and name come from another player's link: shown as typed,
    // never as markup.
    const std::string date = ChatPredefine::EscapeMarkup(args[2].As<std::string>());
    // The raw name is kept for the comparison with the viewer's name, since escaping may alter
    // characters; only the escaped copy is displayed.
    const std::string sharer = args[3].As<std::string>();
    const std::string sharerShown = ChatPredefine::EscapeMarkup(sharer);
    // Done means both numbers are equal: 10 and 10 give "(10/10)" wrapped in the green colour
    // code, 7 and 10 give a plain "(7/10)".
    const bool done = progress.first == progress.second;

    std::string desc = runtime::Format(DescFormat, task->base_property() ? task->base_property()->task_desc() : std::string());
    std::string count = runtime::Format(ProgressFormat, Number(progress.first), Number(progress.second));
    if (done) count = runtime::Format(DoneFormat, count);
    desc += count + "\n";
    UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    // For the viewer's own link one status line is enough, so no sharer is named.
    if (user && Trim(user->get_Name()) == Trim(sharer)) {
        desc += done ? runtime::Format(Text(CompletedOnKey), date) : Text(NotCompletedKey);
    } else {
        desc += done ? runtime::Format(Text(SharerDoneKey), sharerShown, date) : runtime::Format(Text(SharerProgressKey), sharerShown);
        // The viewer's line is added only if the manager holds a record for this task; its date
        // comes from that record, not from the link.
        if (AchievementInfoPtr own = Manager()->AchivementDict.Find(row->task_id()); user && own) {
            desc += "\n";
            desc += own->IsCommited() ? runtime::Format(Text(CompletedOnKey), own->CompleteTimeSimple()) : Text(NotCompletedKey);
        }
    }
    card->SetScrMemberInfo(13, true, desc, false);
}

void UIAchievementViewPanel::Fade() {
    if (TweenAlpha* tween = tween_.get()) tween->PlayForward();
}

void UIAchievementViewPanel::ClosePanel() {
    vp_Timer::Cancel(FadeCallback());
    SingleBase<ZtUIManager>::GetInstance()->ShowPanel(AchievementMgr::ViewPanelName, false);
}

}  // namespace zt
