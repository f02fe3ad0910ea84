/*
 * Sends the tracks and groups of a scene through the look-up in DirectorRuntimeHelper and logs the
 * answers. Start hands them one by one to the static printers, which also work without an
 * instance, and the first printer to return false ends the walk.
 */
#include "features/debug/TestCinema.h"

#include "platform/cutscene/DirectorRuntimeHelper.h"
#include "platform/engine/Debug.h"

namespace zt {

namespace {

// An empty list still gives a line, ending at the colon: "MultiActorItemTrack takes items:".
void PrintAllowed(const std::string& owner, const char* what, const std::vector<std::string>& types) {
    std::string line = owner + " " + what + ":";
    for (const std::string& type : types) line += " [" + type + "]";
    engine::Debug::LogError(line);
}

}  // namespace

void TestCinema::Start() {
    // The array order is the order of the log lines, and null entries are kept so that PrintTrack
    // can report them.
    const TimelineTrack* tracks[] = {shotTrack.get(),      audioTrack.get(), globalItemTrack.get(),
                                     actorItemTrack.get(), curveTrack.get(), multiActorItemTrack.get()};
    for (const TimelineTrack* track : tracks)
        if (!PrintTrack(track)) return;
    const TrackGroup* groups[] = {directorGroup.get(), actorTrackGroup.get(), characterTrackGroup.get(),
                                  multiActorTrackGroup.get()};
    for (const TrackGroup* group : groups)
        if (!PrintTrackGroup(group)) return;
}

bool TestCinema::PrintTrack(const TimelineTrack* track) {
    if (!track) {
        engine::Debug::LogError("TestCinema: a track is not set");
        return false;
    }
    PrintAllowed(track->trackTypeName(), "takes items", DirectorRuntimeHelper::GetAllowedItemTypes(*track));
    return true;
}

bool TestCinema::PrintTrackGroup(const TrackGroup* group) {
    if (!group) {
        engine::Debug::LogError("TestCinema: a track group is not set");
        return false;
    }
    PrintAllowed(group->groupTypeName(), "takes tracks", DirectorRuntimeHelper::GetAllowedTrackTypes(*group));
    return true;
}

}  // namespace zt
