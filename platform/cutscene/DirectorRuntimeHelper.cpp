/*
 * Answers which item types a track takes and which track types a group takes. With the switch off,
 * the genres of the track or group are matched against the tables in CutsceneTracks; with it on,
 * the object's own fixed list is returned and the tables are not read.
 */
#include "platform/cutscene/DirectorRuntimeHelper.h"

#include <algorithm>

#include "platform/cutscene/CutsceneTracks.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

template <class T>
bool Contains(const std::vector<T>& list, T value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void DirectorRuntimeHelper::SetUseRuntimeLists(bool value) {
    // The hook is added on the first call only; until then the switch still has its initial false
    // and needs no reset.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { useRuntimeLists_ = false; });
        return true;
    }();
    (void)hooked;
    useRuntimeLists_ = value;
}

std::vector<std::string> DirectorRuntimeHelper::GetAllowedItemTypes(const TimelineTrack& track) {
    if (useRuntimeLists_) return track.fixedItemTypes();
    const std::vector<ItemGenre> genres = track.allowedItemGenres();
    std::vector<std::string> types;
    // Each entry is tested once as a whole, so a type with several matching genres is listed once.
    // A track taking GlobalItem gets SetTimeScale and SendMessageEvent, followed by matching
    // registered types.
    for (const auto& entry : CutsceneItemTypes::All())
        if (std::any_of(entry.attribute.genres.begin(), entry.attribute.genres.end(),
                        [&](ItemGenre genre) { return Contains(genres, genre); }))
            types.push_back(entry.typeName);
    return types;
}

std::vector<std::string> DirectorRuntimeHelper::GetAllowedTrackTypes(const TrackGroup& group) {
    if (useRuntimeLists_) return group.fixedTrackTypes();
    const std::vector<TrackGenre> genres = group.allowedTrackGenres();
    std::vector<std::string> types;
    for (const TrackTypeEntry& track : KitTrackTypes())
        if (Contains(genres, track.genre)) types.push_back(track.typeName);
    return types;
}

}  // namespace zt
