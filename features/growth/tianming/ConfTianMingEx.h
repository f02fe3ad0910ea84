#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "config/ConfTianMing.h"
#include "features/items/ConsumeManager.h"

namespace zt {

// Look-ups over the tianming entity: a branch by its type, a star of a branch by
// its id (the first of each wins), and the neighbour ids a star lists.
class ConfTianMingEx {
public:
    static constexpr const char* EntityName = "ConfTianMing";

    // Fetched anew on every call; null when the object is missing or broken.
    static const ConfTianMing* GetConfTianMing();
    static const ConfTianMingBranch* GetConfTianMingBranch(std::int32_t type);
    static const ConfTianMingStar* GetConfTianMingStar(std::int32_t type, std::int32_t id);
    // The same over a given entity (an entity without its schedule has no branch).
    static const ConfTianMingBranch* FindBranch(const ConfTianMing& tianming, std::int32_t type);
    static const ConfTianMingStar* FindStar(const ConfTianMingBranch& branch, std::int32_t id);

    // The ids of pre_star / latter_star: the list is emptied, then every ','-part
    // that is an integer is appended in text order; other parts are skipped.
    static std::vector<std::int32_t>& GetPreStarId(const ConfTianMingStar& star, std::vector<std::int32_t>& list);
    static std::vector<std::int32_t> GetPreStarId(const ConfTianMingStar& star);
    static std::vector<std::int32_t>& GetLatterStarId(const ConfTianMingStar& star, std::vector<std::int32_t>& list);
    static std::vector<std::int32_t> GetLatterStarId(const ConfTianMingStar& star);

    // The parsed cost texts of a row; none without a row or with an empty text.
    static std::optional<std::vector<ConsumeInfo>> GetActiveConsmeInfo(const ConfTianMingStar* star);
    static std::optional<std::vector<ConsumeInfo>> GetInActiveConsumeInfo(const ConfTianMingStar* star);
    static std::optional<std::vector<ConsumeInfo>> GetRentConsumeInfo(const ConfTianMingStar* star);
};

}  // namespace zt
