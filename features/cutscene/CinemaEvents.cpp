/*
 * Fires the game's cutscene timeline events and runs its two timed actions. When the timeline
 * passes an event, Trigger hands the authored fields to that class's static hook, so a subscriber
 * such as CinemaManager needs no link to the timeline. The two actions, PlayRvAnimator and
 * ShakeCameraEvent, instead keep state from Trigger that their later calls read, so Trigger has to
 * come first. The ZT_SCRIPT blocks tie field names to members, and RegisterCinemaItemTypes lists
 * the same types for the item registry.
 */
#include "features/cutscene/CinemaEvents.h"

#include "platform/cutscene/CutsceneTracks.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"

namespace zt {

ZT_SCRIPT(PlayTitleEvent, CinemaActorEvent) {
    t.Field("fakeActorId", &PlayTitleEvent::fakeActorId);
    t.Field("titleId", &PlayTitleEvent::titleId);
    t.Field("position", &PlayTitleEvent::position);
}
ZT_SCRIPT(HideTitleEvent, CinemaActorEvent) {}
ZT_SCRIPT(PlayPlotEvent, CinemaActorEvent) { t.Field("plotId", &PlayPlotEvent::plotId); }
ZT_SCRIPT(HidePlotEvent, CinemaActorEvent) {}
ZT_SCRIPT(PlayAsideEvent, CinemaActorEvent) { t.Field("asideId", &PlayAsideEvent::asideId); }
ZT_SCRIPT(HideAsideEvent, CinemaActorEvent) {}
ZT_SCRIPT(PlaySubtitleEvent, CinemaActorEvent) {
    t.Field("alignment", &PlaySubtitleEvent::alignment);
    t.Field("textId", &PlaySubtitleEvent::textId);
    t.Field("iconName", &PlaySubtitleEvent::iconName);
    t.Field("position", &PlaySubtitleEvent::position);
}
ZT_SCRIPT(HideSubtitleEvent, CinemaActorEvent) {}
ZT_SCRIPT(PlayDialogeEvent, CinemaActorEvent) { t.Field("dialogId", &PlayDialogeEvent::dialogId); }
ZT_SCRIPT(PlayBubbleTalkEvent, CinemaActorEvent) {
    t.Field("talkId", &PlayBubbleTalkEvent::talkId);
    t.Field("talkObject", &PlayBubbleTalkEvent::talkObject);
}
ZT_SCRIPT(PlayMusicEvent, CinemaActorEvent) { t.Field("musicName", &PlayMusicEvent::musicName); }
ZT_SCRIPT(PlayRvAnimator, CinemaActorAction) {
    t.Field("animator", &PlayRvAnimator::animator);
    t.Field("layer", &PlayRvAnimator::layer);
    t.Field("stateName", &PlayRvAnimator::stateName);
    t.Field("length", &PlayRvAnimator::length);
    t.Field("customDuration", &PlayRvAnimator::customDuration);
}
ZT_SCRIPT(ShakeCameraEvent, CinemaActorAction) { t.Field("shakeType", &ShakeCameraEvent::shakeType); }

void PlayTitleEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle(titleId, position);
}
void HideTitleEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle();
}
void PlayPlotEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle(plotId);
}
void HidePlotEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle();
}
void PlayAsideEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle(asideId);
}
void HideAsideEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle();
}
// The alignment picks one of two separate hooks: 2 sends textId through handle, while 0 sends
// iconName through iconHandle. A text without a text subscriber shows nothing; it does not fall
// back to the icon hook.
void PlaySubtitleEvent::Trigger(engine::GameObject* actor) {
    if (!actor) return;
    if (alignment == 2 || alignment == 3) {
        if (handle) handle(alignment, textId, position);
    } else if (iconHandle) {
        iconHandle(alignment, iconName, position);
    }
}
void HideSubtitleEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle();
}
void PlayDialogeEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle(dialogId);
}
// The subscriber gets the object as a raw pointer and must expect null, because the reference may
// no longer resolve when the timeline gets here.
void PlayBubbleTalkEvent::Trigger(engine::GameObject* actor) {
    if (actor && handle) handle(talkId, talkObject.get());
}
void PlayMusicEvent::Trigger(engine::GameObject* actor) {
    if (actor && !musicName.empty() && handle) handle(musicName);
}

void PlayRvAnimator::Update() {
    if (!customDuration) duration = length;
}

// The default layer of -1 and layer 0 are both looked up on layer 0.
bool PlayRvAnimator::Resolves(engine::Animator& target) {
    // The timeline names the state: only one the animator has is played.
    if (layer <= 0 && target.HasState(0, engine::Animator::StringToHash(stateName))) return true;
    engine::Debug::LogWarning(std::string("PlayRvAnimator: the animator of ") + target.gameObject()->name() + " has no state \"" +
                              stateName + "\" on layer " + std::to_string(layer) + "; the action is skipped");
    return false;
}

// The verdict is kept in skipped_ for the whole action, so UpdateTime neither repeats the lookup
// nor logs the warning on each update. It is worked out anew at each Trigger, which lets a replay
// pick up an animator that has changed.
void PlayRvAnimator::Trigger(engine::GameObject*) {
    engine::Animator* a = animator.get();
    skipped_ = a && !Resolves(*a);
    if (a && !skipped_) a->Play(stateName, layer);
}

// Setting the state to the action's own time, 0.4 seconds in at 0.4, keeps the animation tied to
// the timeline instead of letting it run freely.
void PlayRvAnimator::UpdateTime(engine::GameObject*, float time, float) {
    if (engine::Animator* a = animator.get(); a && !skipped_) a->PlayInFixedTime(stateName, layer, time);
}

// Takes the local pose that End restores. holdRotation is a separate copy, so changing the held
// rotation would leave the one to restore untouched.
void ShakeCameraEvent::Trigger(engine::GameObject* actor) {
    if (!actor) return;
    engine::Transform* t = actor->transform();
    startPosition = t->localPosition();
    startRotation = holdRotation = t->localRotation();
}

// Writes the held rotation again on each update, which overrides anything else that turned the
// actor in between. Other shake types leave the actor alone here.
void ShakeCameraEvent::UpdateTime(engine::GameObject* actor, float, float) {
    if (actor && (shakeType == 2 || shakeType == 3)) ShakeRotation(actor);
}

void ShakeCameraEvent::ShakeRotation(engine::GameObject* actor) { actor->transform()->SetLocalRotation(holdRotation); }

// Restores both position and rotation whatever the shake type, so movement by other code during
// the action is undone as well.
void ShakeCameraEvent::End(engine::GameObject* actor) {
    if (!actor) return;
    engine::Transform* t = actor->transform();
    t->SetLocalPosition(startPosition);
    t->SetLocalRotation(startRotation);
}

// The keys are the class names as spelled in the ZT_SCRIPT blocks, PlayDialogeEvent included; a
// renamed class needs its key changed here too.
void RegisterCinemaItemTypes() {
    const std::vector<ItemGenre> genres{ItemGenre::ActorItem};
    const std::pair<const char*, const char*> ui[] = {
        {"PlayTitleEvent", "Play Title"},       {"HideTitleEvent", "Hide Title"},
        {"PlayPlotEvent", "Play Plot"},         {"HidePlotEvent", "Hide Plot"},
        {"PlayAsideEvent", "Play Aside"},       {"HideAsideEvent", "Hide Aside"},
        {"PlaySubtitleEvent", "Play Subtitle"}, {"HideSubtitleEvent", "Hide Subtitle"},
        {"PlayDialogeEvent", "Play Dialoge"},   {"PlayBubbleTalkEvent", "Play BubbleTalk"}};
    for (const auto& [type, label] : ui) CutsceneItemTypes::Register(type, {"UI", label, genres});
    CutsceneItemTypes::Register("PlayMusicEvent", {"Audio Source", "Play Music", genres});
    CutsceneItemTypes::Register("PlayRvAnimator", {"RV_Animator", "Play RV_Ani", genres});
    CutsceneItemTypes::Register("ShakeCameraEvent", {"Camera", "Shake Camera", genres});
}

}  // namespace zt
