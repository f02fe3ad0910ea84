/*
 * Holds the tables of what may go on which track and in which group. Item types live in one
 * growing list that starts with the kit's own and takes additions through Register; track types
 * are a constant list. Tracks and groups answer twice, once with genres to be matched against
 * these tables and once with a fixed list of names. DirectorRuntimeHelper picks between the two,
 * so a change to a kit entry usually needs the matching fixed list changed as well.
 */
#include "platform/cutscene/CutsceneTracks.h"

#include <algorithm>

#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// Built anew on each call, so the reset can restore the starting list. An entry with two genres is
// offered in both places: SendMessageEvent fits actor and global tracks.
std::vector<CutsceneItemTypes::Entry> KitItems() {
    return {
        {"ShotCut", {"Camera", "Shot", {ItemGenre::CameraShot}}},
        {"PlayAudio", {"Audio", "Play Audio", {ItemGenre::AudioClip}}},
        {"SetTimeScale", {"Time", "Set Time Scale", {ItemGenre::GlobalItem}}},
        {"SendMessageEvent", {"Game Object", "Send Message", {ItemGenre::ActorItem, ItemGenre::GlobalItem}}},
        {"SetActiveEvent", {"Game Object", "Set Active", {ItemGenre::ActorItem}}},
        {"PlayAnimationEvent", {"Animation", "Play Animation", {ItemGenre::ActorItem}}},
        {"TransformCurveClip", {"Transform", "Curve", {ItemGenre::CurveClip}}},
    };
}

std::vector<CutsceneItemTypes::Entry>& Items() {
    static std::vector<CutsceneItemTypes::Entry> items = KitItems();
    // The static makes the hook register once, on first use of the list. A reset replaces the
    // contents, so types added by Register are gone afterwards and have to be added again.
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { Items() = KitItems(); });
        return true;
    }();
    (void)hooked;
    return items;
}

}  // namespace

// Names are unique, and the kit's are there first: registering "ShotCut" again changes nothing.
// Adding an entry can move the others in memory, so do not call this while iterating over All().
void CutsceneItemTypes::Register(std::string typeName, CutsceneItemAttribute attribute) {
    auto& items = Items();
    if (std::any_of(items.begin(), items.end(), [&](const Entry& e) { return e.typeName == typeName; })) return;
    items.push_back({std::move(typeName), std::move(attribute)});
}

const std::vector<CutsceneItemTypes::Entry>& CutsceneItemTypes::All() { return Items(); }

// The order here is the order of the answers: for ActorTrack the look-up gives ActorItemTrack,
// then CurveTrack, as the fixed lists do.
const std::vector<TrackTypeEntry>& KitTrackTypes() {
    static const std::vector<TrackTypeEntry> tracks = {
        {ShotTrack::TypeName, TrackGenre::GlobalTrack},         {AudioTrack::TypeName, TrackGenre::GlobalTrack},
        {GlobalItemTrack::TypeName, TrackGenre::GlobalTrack},   {ActorItemTrack::TypeName, TrackGenre::ActorTrack},
        {CurveTrack::TypeName, TrackGenre::ActorTrack},         {MultiActorItemTrack::TypeName, TrackGenre::MultiActorTrack},
    };
    return tracks;
}

std::vector<ItemGenre> ShotTrack::allowedItemGenres() const { return {ItemGenre::CameraShot}; }
std::vector<std::string> ShotTrack::fixedItemTypes() const { return {"ShotCut"}; }

std::vector<ItemGenre> AudioTrack::allowedItemGenres() const { return {ItemGenre::AudioClip}; }
std::vector<std::string> AudioTrack::fixedItemTypes() const { return {"PlayAudio"}; }

std::vector<ItemGenre> GlobalItemTrack::allowedItemGenres() const { return {ItemGenre::GlobalItem}; }
// Same names and order as a scan of the kit's items for GlobalItem gives; types added through
// Register appear only in the scan.
std::vector<std::string> GlobalItemTrack::fixedItemTypes() const { return {"SetTimeScale", "SendMessageEvent"}; }

std::vector<ItemGenre> ActorItemTrack::allowedItemGenres() const { return {ItemGenre::ActorItem}; }
std::vector<std::string> ActorItemTrack::fixedItemTypes() const {
    return {"SendMessageEvent", "SetActiveEvent", "PlayAnimationEvent"};
}

std::vector<ItemGenre> CurveTrack::allowedItemGenres() const { return {ItemGenre::CurveClip}; }
std::vector<std::string> CurveTrack::fixedItemTypes() const { return {"TransformCurveClip"}; }

std::vector<ItemGenre> MultiActorItemTrack::allowedItemGenres() const { return {ItemGenre::MultiActorItem}; }
// No kit item has the MultiActorItem genre, so the scan is empty too until one is registered.
std::vector<std::string> MultiActorItemTrack::fixedItemTypes() const { return {}; }

std::vector<TrackGenre> DirectorGroup::allowedTrackGenres() const { return {TrackGenre::GlobalTrack}; }
std::vector<std::string> DirectorGroup::fixedTrackTypes() const { return {"ShotTrack", "AudioTrack", "GlobalItemTrack"}; }

std::vector<TrackGenre> ActorTrackGroup::allowedTrackGenres() const { return {TrackGenre::ActorTrack}; }
std::vector<std::string> ActorTrackGroup::fixedTrackTypes() const { return {"ActorItemTrack", "CurveTrack"}; }

// Repeats the answers of ActorTrackGroup because the class derives from TrackGroup directly; a
// change to one does not reach the other.
std::vector<TrackGenre> CharacterTrackGroup::allowedTrackGenres() const { return {TrackGenre::ActorTrack}; }
std::vector<std::string> CharacterTrackGroup::fixedTrackTypes() const { return {"ActorItemTrack", "CurveTrack"}; }

std::vector<TrackGenre> MultiActorTrackGroup::allowedTrackGenres() const { return {TrackGenre::MultiActorTrack}; }
std::vector<std::string> MultiActorTrackGroup::fixedTrackTypes() const { return {"MultiActorItemTrack"}; }

}  // namespace zt
