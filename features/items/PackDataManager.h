#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/Singleton.h"

namespace zt {

// The bag; for now only how many items of each template it holds.
class PackDataManager : public Singleton<PackDataManager> {
public:
    std::int32_t GetItemsCountByTplId(std::int32_t tplId) const {
        auto it = counts_.find(tplId);
        return it == counts_.end() ? 0 : it->second;
    }
    void SetItemCount(std::int32_t tplId, std::int32_t count) { counts_[tplId] = count; }

private:
    std::unordered_map<std::int32_t, std::int32_t> counts_;
};

}  // namespace zt
