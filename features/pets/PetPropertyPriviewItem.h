#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "protocol/records/entity.pb.h"

namespace zt {

class UILabel;
class UISprite;

// A property row of the mutation view and the duan preview: its name, its
// value and the value after a change, green for a rise and red for a fall.
class PetPropertyPriviewItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* ValueLabelPath = "Value";
    static constexpr const char* AddLabelPath = "Add";
    static constexpr const char* BackgroundPath = "Background";
    static constexpr const char* ArrowPath = "Arrow";
    static constexpr const char* ValueFormat = "{0}";
    // Static text group 20.
    static constexpr int FullRankGroup = 20;
    static constexpr const char* FullRankKey = "pet_full_rank";

    void Initialization();
    void ShowBackground(bool show);
    // `type` is an EPropertyType.
    void SetValue(int type, int value, int add);
    void SetValue(pb::PBEntityProp type, int value, int add);
    void SetValue(const pb::PBEntityPropInfo* cur, const pb::PBEntityPropInfo* next);
    void FlushLabel(const std::string& key, int value, int add);
    void SetAddNum(int value, int add);
    void SetFullRank();

private:
    UILabel* nameLabel = nullptr;
    UILabel* valueLabel = nullptr;
    UILabel* addLabel = nullptr;
    UISprite* background = nullptr;
    UISprite* arrow = nullptr;
};

}  // namespace zt
