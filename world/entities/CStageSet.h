#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Vector3.h"

// In a namespace of their own: the character properties already have a
// `Property` of their own.
namespace zt::stages {

// One property of a stage: id 0 carries a position, every other id a value.
struct Property {
    int id = 0;
    std::int64_t value = 0;
    engine::Vector3 position{};

    void Reset() { *this = Property(); }
    void SetValue(std::int64_t v) { value = v; }
    void SetPosition(float x, float y, float z) { position = engine::Vector3(x, y, z); }
};

// A numbered stage with its properties in insertion order (look-ups take
// the first match), and what was given with its last position.
class CStage {
public:
    static std::unique_ptr<CStage> CreateStage() { return std::make_unique<CStage>(); }

    void Init() { InitCommon(); }
    void InitCommon();
    void Reset();
    void DestroyStage() {}
    void Dispose() {}

    void Add(int id, std::int64_t value);
    void Add(int id, float x, float y, float z);
    int Find(int id) const;
    bool Find(int id, Property& property) const;
    void SetPropValueByIdx(int index, std::int64_t value);
    void SetPropPositionByIdx(int index, float x, float y, float z);
    // Appends when the id is absent, else rewrites the value only when `overwrite`.
    void AddProperty(int id, std::int64_t value, bool overwrite);
    // The position form; it always records kind, flag, keys and the time.
    void AddProperty(int id, bool overwrite, int kind, bool flag, float x, float y, float z, float mergeKey,
                     float secondKey);
    // Removes the first property with the id; true in every case.
    bool RemoveProperty(int id);
    bool OnlyHasPositionProperty() const;
    bool GetPosition(engine::Vector3& position) const;
    float GetPositionOccurTime() const { return occurTime; }
    bool Empty() const { return properties.empty(); }
    bool IsPresent(int id) const { return Find(id) != -1; }

    unsigned int stageId = 0;
    std::vector<Property> properties;
    float occurTime = 0.0f;
    float secondKey = 0.0f;
    float mergeKey = 0.0f;
    int kind = 1;
    bool flag = true;
};

// An ordered list of stages; runs of position-only stages written with the
// same key collapse into one.
class CStageSet {
public:
    void Init() {}
    void Reset() { stages.clear(); }
    int GetStageCount() const { return static_cast<int>(stages.size()); }
    const std::vector<std::unique_ptr<CStage>>& GetStageList() const { return stages; }
    CStage* Find(unsigned int stageId) const;
    CStage* AddStage(unsigned int stageId, int propId, std::int64_t value);
    // `extra` is not read. None when the first stage is numbered above a stage id below 2.
    CStage* AddPossitionStage(unsigned int stageId, int propId, float extra, int kind, bool flag,
                              const engine::Vector3& position, float key);
    void RemoveStageAt(int index);

private:
    CStage* Append(unsigned int stageId);

    std::vector<std::unique_ptr<CStage>> stages;
};

}  // namespace zt::stages
