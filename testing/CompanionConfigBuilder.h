#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <optional>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// A mount's sheet row; the client info is written unless `clientInfo` is false.
struct MountSheetSpec {
    std::int32_t id = 0;
    std::int32_t layerType = 1;
    std::string prefab;
    std::string mountBone, riderBone;
    std::int32_t rideType = 0, animationSpeedId = 0, attachFxId = 0, zoneEffectId = 0;
    std::vector<std::string> animations;
    bool clientInfo = true;
    bool controlInfo = false;
    std::string showName, headIcon;
    float speed = 0;
};

// One mount of the mount collection: its unlock cost and properties (type, value).
struct MountItemSpec {
    std::int32_t id = 0;
    std::int32_t unlockType = 1;
    std::string unlockItem;
    std::vector<std::pair<std::int32_t, std::int32_t>> properties;
};

struct AnimationSpeedSpec {
    std::int32_t id = 0;
    std::vector<std::pair<std::string, float>> speeds;
};

// An aptitude's random function of a rank: its segments (ratio, min, max);
// no function at all when `randFun` is false.
struct ZiZhiRandSpec {
    std::int32_t propType = 0;
    std::vector<std::array<std::int32_t, 3>> segments;
    bool randFun = true;
};

struct PetJieSpec {
    std::int32_t jieLv = 0;
    std::string name;
    std::int32_t jieClass = 2;
    std::string trainConsume;
    std::vector<ZiZhiRandSpec> ziZhiRand;
    std::string awardSkill;
    // Property type and value of each `property_up` entry.
    std::vector<std::pair<std::int32_t, std::int32_t>> propertyUp;
};

struct PetSpec {
    std::int32_t id = 0;
    std::vector<PetJieSpec> jie;
};

struct PetSkinSpec {
    std::int32_t id = 0;
    std::string name;
    std::int32_t skinClass = 0;
    std::string consume;
    std::vector<std::int32_t> initSkills;
    // Property type and bonus of each `property_up` entry.
    std::vector<std::pair<std::int32_t, std::int32_t>> propertyUp;
    std::int32_t suitId = 0;
    std::string des;
    // Skill type and skill id of further `init_skill` entries.
    std::vector<std::pair<std::int32_t, std::int32_t>> typedInitSkills;
};

struct PetSkinSuitSpec {
    std::int32_t id = 0;
    std::string name;
    std::vector<std::int32_t> skins;
    std::vector<std::pair<std::int32_t, std::int32_t>> propertyUp;
};

struct PetDuanDanSpec {
    std::int32_t type = 0, upRatio = 0;
    std::string consume;
    std::int32_t upLv = 0, downLv = 0;
};

struct PetDuanSpec {
    std::int32_t duanLv = 0;
    float coefficient = 0;
    std::vector<PetDuanDanSpec> dans;
};

struct PetDuanDanDescSpec {
    std::int32_t type = 0;
    std::string desc;
    bool useDownLv = false;
};

// The pet common settings.
struct PetCommonSpec {
    std::int32_t maxSwallowCount = 0;
    std::vector<std::string> swallowConsumes;
    std::vector<PetDuanDanDescSpec> duanDanDescs;
    std::vector<PetDuanSpec> duans;
    std::string renameConsume;
};

struct PetSkillSlotSpec {
    std::int32_t slotId = 0, slotType = 0, unlockJie = 0;
};

// One level-up entry of a pet skill's learning row: the book rates by book
// count ("30%,60%"), the fragments a forget at this level returns and the
// cost of reaching this level.
struct PetSkillLevelSpec {
    std::int32_t level = 0;
    std::string rateClient;
    std::int32_t bookFragmentNum = 0;
    std::string consume;
};

// A pet skill: its group (`skillId` + 100000) whose first stage's logic row
// has `passive`, level n worth n * `power`, its UI name; and, with an
// `itemId`, the book item teaching it, listed in the skill family. With an
// `itemType` the book's row also has its basics (type, `itemClass`) and its
// client part (`bookName`, icon "book_<itemId>"). Without `levels` the skill
// has levels 1 to 3; the learning row names `upgradeBook` and `bookFragment`.
struct PetSkillBookSpec {
    std::int32_t itemId = 0, skillId = 0, passive = 0, power = 0;
    std::string name;
    std::int32_t itemType = 0, itemClass = 0;
    std::string bookName;
    std::vector<PetSkillLevelSpec> levels;
    std::string upgradeBook, bookFragment;
};

// A module entry of a fashion piece: who wears which model, with which
// attached effect set and default colours.
struct FashionModuleSpec {
    std::int32_t occupation = 0, gender = 0, modelId = 0, attachFxId = 0;
    std::vector<std::int32_t> defaultColours;
};

struct FashionSpec {
    std::int32_t id = 0, pos = 0, quality = 0;
    std::string dropList, name, des;
    std::vector<FashionModuleSpec> modules;
    bool baseInfo = true;
    std::string consumeList;
    bool enableColour = false;
    std::string icon;
};

// A colour (id, r, g, b, a) of a colour group.
using FashionColorSpec = std::array<std::int32_t, 5>;

// The fashion system info object named in the client settings: random
// colours, special colours (id, cost), solution costs (index, cost) and
// wardrobe grades (level, cost) with each level's properties (type, value).
struct FashionSystemSpec {
    std::string name = "FashionSystem";
    std::string randomColorCost;
    std::vector<std::int32_t> randomColors;
    std::vector<std::pair<std::int32_t, std::string>> specialColors, slnCosts, grades;
    std::map<std::int32_t, std::vector<std::pair<std::int32_t, std::int32_t>>> gradeProperties;
};

// Writes the configuration of mounts, pets and fashion pieces into the
// configuration folder of the current data root and (re)initialises the
// configuration managers. Sheet rows of these features go to sheets named
// after their class; item and skill rows to the default sheet.
class CompanionConfigBuilder {
public:
    CompanionConfigBuilder& MountSheet(MountSheetSpec spec);
    CompanionConfigBuilder& MountItem(MountItemSpec spec);
    CompanionConfigBuilder& AnimationSpeed(AnimationSpeedSpec spec);
    // The mount section of the client settings.
    CompanionConfigBuilder& MountSetting(std::int32_t showFxId, std::int32_t hideFxId);
    CompanionConfigBuilder& Pet(PetSpec spec);
    CompanionConfigBuilder& PetSkin(PetSkinSpec spec);
    CompanionConfigBuilder& PetSkinSuit(PetSkinSuitSpec spec);
    CompanionConfigBuilder& PetCommon(PetCommonSpec spec);
    CompanionConfigBuilder& PetSkillSlots(std::vector<PetSkillSlotSpec> slots);
    // Books in the order of the skill family's book list.
    CompanionConfigBuilder& PetSkillBook(PetSkillBookSpec spec);
    // The skin and suit catalogues; without a call the ids of the rows added.
    CompanionConfigBuilder& SkinGroup(std::vector<std::int32_t> ids);
    CompanionConfigBuilder& SuitGroup(std::vector<std::int32_t> ids);
    // A bare item row of the default sheet (item type, and its UI name).
    CompanionConfigBuilder& Item(std::int32_t id, std::int32_t itemType, std::string uiName = {});
    CompanionConfigBuilder& Fashion(FashionSpec spec);
    CompanionConfigBuilder& ModelInfo(std::int32_t id, std::string mesh);
    CompanionConfigBuilder& ColorGroup(std::string name, std::vector<FashionColorSpec> colors);
    // The fashion catalogue of the colour object: (position, fashion ids) groups.
    CompanionConfigBuilder& FashionCatalogue(std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> groups);
    // The positions the fashion windows offer (client settings' fashion section).
    CompanionConfigBuilder& FashionPosList(std::vector<std::int32_t> positions);
    // Also names the object in the client settings' fashion section.
    CompanionConfigBuilder& FashionSystem(FashionSystemSpec spec);
    // A return-code row shown as a notice (event 107 with the text).
    CompanionConfigBuilder& NoticeCode(std::int32_t code, std::string text);
    // Any further row of a sheet (by class name) or object.
    CompanionConfigBuilder& Row(std::string sheet, std::int32_t id, std::string typeName, RowMessage row);
    CompanionConfigBuilder& Object(std::string name, std::string typeName, RowMessage row);

    static RowMessage MountSheetRow(const MountSheetSpec& spec);
    RowMessage MountConfigRow() const;
    // Further fields of the mount configuration (the equipment slots, grades,
    // rates and resonance tiers), written after the mounts.
    CompanionConfigBuilder& MountEquip(RowMessage fields) {
        mountEquip_ = std::move(fields);
        return *this;
    }
    // The client settings' sections written so far.
    RowMessage ClientSettingRow() const;
    void AddTo(ObjectContainerBuilder& objects, SheetContainerBuilder& sheets) const;
    void Install() const;

private:
    struct SheetRow {
        std::string sheet;
        std::int32_t id;
        std::string typeName;
        RowMessage row;
    };
    struct ObjectRow {
        std::string name, typeName;
        RowMessage row;
    };
    std::vector<MountSheetSpec> mountSheets_;
    std::vector<MountItemSpec> mountItems_;
    RowMessage mountEquip_;
    std::vector<AnimationSpeedSpec> speeds_;
    std::vector<std::pair<std::int32_t, std::int32_t>> mountSetting_;
    std::vector<std::pair<std::int32_t, std::string>> codes_;
    std::vector<PetSpec> pets_;
    std::vector<PetSkinSpec> skins_;
    std::vector<PetSkinSuitSpec> suits_;
    std::vector<PetCommonSpec> common_;
    std::vector<PetSkillSlotSpec> slots_;
    bool petSkill_ = false;
    std::vector<PetSkillBookSpec> books_;
    std::optional<std::vector<std::int32_t>> skinGroup_, suitGroup_;
    std::vector<std::tuple<std::int32_t, std::int32_t, std::string>> items_;
    std::vector<FashionSpec> fashions_;
    std::vector<std::pair<std::int32_t, std::string>> models_;
    std::vector<std::pair<std::string, std::vector<FashionColorSpec>>> colorGroups_;
    std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> fashionCatalogue_;
    std::vector<std::int32_t> fashionPosList_;
    std::vector<FashionSystemSpec> fashionSystem_;
    std::vector<SheetRow> rows_;
    std::vector<ObjectRow> objects_;
};

// The bone paths of a prefab's model, as the prefab's content would bring them.
void RegisterModelBones(const std::string& prefab, std::vector<std::string> paths);

}  // namespace zt::testing
