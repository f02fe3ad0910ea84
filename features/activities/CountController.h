#pragma once

#include <optional>

#include "core/Singleton.h"
#include "protocol/records/item.pb.h"

namespace zt {

// The player's counters (uses so far and the limit) as the server last sent
// them in full, with its partial updates applied. The list outlives a
// reconnection and a return to the login screen: only a new full list
// replaces it.
class CountController : public Singleton<CountController> {
public:
    // Makes the record the current list.
    void InitCountData(const pb::PBS2CRoleCountNofity& record) { counts = record; }
    // Replaces, per update entry, the first entry of the same type; types the
    // list lacks are dropped, and nothing happens before a full list.
    void UpdateCountData(const pb::PBS2CRoleCountNofity& update);

    // The first counter of that type (or id), null while no list arrived.
    const pb::PBCount* GetPBCountByCounterType(int counterType) const;
    const pb::PBCount* GetPBCountByCounterId(int counterId) const;

    // Puts one counter in place by type, starting a list when there is none:
    // for callers that hand counters over without a server message.
    void SetCount(const pb::PBCount& count);

private:
    pb::PBCount* FindByType(int counterType);

    std::optional<pb::PBS2CRoleCountNofity> counts;
};

}  // namespace zt
