/*
 * Pairs a fixed configuration row with the two values that change during play, the state and the
 * rent end. The server's messages set both together through SetStarState; the map, the lines and
 * the panel then read them back to choose sprites, lit lines and buttons. Everything else is read
 * straight from the row.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfTianMing.h"
#include "features/items/ConsumeManager.h"

namespace zt {

namespace pb {
class PBTianmingStar;
}

// One star of a branch: its configuration row and the state the server last
// reported. The row outlives the star (configuration lives for the run).
class TianMingStar {
public:
    // IsLit treats the last two alike, but starting a successor from the panel needs a predecessor
    // that is Activated, not Rented.
    static constexpr std::int32_t Inactivated = 1, Activated = 2, Rented = 3;

    // Keeps the row's address rather than a copy, so a temporary must not be passed.
    explicit TianMingStar(const ConfTianMingStar& row) : confStar(&row) {}

    void SetStarState(const pb::PBTianmingStar* record);
    // Stores the state unchecked; a value outside the three constants counts as not lit.
    void SetStarState(std::int32_t newState, std::int64_t rentEndTime) {
        state = newState;
        rentEnd = rentEndTime;
    }

    std::int32_t TianMingState() const { return state; }
    std::int64_t RentEndTime() const { return rentEnd; }
    // Activated or rented: the star counts, shows its mark and draws its lines.
    bool IsLit() const { return state == Activated || state == Rented; }
    const ConfTianMingStar& ConfStar() const { return *confStar; }

    std::int32_t ID() const { return confStar->id(); }
    // A skill id of 0 means the star has no skill and gives properties instead.
    bool IsSkillPoint() const { return confStar->skill_id() != 0; }
    std::int32_t SkillId() const { return confStar->skill_id(); }
    const std::string& InActiveIcon() const { return confStar->in_active_icon(); }
    const std::string& ActiveIcon() const { return confStar->active_icon(); }
    const std::string& RentIcon() const { return confStar->rent_icon(); }
    const std::string& SkillSprite() const { return confStar->dialog_icon(); }
    const auto& PropertyList() const { return confStar->properties(); }
    const std::string& ActiveConsumeStr() const { return confStar->activate_consume(); }
    const std::string& InActiveConsumeStr() const { return confStar->inactivate_consume(); }
    const std::string& RentConsumeStr() const { return confStar->rent_consume(); }
    // An empty optional means there is no cost to show, and the cost row treats an empty list the
    // same way.
    std::optional<std::vector<ConsumeInfo>> ActiveConsumeList() const;
    std::optional<std::vector<ConsumeInfo>> InActiveConsumeList() const;
    std::optional<std::vector<ConsumeInfo>> RentConsumeList() const;

    std::vector<std::int32_t>& GetPreStarList(std::vector<std::int32_t>& list) const;
    std::vector<std::int32_t>& GetLatterStarList(std::vector<std::int32_t>& list) const;

private:
    const ConfTianMingStar* confStar;
    std::int32_t state = Inactivated;
    // Stays 0 until a rent end is reported, and the map point does not refresh its countdown at 0.
    std::int64_t rentEnd = 0;
};

}  // namespace zt
