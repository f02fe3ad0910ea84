/*
 * Turns scene, map, level and portal configuration records from wire fields into typed members,
 * and from those members into labelled text. MergeField receives a single field, picks the member
 * by field number and hands any number it does not know to the base class, whose result it
 * returns. AppendFields works the other way: the base class writes first, then the record adds its
 * own label and value pairs to the same string. Records nest by value, so a scene or portal table
 * prints its children through their ToString. The field numbers are the contract with the stored
 * data, while the labels matter only to the text.
 */
#include "config/ConfScene.h"

#include <algorithm>

#include <fmt/format.h>

namespace zt {

// Switches on the raw int32, not on EMapType, so the compiler cannot warn when an enum member has
// no case. A new map kind needs both an enum member and a case here, with the same number and
// spelling.
std::string EMapTypeName(std::int32_t value) {
    switch (value) {
    case 0: return "None";
    case 1: return "City";
    case 2: return "Newbie";
    case 3: return "Dungeon";
    case 4: return "PVP";
    case 5: return "MultiPvP";
    case 6: return "Guild";
    case 7: return "KICK";
    case 8: return "GuildBoss";
    case 9: return "TangledFight";
    case 10: return "GuildBattle";
    case 11: return "PVE";
    case 12: return "MultiPVE";
    case 13: return "CampBattle";
    // Keeps unknown values readable instead of failing: 14 gives "14" and -1 gives "-1".
    default: return std::to_string(value);
    }
}

ZT_CONF_RECORD_CLASS(ConfLevel, "ConfLevel")

bool ConfLevel::MergeField(const WireField& f) {
    // Records derived from ConfRecord number their own fields from 1, so a case here takes its
    // number before the base class can see it.
    switch (f.number) {
    case 1: return f.ReadInt32(id_);
    case 2: return f.ReadString(sceneRes_);
    default: return Super::MergeField(f);
    }
}

void ConfLevel::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "id", std::to_string(id_));
    AppendField(out, "scene_res", sceneRes_);
}

// The extra argument is the class of the record type held in level_. Records that contain other
// records pass the classes of their direct children this way, so a new nested record type belongs
// in this list too.
ZT_CONF_RECORD_CLASS(ConfLevelConfig, "ConfLevelConfig", &ConfLevel::StaticClass())

bool ConfLevelConfig::MergeField(const WireField& f) {
    switch (f.number) {
    // Own numbers start at 11 in the records built on PBEntityXml and PBIEntitySheet; 1 to 10 fall
    // through to the base class. Reusing one of those here would keep that field from reaching the
    // base.
    case 11: return f.AppendMessage(level_);
    default: return Super::MergeField(f);
    }
}

void ConfLevelConfig::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "level", list2string(level_, [](const ConfLevel& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfBornPosition, "ConfBornPosition")

bool ConfBornPosition::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(x_);
    case 2: return f.ReadFloat(y_);
    case 3: return f.ReadFloat(z_);
    default: return Super::MergeField(f);
    }
}

void ConfBornPosition::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // fmt prints the shortest text that reads back as the same float, so 0.1f gives "0.1".
    // std::to_string would give "0.100000" and flatten very small values to zero.
    AppendField(out, "x", fmt::format("{}", x_));
    AppendField(out, "y", fmt::format("{}", y_));
    AppendField(out, "z", fmt::format("{}", z_));
}

ZT_CONF_RECORD_CLASS(ConfCreatorInfo, "ConfCreatorInfo", &ConfBornPosition::StaticClass())

bool ConfCreatorInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(tplId_);
    case 2: return f.ReadMessage(bornPosition_);
    default: return Super::MergeField(f);
    }
}

void ConfCreatorInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "tpl_id", std::to_string(tplId_));
    // The position is optional. When it is absent, an empty string is passed, which keeps it
    // distinct from a position that is present with all coordinates zero.
    AppendField(out, "born_position", bornPosition_ ? bornPosition_->ToString() : std::string());
}

ZT_CONF_RECORD_CLASS(ConfCreature, "ConfCreature", &ConfCreatorInfo::StaticClass())

bool ConfCreature::MergeField(const WireField& f) {
    switch (f.number) {
    // Repeated field: the whole vector is handed over, not a single element, because a creature
    // list may hold many entries under the one number.
    case 1: return f.AppendMessage(creator_);
    default: return Super::MergeField(f);
    }
}

void ConfCreature::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "creator", list2string(creator_, [](const ConfCreatorInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfMapAreaInfo, "ConfMapAreaInfo")

bool ConfMapAreaInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(areaId_);
    case 2: return f.ReadInt32(areaRaceId_);
    default: return Super::MergeField(f);
    }
}

void ConfMapAreaInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "area_id", std::to_string(areaId_));
    AppendField(out, "area_race_id", std::to_string(areaRaceId_));
}

ZT_CONF_RECORD_CLASS(ConfMapAreaList, "ConfMapAreaList", &ConfMapAreaInfo::StaticClass())

bool ConfMapAreaList::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(area_);
    default: return Super::MergeField(f);
    }
}

void ConfMapAreaList::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "area", list2string(area_, [](const ConfMapAreaInfo& e) { return e.ToString(); }));
}

ZT_CONF_RECORD_CLASS(ConfPointInfo, "ConfPointInfo")

bool ConfPointInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadFloat(x_);
    // Field 2 is z here but y in ConfBornPosition, so the two layouts are not interchangeable even
    // though both begin with x.
    case 2: return f.ReadFloat(z_);
    default: return Super::MergeField(f);
    }
}

void ConfPointInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "x", fmt::format("{}", x_));
    AppendField(out, "z", fmt::format("{}", z_));
}

ZT_CONF_RECORD_CLASS(ConfWayPoint, "ConfWayPoint", &ConfPointInfo::StaticClass())

bool ConfWayPoint::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendMessage(position_);
    default: return Super::MergeField(f);
    }
}

void ConfWayPoint::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "position", list2string(position_, [](const ConfPointInfo& e) { return e.ToString(); }));
}

// Only direct children are listed. ConfCreatorInfo, for instance, is absent because ConfCreature
// names it in its own list.
ZT_CONF_RECORD_CLASS(ConfMap, "ConfMap", &ConfCreature::StaticClass(), &ConfWayPoint::StaticClass(), &ConfMapAreaList::StaticClass())

bool ConfMap::MergeField(const WireField& f) {
    switch (f.number) {
    // The three parts are separate optionals, so a map may carry way points without creatures or
    // areas. Readers get null for a missing part and must check before using it.
    case 11: return f.ReadMessage(creatures_);
    case 12: return f.ReadMessage(waypoint_);
    case 13: return f.ReadMessage(areas_);
    default: return Super::MergeField(f);
    }
}

void ConfMap::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "creatures", creatures_ ? creatures_->ToString() : std::string());
    AppendField(out, "waypoint", waypoint_ ? waypoint_->ToString() : std::string());
    AppendField(out, "areas", areas_ ? areas_->ToString() : std::string());
}

// Holds just the id of a map. ConfScene embeds this small record, while the creatures, way points
// and areas live in ConfMap.
ZT_CONF_RECORD_CLASS(ConfMapInfo, "ConfMapInfo")

bool ConfMapInfo::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadInt32(mapId_);
    default: return Super::MergeField(f);
    }
}

void ConfMapInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "map_id", std::to_string(mapId_));
}

ZT_CONF_RECORD_CLASS(ConfMarkInfo, "ConfMarkInfo")

bool ConfMarkInfo::MergeField(const WireField& f) {
    // A field that never arrives leaves its member initialiser in place: style_ stays "{0}" and
    // iconId_ stays 1, so a missing icon is not the same as icon 0.
    switch (f.number) {
    case 1: return f.ReadInt32(npcId_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(style_);
    case 4: return f.AppendFloats(mapPos_);
    case 5: return f.ReadInt32(iconId_);
    case 6: return f.ReadBool(visible_);
    default: return Super::MergeField(f);
    }
}

void ConfMarkInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "npc_id", std::to_string(npcId_));
    // Prints the resolved text, not the raw key. This can be the first read of name(), and a
    // successful one fixes the text, so a key set after the dump no longer changes what name()
    // returns.
    AppendField(out, "name", name());
    AppendField(out, "style", style_);
    // Goes through the vector accessor, so the text does not show the raw list. With two stored
    // values, such as 4 and 5, it prints the zero vector, the same as for an empty list; use
    // _map_pos() to see what was stored.
    AppendField(out, "map_pos", map_pos().ToString());
    AppendField(out, "icon_id", std::to_string(iconId_));
    AppendField(out, "visible", visible_ ? "true" : "false");
}

ZT_CONF_RECORD_CLASS(ConfSceneClient, "ConfSceneClient")

bool ConfSceneClient::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.ReadString(name_);
    // Stored as a plain number with no range check, so a map kind unknown to EMapType is kept
    // unchanged.
    case 2: return f.ReadInt32(type_);
    case 3: return f.ReadString(desc_);
    case 4: return f.ReadString(target_);
    case 5: return f.ReadInt32(suggestBattle_);
    case 6: return f.ReadString(minimap_);
    case 7: return f.ReadInt32(resourceId_);
    case 8: return f.ReadInt32(triggerId_);
    case 9: return f.ReadInt32(musicId_);
    case 10: return f.AppendFloats(size_);
    case 11: return f.ReadInt32(cinemaId_);
    default: return Super::MergeField(f);
    }
}

void ConfSceneClient::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "name", name());
    // The one number in this record printed by name: type 3 gives "Dungeon", while 14, which has
    // no member, gives "14".
    AppendField(out, "type", EMapTypeName(type_));
    // The description and target are resolved like the name, each with its own cached text, so one
    // can be fixed while another is still unresolved.
    AppendField(out, "desc", desc());
    AppendField(out, "target", target());
    AppendField(out, "suggest_battle", std::to_string(suggestBattle_));
    AppendField(out, "minimap", minimap_);
    AppendField(out, "resource_id", std::to_string(resourceId_));
    AppendField(out, "trigger_id", std::to_string(triggerId_));
    AppendField(out, "music_id", std::to_string(musicId_));
    // Needs exactly two stored values; one or three print as the zero vector.
    AppendField(out, "size", size().ToString());
    AppendField(out, "cinema_id", std::to_string(cinemaId_));
}

ZT_CONF_RECORD_CLASS(ConfScene, "ConfScene", &ConfSceneClient::StaticClass(), &ConfMapInfo::StaticClass(), &ConfMarkInfo::StaticClass())

bool ConfScene::MergeField(const WireField& f) {
    // Numbers 13 and 19 to 29 have no case here and go to the base class. Cases must keep their
    // numbers even if members are reordered, since the number alone ties stored data to a member.
    switch (f.number) {
    case 11: return f.ReadMessage(client_);
    case 12: return f.ReadBool(needCamp_);
    case 14: return f.ReadString(obsFile_);
    case 15: return f.ReadBool(canMount_);
    case 16: return f.ReadInt32(minEnterLevel_);
    case 17: return f.ReadInt32(maxEnterLevel_);
    // Reads the small ConfMapInfo, which yields a map id, not a full ConfMap.
    case 18: return f.ReadMessage(map_);
    case 30: return f.AppendMessage(marks_);
    // Absent and zero differ for some members from here on: without field 31 mapRelation_ stays 3,
    // and freshmanProtect_, canAutofight_, canRevive_ and canUsedrug_ stay true. Data must carry
    // an explicit false to switch one of those off.
    case 31: return f.ReadInt32(mapRelation_);
    case 32: return f.ReadBool(freshmanProtect_);
    case 33: return f.ReadBool(attackMode_);
    case 34: return f.ReadBool(canAutofight_);
    case 35: return f.ReadBool(canRevive_);
    case 36: return f.ReadBool(canUsedrug_);
    case 37: return f.ReadBool(ruqinDungeon_);
    case 38: return f.AppendString(preloadFxRes_);
    case 39: return f.AppendInt32s(preloadCinemaId_);
    default: return Super::MergeField(f);
    }
}

void ConfScene::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // A missing client or map is written as an empty value, so the dump never dereferences an
    // empty optional.
    AppendField(out, "client", client_ ? client_->ToString() : std::string());
    AppendField(out, "need_camp", needCamp_ ? "true" : "false");
    AppendField(out, "obs_file", obsFile_);
    AppendField(out, "can_mount", canMount_ ? "true" : "false");
    AppendField(out, "min_enter_level", std::to_string(minEnterLevel_));
    AppendField(out, "max_enter_level", std::to_string(maxEnterLevel_));
    AppendField(out, "map", map_ ? map_->ToString() : std::string());
    AppendField(out, "marks", list2string(marks_, [](const ConfMarkInfo& e) { return e.ToString(); }));
    AppendField(out, "map_relation", std::to_string(mapRelation_));
    AppendField(out, "freshman_protect", freshmanProtect_ ? "true" : "false");
    AppendField(out, "attack_mode", attackMode_ ? "true" : "false");
    AppendField(out, "can_autofight", canAutofight_ ? "true" : "false");
    AppendField(out, "can_revive", canRevive_ ? "true" : "false");
    AppendField(out, "can_usedrug", canUsedrug_ ? "true" : "false");
    AppendField(out, "ruqin_dungeon", ruqinDungeon_ ? "true" : "false");
    // Strings go in as they are, without quotes or escaping, so the text is for reading and cannot
    // be split back into the list reliably.
    AppendField(out, "preload_fx_res", list2string(preloadFxRes_, [](const std::string& e) { return e; }));
    AppendField(out, "preload_cinema_id", list2string(preloadCinemaId_, [](std::int32_t e) { return std::to_string(e); }));
}

ZT_CONF_RECORD_CLASS(ConfPortal, "ConfPortal")

bool ConfPortal::MergeField(const WireField& f) {
    switch (f.number) {
    case 1: return f.AppendFloats(postion_);
    case 2: return f.ReadInt32(sceneId_);
    case 3: return f.ReadInt32(weight_);
    default: return Super::MergeField(f);
    }
}

void ConfPortal::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // The label keeps the spelling of the member and accessor. The value is the zero vector unless
    // exactly three floats are stored.
    AppendField(out, "postion", postion().ToString());
    AppendField(out, "scene_id", std::to_string(sceneId_));
    AppendField(out, "weight", std::to_string(weight_));
}

ZT_CONF_RECORD_CLASS(ConfScenePortalInfo, "ConfScenePortalInfo", &ConfPortal::StaticClass())

bool ConfScenePortalInfo::MergeField(const WireField& f) {
    switch (f.number) {
    // This is the listed scene's own id. Each ConfPortal in field 7 carries a separate scene_id as
    // its field 2.
    case 1: return f.ReadInt32(sceneId_);
    case 2: return f.ReadString(name_);
    case 3: return f.ReadString(openSpr_);
    case 4: return f.AppendFloats(uiPos_);
    case 5: return f.ReadBool(visible_);
    case 6: return f.ReadString(closeSpr_);
    case 7: return f.AppendMessage(portal_);
    case 8: return f.ReadBool(modifySpr_);
    case 9: return f.AppendFloats(sprSize_);
    case 10: return f.ReadInt32(sceneLv_);
    default: return Super::MergeField(f);
    }
}

void ConfScenePortalInfo::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    AppendField(out, "scene_id", std::to_string(sceneId_));
    AppendField(out, "name", name());
    AppendField(out, "open_spr", openSpr_);
    AppendField(out, "ui_pos", ui_pos().ToString());
    AppendField(out, "visible", visible_ ? "true" : "false");
    AppendField(out, "close_spr", closeSpr_);
    AppendField(out, "portal", list2string(portal_, [](const ConfPortal& e) { return e.ToString(); }));
    // This label is in mixed case, unlike its neighbours, and differs from the accessor
    // modifyspr(); a text search for one will not match the other when case counts.
    AppendField(out, "modifySpr", modifySpr_ ? "true" : "false");
    AppendField(out, "spr_size", spr_size().ToString());
    AppendField(out, "scene_lv", std::to_string(sceneLv_));
}

ZT_CONF_RECORD_CLASS(ConfScenePortal, "ConfScenePortal", &ConfScenePortalInfo::StaticClass())

bool ConfScenePortal::MergeField(const WireField& f) {
    switch (f.number) {
    case 11: return f.AppendMessage(sceneList_);
    default: return Super::MergeField(f);
    }
}

void ConfScenePortal::AppendFields(std::string& out) const {
    Super::AppendFields(out);
    // Expands the whole tree: each scene prints its fields and, inside them, its portals. The
    // output grows with the total number of portals, and the names of all listed scenes are read
    // on the way.
    AppendField(out, "scene_list", list2string(sceneList_, [](const ConfScenePortalInfo& e) { return e.ToString(); }));
}

}  // namespace zt
