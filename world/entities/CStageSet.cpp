/*
 * Stores numbered stages of properties and merges position updates, so that a run of small moves
 * does not grow the list. AddStage takes plain values, AddPossitionStage takes positions, and both
 * look at the front stage's number to decide between filling that stage, one found by number, or a
 * new one at the back. The set owns its stages and hands out plain pointers to them.
 */
#include "world/entities/CStageSet.h"

#include "platform/engine/Time.h"

namespace zt::stages {

void CStage::InitCommon() {
    stageId = 0;
    occurTime = secondKey = mergeKey = 0.0f;
    kind = 1;
    flag = true;
}

void CStage::Reset() {
    properties.clear();
    Init();
}

void CStage::Add(int id, std::int64_t value) { properties.push_back({id, value, engine::Vector3::zero()}); }

void CStage::Add(int id, float x, float y, float z) { properties.push_back({id, 0, engine::Vector3(x, y, z)}); }

int CStage::Find(int id) const {
    for (size_t i = 0; i < properties.size(); ++i)
        if (properties[i].id == id) return static_cast<int>(i);
    return -1;
}

// On a miss the output is left untouched, so the result has to be tested before it is read.
bool CStage::Find(int id, Property& property) const {
    const int at = Find(id);
    if (at < 0) return false;
    property = properties[static_cast<size_t>(at)];
    return true;
}

void CStage::SetPropValueByIdx(int index, std::int64_t value) {
    if (index >= 0 && static_cast<size_t>(index) < properties.size()) properties[static_cast<size_t>(index)].value = value;
}

void CStage::SetPropPositionByIdx(int index, float x, float y, float z) {
    if (index >= 0 && static_cast<size_t>(index) < properties.size())
        properties[static_cast<size_t>(index)].position = engine::Vector3(x, y, z);
}

void CStage::AddProperty(int id, std::int64_t value, bool overwrite) {
    const int at = Find(id);
    if (at < 0)
        Add(id, value);
    else if (overwrite)
        SetPropValueByIdx(at, value);
}

void CStage::AddProperty(int id, bool overwrite, int kind_, bool flag_, float x, float y, float z, float mergeKey_,
                         float secondKey_) {
    const int at = Find(id);
    if (at < 0)
        Add(id, x, y, z);
    else if (overwrite)
        SetPropPositionByIdx(at, x, y, z);
    // These are written even when an existing position was kept because overwrite is false.
    kind = kind_;
    flag = flag_;
    mergeKey = mergeKey_;
    secondKey = secondKey_;
    occurTime = engine::Time::realtimeSinceStartup();
}

bool CStage::RemoveProperty(int id) {
    const int at = Find(id);
    if (at >= 0) properties.erase(properties.begin() + at);
    return true;
}

// A stage with no properties passes as well, so it can be merged away like a position-only one.
bool CStage::OnlyHasPositionProperty() const {
    for (const Property& p : properties)
        if (p.id != 0) return false;
    return true;
}

bool CStage::GetPosition(engine::Vector3& position) const {
    Property found;
    if (!Find(0, found)) return false;
    position = found.position;
    return true;
}

CStage* CStageSet::Find(unsigned int stageId) const {
    for (const auto& stage : stages)
        if (stage->stageId == stageId) return stage.get();
    return nullptr;
}

// The pointer stays valid while the list grows, because the stage itself lives on the heap, but
// not once its stage is erased or the set is reset.
CStage* CStageSet::Append(unsigned int stageId) {
    stages.push_back(CStage::CreateStage());
    stages.back()->stageId = stageId;
    return stages.back().get();
}

CStage* CStageSet::AddStage(unsigned int stageId, int propId, std::int64_t value) {
    if (stages.empty()) {
        CStage* stage = Append(stageId);
        stage->AddProperty(propId, value, true);
        return stage;
    }
    CStage* target = stages.front().get();
    // A front stage numbered above the request takes the value itself: with 5 in front and a
    // request for 3, the property goes into stage 5.
    if (target->stageId <= stageId) {
        target = Find(stageId);
        if (!target) {
            target = Append(stageId);
            target->AddProperty(propId, value, true);
            return target;
        }
        // Before a value joins an existing stage with a nonzero number, the position property is
        // taken out of the first two stages.
        if (stageId != 0)
            for (size_t i = 0; i < 2 && i < stages.size(); ++i) stages[i]->RemoveProperty(0);
    }
    // An existing value is kept here, unlike in the new-stage branches.
    target->AddProperty(propId, value, false);
    return target;
}

CStage* CStageSet::AddPossitionStage(unsigned int stageId, int propId, float, int kind, bool flag,
                                     const engine::Vector3& position, float key) {
    bool forced = false;
    // Walks from the back and drops position-only stages that have the same key and kind 1. With
    // keys 5, 7, 7 and a new key 7, the last two go and the walk stops at 5.
    for (size_t i = stages.size(); i-- > 0;) {
        CStage* stage = stages[i].get();
        if (stage->kind != 1) {
            // A stage of another kind ends the walk and forces a new stage at the back, without
            // looking for one with the same number.
            forced = true;
            break;
        }
        if (stage->mergeKey == key && stage->OnlyHasPositionProperty()) {
            stages.erase(stages.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        break;
    }
    auto fill = [&](CStage* stage, bool overwrite) {
        stage->AddProperty(propId, overwrite, kind, flag, position.x, position.y, position.z, key, key);
        return stage;
    };
    if (forced || stages.empty()) return fill(Append(stageId), true);
    CStage* first = stages.front().get();
    if (first->stageId == 1) {
        // After this renumbering a request for stage 1 no longer matches the front stage.
        first->stageId = 0;
    } else if (first->stageId > stageId) {
        // Stages dropped by the walk above stay dropped even when nothing is added here.
        if (stageId < 2) return nullptr;
        return fill(first, false);
    }
    if (CStage* found = Find(stageId)) return fill(found, true);
    return fill(Append(stageId), true);
}

void CStageSet::RemoveStageAt(int index) {
    if (index >= 0 && static_cast<size_t>(index) < stages.size()) stages.erase(stages.begin() + index);
}

}  // namespace zt::stages
