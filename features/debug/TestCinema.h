#pragma once

#include "platform/cutscene/CutsceneTracks.h"
#include "platform/engine/GameObject.h"

namespace zt {

// A developer script for a test scene: logs which item classes each of its
// tracks takes and which track classes each of its groups takes.
class TestCinema : public engine::MonoBehaviour {
public:
    engine::Ref<ShotTrack> shotTrack;
    engine::Ref<AudioTrack> audioTrack;
    engine::Ref<GlobalItemTrack> globalItemTrack;
    engine::Ref<ActorItemTrack> actorItemTrack;
    engine::Ref<CurveTrack> curveTrack;
    engine::Ref<MultiActorItemTrack> multiActorItemTrack;
    engine::Ref<DirectorGroup> directorGroup;
    engine::Ref<ActorTrackGroup> actorTrackGroup;
    engine::Ref<CharacterTrackGroup> characterTrackGroup;
    engine::Ref<MultiActorTrackGroup> multiActorTrackGroup;

    // The six tracks, then the four groups; an empty field stops with an error.
    void Start() override;
    void Update() override {}
    // One error-level line each; false (logged) for no track or group.
    static bool PrintTrack(const TimelineTrack* track);
    static bool PrintTrackGroup(const TrackGroup* group);
};

}  // namespace zt
