/*
 * Answers a talk id, from SceneTalkAI's static callback or a direct call, by raising client
 * events. ShowTalk looks the talk up and has RemoveAllOldAction raise the removals before it adds
 * anything, so a talk's clean-up precedes its own bubbles. An unknown talk or one without actions
 * raises nothing and leaves current bubbles alone. The callback reaches the manager once Init has
 * installed it.
 */
#include "features/cutscene/BubbleTalkMgr.h"

#include <algorithm>

#include "config/ConfBubbleTalk.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/cutscene/SceneTalkAI.h"
#include "platform/engine/Transform.h"

namespace zt {

namespace {
// Events about a live anchor go out at once; the others wait for the next
// event update, as the event queue does for anything without a live sender.
void Raise(int id, engine::Transform* anchor, runtime::Box second) {
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEventArray(
        id, anchor != nullptr, 0.0f, runtime::BoxArray{runtime::Box(anchor), std::move(second)});
}
}  // namespace

void BubbleTalkMgr::Init() {
    SceneTalkAI::talkCallback = SceneTalkAI::ActionTalkDelegate(
        [this](std::int32_t talkId, engine::Transform* anchor) { ShowTalk(talkId, anchor); });
    SetInited(true);
}

void BubbleTalkMgr::ShowTalk(std::int32_t talkId) { ShowTalk(talkId, nullptr); }

void BubbleTalkMgr::ShowTalk(std::int32_t talkId, engine::Transform* anchor) {
    const auto* talk = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfBubbleTalk>(talkId, SheetName, true);
    if (!talk || talk->actions().empty()) return;
    RemoveAllOldAction(*talk, anchor);
    for (const ConfBubbleTalkAction& action : talk->actions()) ShowTalkAction(anchor, action);
}

void BubbleTalkMgr::RemoveAllOldAction(const ConfBubbleTalk& talk, engine::Transform* anchor) {
    // Each speaker is removed once, however many actions it has. Speakers 5, 7, 5 give npcIds {5,
    // 7}: two removals, followed by three additions from ShowTalk.
    npcIds.clear();
    for (const ConfBubbleTalkAction& action : talk.actions())
        if (std::find(npcIds.begin(), npcIds.end(), action.npc_id()) == npcIds.end()) npcIds.push_back(action.npc_id());
    for (std::int32_t id : npcIds) Raise(RemoveTalkEvent, anchor, runtime::Box(id));
}

void BubbleTalkMgr::ShowTalkAction(engine::Transform* anchor, const ConfBubbleTalkAction& action) {
    Raise(AddTalkEvent, anchor, runtime::Box(&action));
}

}  // namespace zt
