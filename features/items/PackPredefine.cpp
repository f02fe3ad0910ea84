/*
 * Turns numbers and keys from items and players into what the interface shows: picture names,
 * colour tags, colours and label-value pairs. Quality lookups index the ConfItemClass table, and
 * fixed texts come from StaticStringMgr by table number and key. For an attribute line,
 * GetAttributeStr finds the kind behind the key in a dictionary built once, then replaces key and
 * value in place. One overload reads the player's own entity, the other a role message about
 * another player. Input out of range gives an empty text, null or white instead of an error.
 */
#include "features/items/PackPredefine.h"

#include <array>
#include <unordered_map>

#include "config/ConfCharacterSheet.h"
#include "config/ConfItemDigit.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlConfigManager.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "features/pvp/CampMgr.h"
#include "features/social/MarryManager.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/enums/entity.pb.h"
#include "protocol/messages/player_view.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/PlayerInfoManager.h"

namespace zt {

namespace {
// The position in this array is the numeric value of ePackAttributeType, so both must keep the
// same order: entry 6 is Guild, and Guild is 6. The size must match the number of names too, since
// a spare slot would hold a null pointer that the dictionary turns into a string.
constexpr std::array<const char*, 11> AttributeNames = {
    "ePackAttributeType_Occupation", "ePackAttributeType_Element", "ePackAttributeType_Level",
    "ePackAttributeType_Experience", "ePackAttributeType_StarSign", "ePackAttributeType_Camp",
    "ePackAttributeType_Guild",      "ePackAttributeType_Title",   "ePackAttributeType_Partner",
    "ePackAttributeType_Reserved",   "ePackAttributeType_Power"};

// Attribute kind name → the static-text key of that kind's own value.
const std::unordered_map<std::string, std::pair<ePackAttributeType, std::string>>& attributeKeyDict() {
    // Built by the lambda on the first call and kept until the program ends, so references into an
    // entry stay valid while callers overwrite their key.
    static const auto dict = [] {
        std::unordered_map<std::string, std::pair<ePackAttributeType, std::string>> built;
        // The value key is the name plus a suffix: "ePackAttributeType_Level" is stored with kind
        // 2 and "ePackAttributeType_Level_Value".
        for (std::size_t i = 0; i < AttributeNames.size(); ++i)
            built.emplace(AttributeNames[i],
                          std::pair{static_cast<ePackAttributeType>(i), std::string(AttributeNames[i]) + "_Value"});
        return built;
    }();
    return dict;
}

std::string Text(int table, std::string_view key) {
    return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(table, key);
}

std::string OccupationName(int occupation) {
    // An undeclared number ends here, before its empty enum name could be used as a text key.
    if (!pb::PBOccupationType_IsValid(occupation)) return {};
    // The declared name of the enum value is the text key, so renaming a value in the protocol
    // also needs the text table changed.
    return Text(PackPredefine::OccupationTexts, pb::PBOccupationType_Name(static_cast<pb::PBOccupationType>(occupation)));
}

// Reads the digits from the left: "7f" gives 7, then 7 * 16 + 15 = 127. One character that is no
// hex digit makes the whole pair 0, wherever it stands.
int HexPair(std::string_view pair) {
    int value = 0;
    for (char c : pair) {
        int digit = 0;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return 0;
        value = value * 16 + digit;
    }
    return value;
}
}  // namespace

// The enum's numbers have gaps, so the names are chosen by a switch and not by an array index. A
// number without a member falls through to the empty text.
std::string ePackStaticKeyName(ePackStaticKey key) {
    switch (key) {
        case ePackStaticKey::SellPrice: return "ePackStaticKey_SellPrice";
        case ePackStaticKey::SellResult: return "ePackStaticKey_SellResult";
        case ePackStaticKey::UseCount: return "ePackStaticKey_UseCount";
        case ePackStaticKey::UsePrice: return "ePackStaticKey_UsePrice";
        case ePackStaticKey::Bound: return "ePackStaticKey_Bound";
        case ePackStaticKey::NotBound: return "ePackStaticKey_NotBound";
        case ePackStaticKey::FightAbility: return "ePackStaticKey_FightAbility";
        case ePackStaticKey::SellConfirm: return "ePackStaticKey_SellConfirm";
        case ePackStaticKey::UseLevel: return "ePackStaticKey_UseLevel";
        case ePackStaticKey::SellNothing: return "ePackStaticKey_SellNothing";
        case ePackStaticKey::FirstPropertyLine: return "ePackStaticKey_FirstPropertyLine";
        case ePackStaticKey::PropertyLine: return "ePackStaticKey_PropertyLine";
        case ePackStaticKey::FirstRangeLine: return "ePackStaticKey_FirstRangeLine";
        case ePackStaticKey::RangeLine: return "ePackStaticKey_RangeLine";
        case ePackStaticKey::RangeFloorMark: return "ePackStaticKey_RangeFloorMark";
        case ePackStaticKey::AllOccupations: return "ePackStaticKey_AllOccupations";
        case ePackStaticKey::FullStar: return "ePackStaticKey_FullStar";
        case ePackStaticKey::HalfStar: return "ePackStaticKey_HalfStar";
    }
    return {};
}

std::string PackPredefine::AttributeKindName(ePackAttributeType kind) {
    // A negative kind becomes a huge unsigned number, so the single comparison below covers both
    // ends of the range.
    const auto index = static_cast<std::size_t>(kind);
    return index < AttributeNames.size() ? AttributeNames[index] : std::string();
}

const ConfItemClass* PackPredefine::GetConfItemClass() {
    return XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfItemClass>(ItemClassName, "PackPredefine");
}

std::string PackPredefine::GetClassNameByType(std::int32_t classType, std::string& background, bool alternative) {
    const ConfItemClass* table = GetConfItemClass();
    // The quality is used directly as an index, so the order of the table's entries matters. With
    // five entries, 4 is the last valid quality and 5 gives the empty text.
    if (!table || classType < 0 || static_cast<std::size_t>(classType) >= table->item_class_infos().size()) return {};
    const ConfItemClassInfo& info = table->item_class_infos()[static_cast<std::size_t>(classType)];
    background = alternative ? info.icon_bg1() : info.icon_bg();
    return alternative ? info.icon_frame1() : info.icon_frame();
}

std::string PackPredefine::GetClassColorCode(std::int32_t itemClass) {
    const ConfItemClass* table = GetConfItemClass();
    if (!table || itemClass < 0 || static_cast<std::size_t>(itemClass) >= table->item_class_infos().size()) return {};
    const std::string& code = table->item_class_infos()[static_cast<std::size_t>(itemClass)].color_code();
    // Without a code there is no tag at all, rather than a bare "[]".
    return code.empty() ? std::string() : "[" + code + "]";
}

std::string PackPredefine::GetStringWithColor(std::int32_t itemClass, std::string_view text) {
    // With code "ff8800", "Sword" becomes "[ff8800]Sword[-]". Without one the end tag is still
    // added, giving "Sword[-]".
    return GetClassColorCode(itemClass) + std::string(text) + "[-]";
}

engine::Color PackPredefine::ParseColorByColorHex(std::string_view code) {
    const engine::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    // The added mark makes seven characters, so the method calls itself only once.
    if (code.size() == 6) return ParseColorByColorHex(std::string("#").append(code));
    if (code.size() < 7) return white;
    // The first character is skipped unread, and so is anything after the seventh, which lets a
    // whole tag such as "[ff8000]" be passed. That one gives red 255 / 255 = 1, green 128 / 255,
    // about 0.5, and blue 0.
    auto channel = [&](std::size_t at) { return static_cast<float>(HexPair(code.substr(at, 2))) / 255.0f; };
    return engine::Color(channel(1), channel(3), channel(5), 1.0f);
}

std::string PackPredefine::GetEquipPropStrByType(std::int32_t propertyType) {
    if (!pb::EPropertyType_IsValid(propertyType)) return {};
    return Text(PropertyTexts, pb::EPropertyType_Name(static_cast<pb::EPropertyType>(propertyType)));
}

const std::vector<std::string>* PackPredefine::GetUserStarConstellation(std::int32_t index) {
    const auto& signs = XingzuoModel::get_listShuxing();
    // The index counts from 0 while a role message counts signs from 1, so the caller subtracts
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= signs.size()) return nullptr;
    return &signs[static_cast<std::size_t>(index)];
}

namespace {
// The element line of an occupation: its player template's element, or the
// line as it came without a template.
bool ElementLine(int occupation, const std::string& label, std::string& key, std::string& value) {
    const ConfPlayerTemplete* templete =
        PlayerInfoManager::GetInstance()->GetConfPlayerInfo(static_cast<std::uint8_t>(occupation));
    if (!templete || !templete->clientinfo()) return true;
    key = label;
    value = templete->clientinfo()->element();
    return true;
}
}  // namespace

// True means that the key was recognised, not that a value was found. Without an entity, the
// occupation and element lines return true with both texts as they came.
bool PackPredefine::GetAttributeStr(std::string& key, std::string& value, const PlayerEntity* entity) {
    const auto found = attributeKeyDict().find(key);
    if (found == attributeKeyDict().end()) return false;
    const auto& [kind, valueKey] = found->second;
    // Read before the switch because key is both the lookup key and the output that the label
    // replaces.
    const std::string label = Text(BagTexts, key);
    switch (kind) {
        case ePackAttributeType::Occupation:
            if (!entity) return true;
            value = OccupationName(entity->get_Occupation());
            key = label;
            return true;
        case ePackAttributeType::Element:
            if (!entity) return true;
            return ElementLine(entity->get_Occupation(), label, key, value);
        case ePackAttributeType::Power: {
            key = label;
            const pb::PBPlayerMainData* data = entity ? entity->get_PlayerData() : nullptr;
            // The label is set even when there is no player data; the value then stays as the
            // caller passed it.
            if (data) value = std::to_string(data->user_cp());
            return true;
        }
        // The remaining kinds take their value from the text table instead of the entity: the
        // guild line shows the text stored under "ePackAttributeType_Guild_Value".
        default:
            value = Text(BagTexts, valueKey);
            key = label;
            return true;
    }
}

bool PackPredefine::GetAttributeStr(std::string& key, std::string& value, const pb::PBMsgPlayerInfoRoleBase* roleInfo) {
    const auto found = attributeKeyDict().find(key);
    if (found == attributeKeyDict().end()) return false;
    const ePackAttributeType kind = found->second.first;
    const std::string label = Text(BagTexts, key);
    // Null both for a missing message and for one without main data, so the branches need only
    // this one test.
    const pb::PBPlayerMainData* main = roleInfo && roleInfo->has_main_data() ? &roleInfo->main_data() : nullptr;
    switch (kind) {
        case ePackAttributeType::Occupation:
            if (!main) return true;
            key = label;
            value = OccupationName(main->occupation());
            return true;
        case ePackAttributeType::Element:
            if (!main) return true;
            return ElementLine(main->occupation(), label, key, value);
        case ePackAttributeType::StarSign:
            key = label;
            // Cleared first so that a missing or unknown sign shows nothing instead of an old
            // value. Sign 5 reads entry 4 and shows its first text. This branch returns, so the
            // empty-value text is not used.
            value.clear();
            // The server's sign may be any int: checked before it is made an index.
            if (main && main->star_sign() >= 1)
                if (const auto* sign = GetUserStarConstellation(main->star_sign() - 1); sign && !sign->empty())
                    value = sign->front();
            return true;
        case ePackAttributeType::Camp:
            key = label;
            if (main) value = CampMgr::GetCampNameByID(main->camp_id());
            break;
        case ePackAttributeType::Guild:
            key = label;
            if (main) value = main->guild_name();
            break;
        case ePackAttributeType::Title:
            key = label;
            // The title id lies in the role message itself; main being set proves that roleInfo is
            // not null.
            if (main)
                if (const ConfChildTitleNode* node =
                        Singleton<TitleManager>::GetInstance()->GetConfChildTitleNode(roleInfo->title_id()))
                    value = node->name();
            break;
        case ePackAttributeType::Partner:
            key = label;
            // Main is passed on even when null, and the result is shown as it comes, since this
            // branch skips the fallback at the end.
            value = MarryManager::GetMarryPartnerName(main);
            return true;
        case ePackAttributeType::Reserved:
            key = label;
            value = Text(GeneralTexts, EmptyValueKey);
            return true;
        case ePackAttributeType::Power:
            key = label;
            if (main) value = std::to_string(main->user_cp());
            return true;
        // Level and Experience end here: the key is recognised, but key and value stay unchanged.
        default:
            return true;
    }
    // Only the kinds that leave the switch by break get here: camp, guild and title. A player with
    // an empty guild name therefore shows the general empty-value text.
    if (value.empty()) value = Text(GeneralTexts, EmptyValueKey);
    return true;
}

}  // namespace zt
