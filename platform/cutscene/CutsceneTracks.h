#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace zt {

// What kind of timeline item a track takes; an item type lists the genres
// it may be put under.
enum class ItemGenre { ActorItem = 0, GlobalItem = 1, CurveClip = 2, AudioClip = 3, CameraShot = 4, MultiActorItem = 5 };
// What kind of track a group takes.
enum class TrackGenre { GlobalTrack = 0, ActorTrack = 1, MultiActorTrack = 2 };

// The item attribute of a timeline item class: the editor's menu category
// and label, and the genres of track it may be put on.
struct CutsceneItemAttribute {
    std::string category;
    std::string label;
    std::vector<ItemGenre> genres;
};

// The item classes known to the kit: its own, then whatever the game adds.
class CutsceneItemTypes {
public:
    struct Entry {
        std::string typeName;
        CutsceneItemAttribute attribute;
    };
    // A name given twice keeps its first entry.
    static void Register(std::string typeName, CutsceneItemAttribute attribute);
    static const std::vector<Entry>& All();
};

// A track of a cutscene: the item genres it takes and its own genre. Each
// track class also declares a fixed list of item classes, used in place of
// the look-up while the kit's run-time switch is set.
class TimelineTrack : public engine::MonoBehaviour {
public:
    virtual const char* trackTypeName() const = 0;
    virtual std::vector<ItemGenre> allowedItemGenres() const = 0;
    virtual std::vector<std::string> fixedItemTypes() const = 0;
};

// The kit's track classes in its order, with their genres.
struct TrackTypeEntry {
    const char* typeName;
    TrackGenre genre;
};
const std::vector<TrackTypeEntry>& KitTrackTypes();

// A group of tracks: the track genres it takes, and its fixed list.
class TrackGroup : public engine::MonoBehaviour {
public:
    virtual const char* groupTypeName() const = 0;
    virtual std::vector<TrackGenre> allowedTrackGenres() const = 0;
    virtual std::vector<std::string> fixedTrackTypes() const = 0;
};

// The track classes the kit brings, each known to the group look-up.
#define ZT_TIMELINE_TRACK(Name)                                                        \
    class Name : public TimelineTrack {                                                \
    public:                                                                            \
        static constexpr const char* TypeName = #Name;                                 \
        const char* trackTypeName() const override { return TypeName; }               \
        std::vector<ItemGenre> allowedItemGenres() const override;                     \
        std::vector<std::string> fixedItemTypes() const override;                      \
    };
ZT_TIMELINE_TRACK(ShotTrack)
ZT_TIMELINE_TRACK(AudioTrack)
ZT_TIMELINE_TRACK(GlobalItemTrack)
ZT_TIMELINE_TRACK(ActorItemTrack)
ZT_TIMELINE_TRACK(CurveTrack)
ZT_TIMELINE_TRACK(MultiActorItemTrack)
#undef ZT_TIMELINE_TRACK

#define ZT_TRACK_GROUP(Name)                                                           \
    class Name : public TrackGroup {                                                   \
    public:                                                                            \
        static constexpr const char* TypeName = #Name;                                 \
        const char* groupTypeName() const override { return TypeName; }               \
        std::vector<TrackGenre> allowedTrackGenres() const override;                   \
        std::vector<std::string> fixedTrackTypes() const override;                     \
    };
ZT_TRACK_GROUP(DirectorGroup)
ZT_TRACK_GROUP(CharacterTrackGroup)
ZT_TRACK_GROUP(MultiActorTrackGroup)
#undef ZT_TRACK_GROUP

// The group of one actor's tracks; its actor is what the items act on, and
// what the game's actor replacement swaps.
class ActorTrackGroup : public TrackGroup {
public:
    static constexpr const char* TypeName = "ActorTrackGroup";
    const char* groupTypeName() const override { return TypeName; }
    std::vector<TrackGenre> allowedTrackGenres() const override;
    std::vector<std::string> fixedTrackTypes() const override;
    engine::Transform* get_Actor() const { return actor.get(); }
    void set_Actor(engine::Transform* value) { actor = value; }

    engine::Ref<engine::Transform> actor;
};

}  // namespace zt
