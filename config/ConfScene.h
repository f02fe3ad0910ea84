#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/MultiLanguageSupport.h"
#include "config/RecordBases.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

// Levels, maps with creators, areas and way points, map marks, scenes and portals.
namespace zt {

// Map kinds: the scene type of ConfSceneClient. Fields of this type are stored as int32 so any stored value survives.
enum class EMapType : std::int32_t {
    None = 0,
    City = 1,
    Newbie = 2,
    Dungeon = 3,
    PVP = 4,
    MultiPvP = 5,
    Guild = 6,
    KICK = 7,
    GuildBoss = 8,
    TangledFight = 9,
    GuildBattle = 10,
    PVE = 11,
    MultiPVE = 12,
    CampBattle = 13,
};
// Member name, or the number for a value without a member.
std::string EMapTypeName(std::int32_t value);

// One level and the scene resource it loads.
class ConfLevel : public ConfRecord {
    ZT_CONF_RECORD(ConfLevel, ConfRecord)
public:
    std::int32_t id() const { return id_; }
    void set_id(std::int32_t v) { id_ = v; }
    const std::string& scene_res() const { return sceneRes_; }
    void set_scene_res(std::string v) { sceneRes_ = std::move(v); }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t id_ = 0;
    std::string sceneRes_;
};

// All levels.
class ConfLevelConfig : public PBEntityXml {
    ZT_CONF_RECORD(ConfLevelConfig, PBEntityXml)
public:
    const std::vector<ConfLevel>& level() const { return level_; }
    std::vector<ConfLevel>* mutable_level() { return &level_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfLevel> level_;
};

// Where a creature is born.
class ConfBornPosition : public ConfRecord {
    ZT_CONF_RECORD(ConfBornPosition, ConfRecord)
public:
    float x() const { return x_; }
    void set_x(float v) { x_ = v; }
    float y() const { return y_; }
    void set_y(float v) { y_ = v; }
    float z() const { return z_; }
    void set_z(float v) { z_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float x_ = 0;
    float y_ = 0;
    float z_ = 0;
};

// One creature template of a map and its born position.
class ConfCreatorInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfCreatorInfo, ConfRecord)
public:
    std::int32_t tpl_id() const { return tplId_; }
    void set_tpl_id(std::int32_t v) { tplId_ = v; }
    // Null when the row carries none.
    const ConfBornPosition* born_position() const { return bornPosition_ ? &*bornPosition_ : nullptr; }
    bool has_born_position() const { return bornPosition_.has_value(); }
    ConfBornPosition* mutable_born_position() {
        if (!bornPosition_) bornPosition_.emplace();
        return &*bornPosition_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t tplId_ = 0;
    std::optional<ConfBornPosition> bornPosition_;
};

// The creatures of a map.
class ConfCreature : public ConfRecord {
    ZT_CONF_RECORD(ConfCreature, ConfRecord)
public:
    const std::vector<ConfCreatorInfo>& creator() const { return creator_; }
    std::vector<ConfCreatorInfo>* mutable_creator() { return &creator_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfCreatorInfo> creator_;
};

// One area of a map.
class ConfMapAreaInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMapAreaInfo, ConfRecord)
public:
    std::int32_t area_id() const { return areaId_; }
    void set_area_id(std::int32_t v) { areaId_ = v; }
    std::int32_t area_race_id() const { return areaRaceId_; }
    void set_area_race_id(std::int32_t v) { areaRaceId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t areaId_ = 0;
    std::int32_t areaRaceId_ = 0;
};

// The areas of a map.
class ConfMapAreaList : public ConfRecord {
    ZT_CONF_RECORD(ConfMapAreaList, ConfRecord)
public:
    const std::vector<ConfMapAreaInfo>& area() const { return area_; }
    std::vector<ConfMapAreaInfo>* mutable_area() { return &area_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfMapAreaInfo> area_;
};

// One way point on the ground (no height).
class ConfPointInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfPointInfo, ConfRecord)
public:
    float x() const { return x_; }
    void set_x(float v) { x_ = v; }
    float z() const { return z_; }
    void set_z(float v) { z_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    float x_ = 0;
    float z_ = 0;
};

// The way points of a map, in order.
class ConfWayPoint : public ConfRecord {
    ZT_CONF_RECORD(ConfWayPoint, ConfRecord)
public:
    const std::vector<ConfPointInfo>& position() const { return position_; }
    std::vector<ConfPointInfo>* mutable_position() { return &position_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfPointInfo> position_;
};

// A map: its creatures, way points and areas.
class ConfMap : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfMap, PBIEntitySheet)
public:
    // Null when the row carries none.
    const ConfCreature* creatures() const { return creatures_ ? &*creatures_ : nullptr; }
    bool has_creatures() const { return creatures_.has_value(); }
    ConfCreature* mutable_creatures() {
        if (!creatures_) creatures_.emplace();
        return &*creatures_;
    }
    // Null when the row carries none.
    const ConfWayPoint* waypoint() const { return waypoint_ ? &*waypoint_ : nullptr; }
    bool has_waypoint() const { return waypoint_.has_value(); }
    ConfWayPoint* mutable_waypoint() {
        if (!waypoint_) waypoint_.emplace();
        return &*waypoint_;
    }
    // Null when the row carries none.
    const ConfMapAreaList* areas() const { return areas_ ? &*areas_ : nullptr; }
    bool has_areas() const { return areas_.has_value(); }
    ConfMapAreaList* mutable_areas() {
        if (!areas_) areas_.emplace();
        return &*areas_;
    }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfCreature> creatures_;
    std::optional<ConfWayPoint> waypoint_;
    std::optional<ConfMapAreaList> areas_;
};

// The map of a scene.
class ConfMapInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMapInfo, ConfRecord)
public:
    std::int32_t map_id() const { return mapId_; }
    void set_map_id(std::int32_t v) { mapId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t mapId_ = 0;
};

// A mark drawn on the map for an NPC.
class ConfMarkInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfMarkInfo, ConfRecord)
public:
    std::int32_t npc_id() const { return npcId_; }
    void set_npc_id(std::int32_t v) { npcId_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& style() const { return style_; }
    void set_style(std::string v) { style_ = std::move(v); }
    const std::vector<float>& _map_pos() const { return mapPos_; }
    std::vector<float>* mutable__map_pos() { return &mapPos_; }
    // Exactly 3 stored values give the vector; any other count the zero vector.
    engine::Vector3 map_pos() const { return mapPos_.size() == 3 ? engine::Vector3{mapPos_[0], mapPos_[1], mapPos_[2]} : engine::Vector3{}; }
    void set_map_pos(const engine::Vector3& v) { mapPos_ = {v.x, v.y, v.z}; }
    std::int32_t icon_id() const { return iconId_; }
    void set_icon_id(std::int32_t v) { iconId_ = v; }
    bool visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t npcId_ = 0;
    std::string name_;
    LocalizedText nameText_;
    std::string style_ = "{0}";
    std::vector<float> mapPos_;
    std::int32_t iconId_ = 1;
    bool visible_ = false;
};

// Client presentation of a scene.
class ConfSceneClient : public ConfRecord {
    ZT_CONF_RECORD(ConfSceneClient, ConfRecord)
public:
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    std::int32_t type() const { return type_; }
    void set_type(std::int32_t v) { type_ = v; }
    // Typed view; the stored number may name no member.
    EMapType type_enum() const { return static_cast<EMapType>(type_); }
    const std::string& _desc() const { return desc_; }
    void set__desc(std::string v) { desc_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string desc() const { return descText_.Get(desc_); }
    void set_desc(std::string v) { desc_ = std::move(v); }
    const std::string& _target() const { return target_; }
    void set__target(std::string v) { target_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string target() const { return targetText_.Get(target_); }
    void set_target(std::string v) { target_ = std::move(v); }
    std::int32_t suggest_battle() const { return suggestBattle_; }
    void set_suggest_battle(std::int32_t v) { suggestBattle_ = v; }
    const std::string& minimap() const { return minimap_; }
    void set_minimap(std::string v) { minimap_ = std::move(v); }
    std::int32_t resource_id() const { return resourceId_; }
    void set_resource_id(std::int32_t v) { resourceId_ = v; }
    std::int32_t trigger_id() const { return triggerId_; }
    void set_trigger_id(std::int32_t v) { triggerId_ = v; }
    std::int32_t music_id() const { return musicId_; }
    void set_music_id(std::int32_t v) { musicId_ = v; }
    const std::vector<float>& _size() const { return size_; }
    std::vector<float>* mutable__size() { return &size_; }
    // Exactly 2 stored values give the vector; any other count the zero vector.
    engine::Vector2 size() const { return size_.size() == 2 ? engine::Vector2{size_[0], size_[1]} : engine::Vector2{}; }
    void set_size(const engine::Vector2& v) { size_ = {v.x, v.y}; }
    std::int32_t cinema_id() const { return cinemaId_; }
    void set_cinema_id(std::int32_t v) { cinemaId_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::string name_;
    LocalizedText nameText_;
    std::int32_t type_ = 0;
    std::string desc_;
    LocalizedText descText_;
    std::string target_;
    LocalizedText targetText_;
    std::int32_t suggestBattle_ = 0;
    std::string minimap_;
    std::int32_t resourceId_ = 0;
    std::int32_t triggerId_ = 0;
    std::int32_t musicId_ = 0;
    std::vector<float> size_;
    std::int32_t cinemaId_ = 0;
};

// A scene and the rules that hold inside it.
class ConfScene : public PBIEntitySheet {
    ZT_CONF_RECORD(ConfScene, PBIEntitySheet)
public:
    // Null when the row carries none.
    const ConfSceneClient* client() const { return client_ ? &*client_ : nullptr; }
    bool has_client() const { return client_.has_value(); }
    ConfSceneClient* mutable_client() {
        if (!client_) client_.emplace();
        return &*client_;
    }
    bool need_camp() const { return needCamp_; }
    void set_need_camp(bool v) { needCamp_ = v; }
    const std::string& obs_file() const { return obsFile_; }
    void set_obs_file(std::string v) { obsFile_ = std::move(v); }
    bool can_mount() const { return canMount_; }
    void set_can_mount(bool v) { canMount_ = v; }
    std::int32_t min_enter_level() const { return minEnterLevel_; }
    void set_min_enter_level(std::int32_t v) { minEnterLevel_ = v; }
    std::int32_t max_enter_level() const { return maxEnterLevel_; }
    void set_max_enter_level(std::int32_t v) { maxEnterLevel_ = v; }
    // Null when the row carries none.
    const ConfMapInfo* map() const { return map_ ? &*map_ : nullptr; }
    bool has_map() const { return map_.has_value(); }
    ConfMapInfo* mutable_map() {
        if (!map_) map_.emplace();
        return &*map_;
    }
    const std::vector<ConfMarkInfo>& marks() const { return marks_; }
    std::vector<ConfMarkInfo>* mutable_marks() { return &marks_; }
    std::int32_t map_relation() const { return mapRelation_; }
    void set_map_relation(std::int32_t v) { mapRelation_ = v; }
    bool freshman_protect() const { return freshmanProtect_; }
    void set_freshman_protect(bool v) { freshmanProtect_ = v; }
    bool attack_mode() const { return attackMode_; }
    void set_attack_mode(bool v) { attackMode_ = v; }
    bool can_autofight() const { return canAutofight_; }
    void set_can_autofight(bool v) { canAutofight_ = v; }
    bool can_revive() const { return canRevive_; }
    void set_can_revive(bool v) { canRevive_ = v; }
    bool can_usedrug() const { return canUsedrug_; }
    void set_can_usedrug(bool v) { canUsedrug_ = v; }
    bool ruqin_dungeon() const { return ruqinDungeon_; }
    void set_ruqin_dungeon(bool v) { ruqinDungeon_ = v; }
    const std::vector<std::string>& preload_fx_res() const { return preloadFxRes_; }
    std::vector<std::string>* mutable_preload_fx_res() { return &preloadFxRes_; }
    const std::vector<std::int32_t>& preload_cinema_id() const { return preloadCinemaId_; }
    std::vector<std::int32_t>* mutable_preload_cinema_id() { return &preloadCinemaId_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::optional<ConfSceneClient> client_;
    bool needCamp_ = false;
    std::string obsFile_;
    bool canMount_ = false;
    std::int32_t minEnterLevel_ = 0;
    std::int32_t maxEnterLevel_ = 0;
    std::optional<ConfMapInfo> map_;
    std::vector<ConfMarkInfo> marks_;
    std::int32_t mapRelation_ = 3;
    bool freshmanProtect_ = true;
    bool attackMode_ = false;
    bool canAutofight_ = true;
    bool canRevive_ = true;
    bool canUsedrug_ = true;
    bool ruqinDungeon_ = false;
    std::vector<std::string> preloadFxRes_;
    std::vector<std::int32_t> preloadCinemaId_;
};

// A portal leaving a scene.
class ConfPortal : public ConfRecord {
    ZT_CONF_RECORD(ConfPortal, ConfRecord)
public:
    const std::vector<float>& _postion() const { return postion_; }
    std::vector<float>* mutable__postion() { return &postion_; }
    // Exactly 3 stored values give the vector; any other count the zero vector.
    engine::Vector3 postion() const { return postion_.size() == 3 ? engine::Vector3{postion_[0], postion_[1], postion_[2]} : engine::Vector3{}; }
    void set_postion(const engine::Vector3& v) { postion_ = {v.x, v.y, v.z}; }
    std::int32_t scene_id() const { return sceneId_; }
    void set_scene_id(std::int32_t v) { sceneId_ = v; }
    std::int32_t weight() const { return weight_; }
    void set_weight(std::int32_t v) { weight_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<float> postion_;
    std::int32_t sceneId_ = 0;
    std::int32_t weight_ = 0;
};

// One scene of the world map with its portals.
class ConfScenePortalInfo : public ConfRecord {
    ZT_CONF_RECORD(ConfScenePortalInfo, ConfRecord)
public:
    std::int32_t scene_id() const { return sceneId_; }
    void set_scene_id(std::int32_t v) { sceneId_ = v; }
    const std::string& _name() const { return name_; }
    void set__name(std::string v) { name_ = std::move(v); }
    // Resolved on first successful read and kept; a later write of the raw key leaves it.
    std::string name() const { return nameText_.Get(name_); }
    void set_name(std::string v) { name_ = std::move(v); }
    const std::string& open_spr() const { return openSpr_; }
    void set_open_spr(std::string v) { openSpr_ = std::move(v); }
    const std::vector<float>& _ui_pos() const { return uiPos_; }
    std::vector<float>* mutable__ui_pos() { return &uiPos_; }
    // Exactly 2 stored values give the vector; any other count the zero vector.
    engine::Vector2 ui_pos() const { return uiPos_.size() == 2 ? engine::Vector2{uiPos_[0], uiPos_[1]} : engine::Vector2{}; }
    void set_ui_pos(const engine::Vector2& v) { uiPos_ = {v.x, v.y}; }
    bool visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }
    const std::string& close_spr() const { return closeSpr_; }
    void set_close_spr(std::string v) { closeSpr_ = std::move(v); }
    const std::vector<ConfPortal>& portal() const { return portal_; }
    std::vector<ConfPortal>* mutable_portal() { return &portal_; }
    bool modifyspr() const { return modifySpr_; }
    void set_modifyspr(bool v) { modifySpr_ = v; }
    const std::vector<float>& _spr_size() const { return sprSize_; }
    std::vector<float>* mutable__spr_size() { return &sprSize_; }
    // Exactly 2 stored values give the vector; any other count the zero vector.
    engine::Vector2 spr_size() const { return sprSize_.size() == 2 ? engine::Vector2{sprSize_[0], sprSize_[1]} : engine::Vector2{}; }
    void set_spr_size(const engine::Vector2& v) { sprSize_ = {v.x, v.y}; }
    std::int32_t scene_lv() const { return sceneLv_; }
    void set_scene_lv(std::int32_t v) { sceneLv_ = v; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::int32_t sceneId_ = 0;
    std::string name_;
    LocalizedText nameText_;
    std::string openSpr_;
    std::vector<float> uiPos_;
    bool visible_ = false;
    std::string closeSpr_;
    std::vector<ConfPortal> portal_;
    bool modifySpr_ = false;
    std::vector<float> sprSize_;
    std::int32_t sceneLv_ = 0;
};

// The world map: its scenes and the portals between them.
class ConfScenePortal : public PBEntityXml {
    ZT_CONF_RECORD(ConfScenePortal, PBEntityXml)
public:
    const std::vector<ConfScenePortalInfo>& scene_list() const { return sceneList_; }
    std::vector<ConfScenePortalInfo>* mutable_scene_list() { return &sceneList_; }

protected:
    bool MergeField(const WireField& f) override;
    void AppendFields(std::string& out) const override;

private:
    std::vector<ConfScenePortalInfo> sceneList_;
};

}  // namespace zt
