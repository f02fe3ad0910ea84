#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// The personal shop; for now its search record and advertising channel.
class PersonalShopManager : public Singleton<PersonalShopManager> {
public:
    template <class List>
    void InitSearchRecord(const List& list) {
        searchRecord_ = std::vector<std::int32_t>(list.begin(), list.end());
    }
    void InitChannelID(std::int32_t channel) { channel_ = channel; }
    const std::optional<std::vector<std::int32_t>>& searchRecord() const { return searchRecord_; }
    const std::optional<std::int32_t>& channel() const { return channel_; }

private:
    std::optional<std::vector<std::int32_t>> searchRecord_;
    std::optional<std::int32_t> channel_;
};

}  // namespace zt
