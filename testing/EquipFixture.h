#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "protocol/messages/item.pb.h"
#include "protocol/records/equipment.pb.h"
#include "testing/GemFixture.h"
#include "testing/ItemFixture.h"

namespace zt::testing {

// Equipment promotion configuration: strengthen levels and caps, resonance
// rewards, stamp and refine settings, engrave settings and suits, written as
// configuration objects beside an item fixture's objects.
struct StrengthenCapSpec {
    std::int32_t playerMin = 0, playerMax = 0, cap = 0;
};
struct StrengthenLevelSpec {
    std::int32_t level = 0;
    std::string consume{};
    std::vector<std::int32_t> ratios{};  // lowest roll first, the full roll last
};
struct PromoteInfoSpec {
    std::int32_t lvMin = 0, lvMax = 0, color = 0;
    std::string firstConsume{}, consume{};
    std::vector<std::int32_t> additionCounts{}, multiCounts{};
    std::vector<std::pair<std::int32_t, std::string>> refines{};  // (slot, consume)
};
struct EngraveInfoSpec {
    std::int32_t equipType = 0, openLev = 0, maxCount = 0;
    std::string consume{};
    std::int32_t resonateType = 0;
    std::vector<std::int32_t> thresholds{};
    // The properties of each threshold, in order: (property type, value).
    std::vector<std::vector<std::pair<std::int32_t, std::int32_t>>> thresholdProps{};
};
struct SuitUnitSpec {
    std::int32_t num = 0, lv = -1, stage = 0, cls = -1, suitId = 0;
    std::optional<std::int32_t> defaultAfx{};       // an effect list when set
    std::vector<std::array<std::int32_t, 3>> effects{};  // (occupation, sex, afx)
};

class EquipConfigBuilder {
public:
    EquipConfigBuilder& Strengthen(std::vector<StrengthenCapSpec> caps, std::vector<StrengthenLevelSpec> levels);
    // Level rewards by equip level; full-roll rewards by their thresholds.
    EquipConfigBuilder& Resonant(std::vector<std::int32_t> levels, std::vector<std::int32_t> fullThresholds);
    EquipConfigBuilder& Promote(std::vector<PromoteInfoSpec> infos, std::int32_t multiVal);
    // Engrave infos and the resonance kinds (type, name).
    EquipConfigBuilder& Engrave(std::vector<EngraveInfoSpec> infos,
                                std::vector<std::pair<std::int32_t, std::string>> kinds,
                                std::vector<std::pair<std::int32_t, std::string>> icons = {});
    EquipConfigBuilder& Suit(std::vector<SuitUnitSpec> units);
    // Gem holes of equipment types: (equip type, gem type, the player level
    // opening each hole in order).
    EquipConfigBuilder& GemHoles(std::vector<std::tuple<std::int32_t, std::int32_t, std::vector<std::int32_t>>> holes);
    // The full gem configuration (in place of GemHoles).
    EquipConfigBuilder& Gems(const GemConfigSpec& spec);
    // Base-property rules (level floor, upper, quality, percent in 1/10000).
    EquipConfigBuilder& BaseProperty(std::vector<std::array<std::int32_t, 4>> rules);
    // A static-text group (its type name, as "EquipStar") with its entries.
    EquipConfigBuilder& StaticStrings(const std::string& group, std::vector<std::pair<std::string, std::string>> entries);
    // Adds every object given to the item fixture.
    ItemFixtureBuilder& AddTo(ItemFixtureBuilder& items) const;

private:
    std::vector<std::array<std::string, 3>> objects_;
};

// Worn slots as the server sends them.
struct EngraveAttrSpec {
    std::int32_t pos = 0, bgType = 0, propertyType = 0, value = 0;
};
struct EquipSlotSpec {
    std::int32_t slot = 0;
    std::int32_t tpl = 0;  // 0: the slot without equipment
    std::int32_t stage = 0;
    std::int32_t power = 0;
    std::optional<std::int32_t> strengthLevel{};  // strengthen data when set
    std::vector<std::int32_t> ratios{};
    bool engrave = false;                        // engrave data when set
    std::vector<EngraveAttrSpec> engraved{}, pending{};
    bool slotData = true;
    std::vector<std::pair<std::int32_t, std::int32_t>> gems{};  // (hole, gem tpl or 0 for an empty hole)
};
pb::PBEquipSlot MakeEquipSlot(const EquipSlotSpec& spec);
pb::PBEquipStorage MakeEquipStorage(const std::vector<EquipSlotSpec>& slots,
                                    const std::vector<std::pair<std::int32_t, std::int32_t>>& suitPowers = {});
pb::PBSlotEngrave MakeSlotEngrave(const std::vector<EngraveAttrSpec>& committed,
                                  const std::vector<EngraveAttrSpec>& pending);
// The rebuild data of a stamp or refine answer: committed and pending rolls
// (attribute values and their multi mask) with their powers.
pb::PBEquipRebuildData MakeRebuildData(std::int32_t power, const std::vector<std::int32_t>& committed,
                                       std::int32_t committedMask, std::optional<std::int32_t> pendingPower = {},
                                       const std::vector<std::int32_t>& pending = {}, std::int32_t pendingMask = 0);

// Serialized bodies for FakeGameServer scripts.
std::string PackInitWithEquipBody(const std::vector<pb::PBItemPack>& packs, const pb::PBEquipStorage& storage);
std::string EquipStorageUpdateBody(const pb::PBEquipStorage& storage);
std::string EquipUpAnswerBody(std::int32_t retCode, const EquipSlotSpec& slot);
std::string EquipDownAnswerBody(std::int32_t retCode, std::int32_t slotId);
// 1103 and 1105 share their shape.
std::string StrengthenAnswerBody(std::int32_t retCode, std::int32_t slot, std::int32_t level, std::int32_t ratio);
// 1107 and 1109 share their shape.
std::string EngraveAnswerBody(std::int32_t retCode, std::int32_t slotId, const pb::PBSlotEngrave* engrave);
// 1111, 1113, 1115 and 1117 share their shape.
std::string RebuildAnswerBody(std::int32_t retCode, const pb::PBEquipRebuildData& data);
std::string UpStageAnswerBody(std::int32_t retCode, std::int32_t pack, std::int32_t pos, std::int32_t stage);

}  // namespace zt::testing
