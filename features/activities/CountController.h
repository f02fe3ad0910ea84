#pragma once

#include <map>

#include "core/Singleton.h"
#include "protocol/records/item.pb.h"

namespace zt {

// The player's daily counters by counter type, as the server last reported
// them. So far it keeps what it is handed; the counter messages land later.
class CountController : public Singleton<CountController> {
public:
    // The counter of that type, or null when none was reported.
    const pb::PBCount* GetPBCountByCounterType(int counterType) const {
        const auto found = counts.find(counterType);
        return found == counts.end() ? nullptr : &found->second;
    }
    // Stores (or replaces) one counter under its type.
    void SetCount(const pb::PBCount& count) { counts[count.count_type()] = count; }
    void Clear() override { counts.clear(); }

private:
    std::map<int, pb::PBCount> counts;
};

}  // namespace zt
