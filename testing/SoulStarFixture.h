#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "protocol/records/star_sign.pb.h"
#include "testing/ItemFixture.h"

namespace engine {
class GameObject;
}

namespace zt::testing {

using PropertyPairs = std::vector<std::pair<std::int32_t, std::int32_t>>;  // (property type, value)

struct SoulStarPointSpec {
    std::int32_t index = 0;
    std::int32_t maxExp = 0;
    std::string trainConsume{};
    std::int32_t expDelta = 0;
    PropertyPairs properties{};
};
struct SoulStarLevelSpec {
    std::int32_t level = 0;
    std::int32_t count = 0;
    std::string upgradeConsume{};
    std::string activeEffect{};
    PropertyPairs properties{};
    std::vector<SoulStarPointSpec> points{};
};
struct SoulStarItemSpec {
    std::int32_t id = 0;
    std::vector<SoulStarLevelSpec> levels{};
};
struct SoulStarMapSpec {
    std::int32_t id = 0;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::int32_t>> points{};  // (index, posX, posY)
    std::vector<std::pair<std::int32_t, std::int32_t>> lines{};
};
struct SoulStarConfigSpec {
    std::vector<SoulStarItemSpec> stars{};
    std::vector<std::pair<std::int32_t, PropertyPairs>> resonance{};  // (level, properties)
    std::vector<SoulStarMapSpec> maps{};
    // The attribute types the totals are shown for; the values are ignored.
    PropertyPairs baseProperties{};
    PropertyPairs resonanceProperties{};
    std::int32_t trainLuckyExp = 0;
};

// Adds the soul-star configuration object to the items.
void AddSoulStarConfig(ItemFixtureBuilder& items, const SoulStarConfigSpec& spec);
// The twelve soul-star currencies: item SoulStarCurrency(n) of type and
// family 224 + n, icon atlas "soul<n>".
inline std::int32_t SoulStarCurrency(std::int32_t starSignId) { return 9200 + starSignId; }
void AddSoulStarCurrencies(ItemFixtureBuilder& items);

struct SoulStarSpec {
    std::int32_t id = 0;
    std::int32_t level = 0;
    std::int32_t index = 0;
    std::int32_t exp = 0;
    std::int32_t power = 0;
    PropertyPairs properties{};
};
pb::PBSoulStar MakeSoulStar(const SoulStarSpec& spec);
// Serialized 10263, 10265 and 10267 bodies.
std::string SoulStarInitBody(const std::vector<SoulStarSpec>& stars, std::int32_t power);
std::string SoulStarTrainBody(std::int32_t ret, std::int32_t starSignId, const SoulStarSpec& star,
                              std::int32_t totalPower);
std::string SoulStarUpgradeBody(std::int32_t ret, std::int32_t starSignId, const SoulStarSpec& star,
                                std::int32_t totalPower);
// The soul-star detail window's object tree (UISoulStarInfoPanel's
// children): twelve tabs with their red points, the map templates and the
// lower part's widgets.
engine::GameObject* SoulStarInfoPanelPrefab();

// The soul-star page's object tree (UISoulStarPanel's children): twelve
// code-built item slots, the power label, `baseRows` attribute rows and
// `resonanceRows` resonance rows.
engine::GameObject* SoulStarPanelPrefab(int baseRows, int resonanceRows);

// A numerical update setting soul-star currencies (star-sign id, amount).
pb::PBPlayerNumericalData SoulStarNumericals(const std::vector<std::pair<std::int32_t, std::int64_t>>& amounts);

}  // namespace zt::testing
