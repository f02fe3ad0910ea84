#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Color.h"

namespace zt {

class ConfItemClass;
class PlayerEntity;
namespace pb {
class PBMsgPlayerInfoRoleBase;
}

// The bag texts of static-text table 2 are keyed by these members' names
// (`ePackStaticKeyName`).
enum class ePackStaticKey : std::int32_t {
    SellPrice = 0,
    FirstPropertyLine = 1,
    SellResult = 4,
    UseCount = 5,
    UsePrice = 6,
    Bound = 7,
    NotBound = 8,
    FightAbility = 9,
    SellConfirm = 12,
    UseLevel = 13,
    PropertyLine = 16,
    FirstRangeLine = 17,
    RangeLine = 18,
    RangeFloorMark = 19,
    AllOccupations = 20,
    FullStar = 21,
    HalfStar = 22,
    SellNothing = 23,
};
std::string ePackStaticKeyName(ePackStaticKey key);

// The kinds of the player-attribute lines; callers pass the member names
// ("ePackAttributeType_Guild") as keys.
enum class ePackAttributeType : std::int32_t {
    Occupation = 0,
    Element = 1,
    Level = 2,
    Experience = 3,
    StarSign = 4,
    Camp = 5,
    Guild = 6,
    Title = 7,
    Partner = 8,
    Reserved = 9,
    Power = 10,
};

// Presentation of item qualities and player attributes: quality colours,
// frame and background pictures, coloured texts, colours parsed from their
// hexadecimal texts, property names and the attribute lines of the
// attribute and player-information pages.
class PackPredefine {
public:
    static constexpr const char* ItemClassName = "ConfItemClass";
    static constexpr int GeneralTexts = 0, PropertyTexts = 1, BagTexts = 2, OccupationTexts = 9;
    // Key of the general text an attribute without a value shows.
    static constexpr const char* EmptyValueKey = "Common_EmptyValue";

    static const ConfItemClass* GetConfItemClass();
    // The frame picture of quality `classType` (the second style when
    // `alternative`) and its background in `background`; for a quality the
    // table has no entry for, the empty text and `background` unchanged.
    static std::string GetClassNameByType(std::int32_t classType, std::string& background, bool alternative);
    // The colour tag of quality `itemClass` ("[rrggbb]"), empty for a quality
    // the table has no entry or no code for.
    static std::string GetClassColorCode(std::int32_t itemClass);
    // The text in the colour of the quality, closed by the end tag.
    static std::string GetStringWithColor(std::int32_t itemClass, std::string_view text);
    // The colour of "#rrggbb" (any leading mark, such as a tag's bracket);
    // a pair of digits that does not parse counts 0, a bare "rrggbb" is
    // read as it stands, anything shorter is white.
    static engine::Color ParseColorByColorHex(std::string_view code);
    static std::string GetEquipPropStrByType(std::int32_t propertyType);
    // Entry `index` of the star-sign list; null outside it.
    static const std::vector<std::string>* GetUserStarConstellation(std::int32_t index);

    // The attribute line of the player's own entity: `key` names the kind
    // and becomes the label, `value` the value. False, both unchanged, when
    // the key names no attribute kind.
    static bool GetAttributeStr(std::string& key, std::string& value, const PlayerEntity* entity);
    // The same for another player.
    static bool GetAttributeStr(std::string& key, std::string& value, const pb::PBMsgPlayerInfoRoleBase* roleInfo);

    static std::string AttributeKindName(ePackAttributeType kind);
};

}  // namespace zt
