#pragma once

#include <string>
#include <vector>

namespace zt {

class TimelineTrack;
class TrackGroup;

// The cutscene kit's look-ups of what may go where. While the run-time
// switch is set, tracks and groups answer with their own declared lists
// instead of scanning every known type.
class DirectorRuntimeHelper {
public:
    // Off again at the process reset, as at start-up.
    static void SetUseRuntimeLists(bool value);
    static bool useRuntimeLists() { return useRuntimeLists_; }

    // Item classes, in the order they became known.
    static std::vector<std::string> GetAllowedItemTypes(const TimelineTrack& track);
    // Track classes of the kit, in its order.
    static std::vector<std::string> GetAllowedTrackTypes(const TrackGroup& group);

private:
    inline static bool useRuntimeLists_ = false;
};

}  // namespace zt
