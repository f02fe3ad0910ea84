/*
 * Rolls again and again for a random talk: Start schedules ActionTalk by its registered name, and
 * ActionTalk hands the chosen id and the anchor to one static callback shared by all instances.
 */
#include "features/cutscene/SceneTalkAI.h"

#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"

namespace zt {

ZT_SCRIPT(SceneTalkAI, engine::MonoBehaviour) {
    t.Field("anchor", &SceneTalkAI::anchor);
    t.Field("interval", &SceneTalkAI::interval);
    t.Field("chance", &SceneTalkAI::chance);
    t.Method(SceneTalkAI::ActionTalkMethod, &SceneTalkAI::ActionTalk);
}

SceneTalkAI::ActionTalkDelegate SceneTalkAI::talkCallback;

namespace {
const bool registered = [] {
    engine::StaticState::AddResetHook([] { SceneTalkAI::talkCallback = {}; });
    return true;
}();
}  // namespace

void SceneTalkAI::Start() { InvokeRepeating(ActionTalkMethod, FirstTalkDelay, interval); }

void SceneTalkAI::ActionTalk() {
    if (engine::Random::value() > chance) return;
    const int index = engine::Random::Range(0, static_cast<int>(talkIds.size()));
    // Catches the empty list: index 0 is not below size 0, so nothing is read from talkIds.
    if (index >= static_cast<int>(talkIds.size()) || !talkCallback) return;
    talkCallback(talkIds[static_cast<std::size_t>(index)], anchor.get());
}

}  // namespace zt
