#pragma once

#include <utility>
#include <vector>

#include "core/SingletonBase.h"

namespace zt {

class ConfLevelUpSetting;

// One property changed by a level-up: its PBEntityProp number and new - old.
struct ShowData {
    int propertyType = 0;
    int change = 0;
};

// The property changes of the last level-up that the client settings name
// for showing, in the order the update listed them.
class LevelUpPropertyMgr : public SingletonBase<LevelUpPropertyMgr> {
public:
    // Kept only when the physical (or magic) show list names the property.
    void SetData(int propertyType, int oldValue, int newValue, bool physical);
    // None for an index past the list.
    const ShowData* GetData(int index) const;
    // Starts the next level-up's list, which stays unplayed until a panel
    // plays it.
    void Clear() {
        datas_.clear();
        unplayed_ = true;
    }
    // Whether the list has not been played yet; marks it played.
    bool TakeUnplayed() { return std::exchange(unplayed_, false); }
    int Count() const { return static_cast<int>(datas_.size()); }

private:
    const ConfLevelUpSetting* Setting();

    std::vector<ShowData> datas_;
    const ConfLevelUpSetting* setting_ = nullptr;
    bool unplayed_ = false;
};

}  // namespace zt
