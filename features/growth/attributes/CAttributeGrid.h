#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace engine {
class GameObject;
}

namespace zt {

class CAttributeInfo;
class ConfPackPropAttribute;
class ConfPackPropInfo;
class PlayerEntity;

// One configured attribute group as two columns of cells. Cell position k
// lies in row k / 2, even positions left, odd ones right; a pair entry (two
// values side by side) keeps the right cell of its row empty.
// Child paths: "Left" and "Right" (the columns).
class CAttributeGrid : public engine::MonoBehaviour {
public:
    static constexpr const char* LeftPath = "Left";
    static constexpr const char* RightPath = "Right";
    // A key holding this is a pair entry; its alternatives are split at it.
    static constexpr char PairMarker = '|';
    // A pair key holding this picks its alternative by the attack type.
    static constexpr const char* AttackMarker = "_ATTACK";
    // The two values of a pair entry.
    static constexpr const char* PairValueFormat = "{0}-{1}";

    // Finds the columns of a clone (references into the template's tree do
    // not follow a copy).
    void Bind();

    void Init(const std::vector<ConfPackPropInfo>* entries);
    void Flush(const ConfPackPropAttribute* group, const PlayerEntity* entity);
    void Clear();
    void AddAttribute(int position, engine::GameObject* parent);
    void DelAttribute();
    void DelAllAttributes();
    float GetHeight() const;

    // The shown value of `key`; the key comes back as its display name.
    static std::string GetVal(const PlayerEntity* entity, std::string& key);
    // Two property values side by side; the key comes back as its display name.
    static std::string GetVal(const PlayerEntity* entity, const std::string& first, const std::string& second,
                              std::string& key);

    engine::Ref<engine::GameObject> leftColumn, rightColumn;
    engine::Ref<CAttributeInfo> infoPrefab;
    float rowHeight = 33.0f;
    std::vector<engine::Ref<CAttributeInfo>> AttributeInfoList;
    // Cell positions skipped or kept empty by pair entries.
    int extraCells = 0;
};

}  // namespace zt
