/*
 * Declares the handlers that hold a fight action's parameters between its arrival and its hit
 * time. Each class names itself and its action type to ActionHandlerOf, and the field initialisers
 * give the state a fresh handler must have, which matters because handlers are pooled and used
 * again. Init fills the fields, a setter may then add data that belongs to the report as a whole,
 * and Handle acts on the result. A handler that is dropped gets Abandon in place of Handle.
 */
#pragma once

#include <memory>
#include <vector>

#include "combat/fight/ActionHandlerBase.h"

namespace zt {

// The handlers of every shown fight action besides the hit (DAMAGE_Handler).

class SING_SKILL_Handler : public ActionHandlerOf<SING_SKILL_Handler, pb::SING_SKILL> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    std::int32_t skillId = 0;
    std::int32_t singParam = 0;
};

class CAST_SKILL_BEGIN_Handler : public ActionHandlerOf<CAST_SKILL_BEGIN_Handler, pb::CAST_SKILL_BEGIN> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    // Only a cast without its own target takes the report's first one.
    void SetMainTargetID(std::int32_t id) {
        // Has to be called after Init, which overwrites targetId. With a first target of 12, a
        // cast that carries 0 gets 12 and a cast that carries 7 keeps 7.
        if (targetId == 0) targetId = id;
    }
    std::int32_t skillId = 0;
    // Zero stands for no target of its own.
    std::int32_t targetId = 0;
};

class CAST_SKILL_END_Handler : public ActionHandlerOf<CAST_SKILL_END_Handler, pb::CAST_SKILL_END> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    std::int32_t skillId = 0;
};

class Charge_Handler : public ActionHandlerOf<Charge_Handler, pb::CHARGE> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    // Server units, turned into client units only in Handle; y is logged but does not affect the
    // move.
    std::int32_t x = 0, y = 0, z = 0;
    std::int32_t durationMs = 0;
};

class Buff_Add_Handler : public ActionHandlerOf<Buff_Add_Handler, pb::BUFF_ADD> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    // The entity, identify id and buff id are separate things: the identify id finds one buff on
    // the entity again, while the buff id picks its config row. A duration of -1 makes the buff
    // permanent.
    std::int32_t entityId = 0, identifyId = 0, buffId = 0, durationMs = 0, allTimeMs = 0, buffCount = 0;
};

// Exactly a buff add: the add refreshes a buff the entity already has.
class Buff_Change_Handler : public ActionHandlerOf<Buff_Change_Handler, pb::BUFF_CHANGE> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    std::int32_t entityId = 0, identifyId = 0, buffId = 0, durationMs = 0, allTimeMs = 0, buffCount = 0;
};

class Buff_Remove_Handler : public ActionHandlerOf<Buff_Remove_Handler, pb::BUFF_REMOVE> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    // Looked up among the buffs of the action's source, since the action names no other entity.
    std::int32_t identifyId = 0;
};

class Apply_Skill_Handler : public ActionHandlerOf<Apply_Skill_Handler, pb::APPLY_SKILL> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    // Overridden because of the shared list, which has to be let go when the handler is done.
    void Dispose() override;
    // Every apply of one report shares the report's target list.
    void SetTargetList(std::shared_ptr<const std::vector<std::int32_t>> list) { targetList = std::move(list); }
    std::int32_t skillId = 0;
    // Null until SetTargetList is called, and then Handle plays nothing. The elements are const
    // because other handlers read the same vector.
    std::shared_ptr<const std::vector<std::int32_t>> targetList;
};

class CHANGE_POSITION_Handler : public ActionHandlerOf<CHANGE_POSITION_Handler, pb::CHANGE_POSITION> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    // The one who is moved, which need not be the source.
    std::int32_t entityId = 0;
    std::int32_t x = 0, y = 0, z = 0;
    std::int32_t durationMs = 0;
    // Goes to the log only; the move does not use it.
    std::int32_t debugParam5 = 0;
};

class Blink_Handler : public ActionHandlerOf<Blink_Handler, pb::BLINK> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    // Server units; here all three axes count, the height included.
    std::int32_t x = 0, y = 0, z = 0;
    std::int32_t durationMs = 0;
};

class ABORT_SKILL_Handler : public ActionHandlerOf<ABORT_SKILL_Handler, pb::ABORT_SKILL> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    std::int32_t skillId = 0;
};

// The three HP handlers record the server's HP in Init only when the action
// carries it; Handle releases only what Init recorded, and an action with too
// few parameters changes nothing (its zero HP would otherwise empty the bar).
class TAKE_MEDICINE_Handler : public ActionHandlerOf<TAKE_MEDICINE_Handler, pb::TAKE_MADICINE> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    // Needed by the handlers that record an HP in Init, so that a dropped one does not leave its
    // record behind.
    void Abandon() override;
    std::int32_t hpDelta = 0;
    std::int32_t hpAfter = 0;
    // True only between a record made in Init and its release. It can be false while complete is
    // true, namely when the entity was not in view on arrival.
    bool hasActualHp = false;
    bool complete = false;
};

class HP_RESTORE_Handler : public ActionHandlerOf<HP_RESTORE_Handler, pb::HP_RESTORE> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    void Abandon() override;
    // Kept for the log only; the restore works from hpAfter.
    std::int32_t debugParam0 = 0;
    std::int32_t hpAfter = 0;
    bool hasActualHp = false;
    bool complete = false;
};

class HP_CHANGE_Handler : public ActionHandlerOf<HP_CHANGE_Handler, pb::HP_CHANGE> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override;
    void Abandon() override;
    std::int32_t currentHp = 0;
    // Written to the entity in Init already, not at the hit time.
    std::int32_t maxHp = 0;
    bool hasActualHp = false;
    bool complete = false;
};

// Gives the report's hits their skill id; shows nothing itself.
class BUFF_DOT_SKILL_Handler : public ActionHandlerOf<BUFF_DOT_SKILL_Handler, pb::BUFF_DOT_SKILL> {
public:
    std::string ToString() const override;
    void Init(const pb::PBFightAction& action) override;
    void Handle() override {}
    std::int32_t skillId = 0;
};

}  // namespace zt
