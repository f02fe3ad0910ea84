#pragma once

#include <memory>
#include <vector>

#include "protocol/enums/entity.pb.h"

namespace zt {

class CharacterEntity;
namespace ConfRuntime {
class PBPlayerModeTpl;
}

// One relation rule: decides the relation of `other` to `self` (the local
// player's side) or answers RELATION_NONE. This base is itself the first
// rule: identity, duel, team, creatures that cannot be attacked.
class CEntityRelationBase {
public:
    virtual ~CEntityRelationBase() = default;
    virtual pb::ERelationType GetCurRelation(CharacterEntity* self, CharacterEntity* other);
};

// The map's fixed relation between players.
class CEntityRelationMap : public CEntityRelationBase {
public:
    pb::ERelationType GetCurRelation(CharacterEntity* self, CharacterEntity* other) override;
};

// Safe areas.
class CEntityRelationArea : public CEntityRelationBase {
public:
    pb::ERelationType GetCurRelation(CharacterEntity* self, CharacterEntity* other) override;
};

// Newbie protection, self-defence, red names, PK modes, camps and guilds.
class CEntityRelationMode : public CEntityRelationBase {
public:
    pb::ERelationType GetCurRelation(CharacterEntity* self, CharacterEntity* other) override;
};

// The race relation table.
class CEntityRelationOther : public CEntityRelationBase {
public:
    pb::ERelationType GetCurRelation(CharacterEntity* self, CharacterEntity* other) override;
};

// Friend, neutral or enemy of the local player: the rules asked in order
// (base, map, area, mode, other), the first answer other than none wins,
// friend when none decides.
class EntityRelationManager {
public:
    static constexpr const char* PlayerModeConfigName = "PBPlayerModeTpl";

    static EntityRelationManager* get_instance();
    static void ResetInstance();

    pb::ERelationType GetRelationType(CharacterEntity* self, CharacterEntity* other);
    bool IsNewBie(CharacterEntity* entity);
    static bool IsBeAttacked(CharacterEntity* entity);
    static bool CanAttackRedName(CharacterEntity* self, CharacterEntity* other);
    const ConfRuntime::PBPlayerModeTpl* get_pbModeTpl();
    int get_area_type() const { return area_type; }
    void set_area_type(int value) { area_type = value; }
    void Clear() {}

private:
    EntityRelationManager();

    std::vector<std::unique_ptr<CEntityRelationBase>> rules;
    const ConfRuntime::PBPlayerModeTpl* pbModeTpl = nullptr;
    int area_type = 0;
};

}  // namespace zt
