#pragma once

#include <unordered_map>

#include "core/Singleton.h"

namespace zt {

// The player's titles. So far only the map from a title's child id to its
// configuration title id; a child id not known maps to itself.
class TitleManager : public Singleton<TitleManager> {
public:
    int GetConfTitleId(int titleChildId) const {
        auto found = confTitleIds_.find(titleChildId);
        return found == confTitleIds_.end() ? titleChildId : found->second;
    }
    void SetConfTitleId(int titleChildId, int confTitleId) { confTitleIds_[titleChildId] = confTitleId; }

private:
    std::unordered_map<int, int> confTitleIds_;
};

}  // namespace zt
