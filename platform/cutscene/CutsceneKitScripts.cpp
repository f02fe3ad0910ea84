/*
 * Describes the cutscene classes to the script registry and adds the "CutsceneTimeline" asset
 * kind. The ZT_SCRIPT blocks name a parent and the fields bound by name;
 * RegisterCutsceneKitScripts then hands these descriptions to the given registration. The asset
 * kind comes with two functions, one that builds a prefab from the stored bytes and one that
 * checks them.
 */
#include "platform/cutscene/CutsceneKitScripts.h"

#include "platform/cutscene/CameraPathBezierAnimator.h"
#include "platform/cutscene/Cutscene.h"
#include "platform/cutscene/CutsceneTracks.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/bundle/AssetKinds.h"

namespace zt {

// The string is the name the field is looked up by, so it has to stay the same when the member is
// renamed.
ZT_SCRIPT(TimelineItem, engine::MonoBehaviour) { t.Field("firetime", &TimelineItem::firetime); }
ZT_SCRIPT(CinemaActorEvent, TimelineItem) {}
ZT_SCRIPT(CinemaActorAction, TimelineItem) { t.Field("duration", &CinemaActorAction::duration); }
ZT_SCRIPT(Cutscene, engine::MonoBehaviour) { t.Field("duration", &Cutscene::duration); }
// Names MonoBehaviour as parent, not the C++ base TrackGroup, which has no block of its own here.
ZT_SCRIPT(ActorTrackGroup, engine::MonoBehaviour) { t.Field("actor", &ActorTrackGroup::actor); }
ZT_SCRIPT(ActorItemTrack, engine::MonoBehaviour) {}
ZT_SCRIPT(CameraPathBezierAnimator, engine::MonoBehaviour) {
    t.Field("duration", &CameraPathBezierAnimator::duration);
    t.Field("animationObject", &CameraPathBezierAnimator::animationObject);
    t.Field("orientationTarget", &CameraPathBezierAnimator::orientationTarget);
}

void RegisterCutsceneKitScripts(engine::ScriptRegistration& r) {
    ZT_USE_SCRIPT(r, TimelineItem);
    ZT_USE_SCRIPT(r, CinemaActorEvent);
    ZT_USE_SCRIPT(r, CinemaActorAction);
    ZT_USE_SCRIPT(r, Cutscene);
    ZT_USE_SCRIPT(r, ActorTrackGroup);
    ZT_USE_SCRIPT(r, ActorItemTrack);
    ZT_USE_SCRIPT(r, CameraPathBezierAnimator);
    // The kind is looked up first, so a repeated call does not register it twice.
    if (!engine::AssetKinds::Has("CutsceneTimeline"))
        engine::AssetKinds::Register(
            "CutsceneTimeline",
            [](const engine::pb::Asset& asset, engine::AssetContext& context) -> std::shared_ptr<engine::Object> {
                engine::pb::Prefab data;
                // Bytes that do not parse give a null object; the checking function below reports
                // the same case as text.
                if (!data.ParseFromString(asset.data())) return nullptr;
                return engine::Prefab::Create(std::move(data), std::string(context.bundle()));
            },
            [](const engine::pb::Asset& asset) -> std::string {
                engine::pb::Prefab data;
                if (!data.ParseFromString(asset.data())) return "the timeline does not decode";
                // Parsing is only the first half of the check; the result for a readable timeline
                // is whatever the prefab limits say about its root.
                return engine::Prefab::CheckLimits(data.root());
            });
}

}  // namespace zt
