#pragma once

#include <string>
#include <utility>
#include <vector>

#include "config/ConfAnimationSpeed.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "testing/FrameStepper.h"
#include "world/avatar/ActorInstance.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityDisplay.h"
#include "world/states/SimpleStatesManager.h"

namespace zt::testing {

// A body whose clips play as the test says: every PlayAnim starts the clip,
// which plays until the test stops it.
class ScriptedActor : public ActorInstance {
public:
    bool PlayAnim(const std::string& name, bool crossFade, float, float fade) override {
        played.push_back(name);
        crossFades.push_back(crossFade ? static_cast<int>(fade) : 0);
        playing = name;
        return true;
    }
    bool IsPlaying(const std::string& name, int) override { return !name.empty() && name == playing; }
    void PlayDieEffect(bool first, float time) override { dieEffects.emplace_back(first, time); }

    std::vector<std::string> played;
    std::vector<int> crossFades;
    std::string playing;
    std::vector<std::pair<bool, float>> dieEffects;
};

// A character of the given entity type with a scripted body; it writes the
// entity events it is told of.
class Puppet : public CharacterEntity {
public:
    explicit Puppet(int type) : type_(type) {
        engine::GameObject* go = engine::GameObject::Create("puppet body");
        actor = go->AddComponent<ScriptedActor>();
        get_Display()->BindInstance(actor);
    }
    int get_EntityType() const override { return type_; }
    pb::ERelationType GetRelation() override { return pb::RELATION_NETURAL; }
    void DoEventNotify(int kind, int param) override { events.emplace_back(kind, param); }
    void TargetChangedNotify() override { ++targetChanges; }
    int Events(int kind) const {
        int n = 0;
        for (const auto& event : events) n += event.first == kind;
        return n;
    }

    ScriptedActor* actor;
    std::vector<std::pair<int, int>> events;
    int targetChanges = 0;

private:
    int type_;
};

// One configured row of a state table: its animation is "anim<type>".
struct FsmRow {
    int type;
    int levelType = 2;
    int level = 0;
    int next = -1;
    int allowMove = 3;
    int randomWeight = 0;
    std::vector<int> optional = {};
    std::vector<std::string> rides = {};
};

inline ConfFSMInfo MakeFsm(const std::vector<FsmRow>& rows) {
    ConfFSMInfo info;
    for (const FsmRow& row : rows) {
        ConfFSMStateInfo entry;
        entry.set_statetype(row.type);
        entry.set_animation("anim" + std::to_string(row.type));
        entry.set_leveltype(row.levelType);
        entry.set_level(row.level);
        entry.set_nextstatetype(row.next);
        entry.set_allowmovetype(row.allowMove);
        entry.set_randomweight(row.randomWeight);
        *entry.mutable_optionalstatetype() = row.optional;
        *entry.mutable_ride_animations() = row.rides;
        if (!row.rides.empty()) entry.set_mount_animation("mount" + std::to_string(row.type));
        info.mutable_statelist()->push_back(entry);
    }
    return info;
}

// Steps the manual clock and runs one update of a machine.
inline void StepMachine(IStatesManager& machine, float seconds = FrameStepper::DefaultFrame) {
    FrameStepper().Step(seconds);
    machine.DoUpdate(engine::Time::time());
}

}  // namespace zt::testing
