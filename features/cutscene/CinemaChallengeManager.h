#pragma once

#include <cstdint>
#include <vector>

#include "core/SingleManager.h"

namespace zt {

class ConfCinemaChallengeItem;
class ConfTeamCinemaConfig;

// The cinema challenge: plot dungeons that replay a story chapter as a team
// fight, from the configuration object "ConfTeamCinemaConfig".
class CinemaChallengeManager : public SingleBase<CinemaChallengeManager> {
public:
    static constexpr const char* ConfigName = "ConfTeamCinemaConfig";
    // The activity whose extra entries are bought, and whose rule page shows.
    static constexpr std::int32_t BuyActivityId = 1001010001;

    void Init() override;
    std::int32_t get_activityId() const;
    // The plot dungeons in display order; null without configuration.
    const std::vector<ConfCinemaChallengeItem>* get_cinemaDungeonList() const;
    const ConfCinemaChallengeItem* GetCineamDungeonById(std::int32_t sceneId) const;
    // The scene's entry level; 0 without its scene row.
    static std::int32_t GetCinemaDungeonLv(std::int32_t sceneId);
    // The row the dungeon list selects: the last one that is the preselected
    // scene or open to the player's level; 0 when none is.
    std::int32_t SelectedRow(std::int32_t preselectSceneId, std::int32_t playerLevel) const;
    // One more entry (4179); the server checks the count and the price.
    static void SendBuyTimes();

private:
    const ConfTeamCinemaConfig* config_ = nullptr;
};

}  // namespace zt
