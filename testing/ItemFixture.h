#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "protocol/messages/item.pb.h"
#include "protocol/records/bag.pb.h"

namespace zt::testing {

// One row of the item sheet; a ConfEquip row when `equipType` or
// `equipSlot` is set, a ConfItemGem row when `gem` is.
struct ItemRowSpec {
    std::int32_t id = 0;
    std::int32_t family = 0;
    std::int32_t type = 0;
    std::int32_t itemClass = 0;
    std::int32_t level = 0;
    std::int32_t weight = 0;
    bool saleable = false;
    bool valuable = false;
    std::int32_t price = 0;
    std::int32_t cdId = 0;
    std::int32_t cdValue = 0;
    std::string occupations{};
    bool shortcut = false;
    std::string name{};
    std::string icon{};
    std::string iconAtlas{};
    std::int32_t clientType = 0;
    // The item_function part is written when any of these is set.
    std::optional<std::int32_t> showAwardTips{};
    std::int32_t useSound = 0;
    float usingTime = 0;
    std::string useConsume{};
    std::int32_t taskId = 0;
    bool function = false;
    std::optional<std::int32_t> equipType{};
    std::optional<std::int32_t> equipSlot{};
    bool canStamp = false;
    bool gem = false;
    std::int32_t gemType = 0;
    std::int32_t gemLevel = 0;
    std::vector<std::pair<std::int32_t, std::int32_t>> gemProperties{};  // (property type, value)
    // Equipment stages 0, 1, ... with their refine libraries (upper stage:
    // the last one).
    std::vector<std::int32_t> stageRefineLibraries{};
    // A treasure map's dig place (x, z) and the scene it lies in.
    std::optional<std::pair<float, float>> digPlace{};
    std::int32_t digScene = 0;
    // The key of the item's tips buttons.
    std::string tipsButton{};
    // What the item shows when it drops to the ground and is picked up.
    std::string dropMesh{};
    std::string dropFx{};
    std::string dropAudio{};
    std::int32_t pickSound = 0;
};

struct ItemGroupSpec {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::int32_t itemClass = 0;
    std::int32_t level = 0;
    std::int32_t slot = 11;
};

struct ExchangeSpec {
    std::int32_t baseId = 0;
    std::int32_t exchangeId = 0;
    float rate = 0;
    std::string staticStr{};
};

// Writes the item sheet, the item groups and the client settings' award and
// currency sections into the configuration folder of the current data root
// and (re)initialises the configuration managers.
class ItemFixtureBuilder {
public:
    ItemFixtureBuilder& Item(ItemRowSpec row);
    ItemFixtureBuilder& Group(ItemGroupSpec group);
    ItemFixtureBuilder& SilverExchange(ExchangeSpec spec);
    ItemFixtureBuilder& YuanBaoExchange(ExchangeSpec spec);
    // Award-setting template ids: silver, bound silver, yuanbao, bound yuanbao.
    ItemFixtureBuilder& AwardIds(std::int32_t silver, std::int32_t silverBind, std::int32_t yuanbao,
                                 std::int32_t yuanbaoBind);
    // A row of the return-code table shown as a notice (event 107), raising
    // the client events `events` names ("id:parameter:...") when presented.
    ItemFixtureBuilder& MsgCode(std::int32_t code, std::string content, std::string events = {});
    // A row of another record class in the default id sheet (task rows,
    // chapters), or in the id sheet named `sheet` (character rows).
    ItemFixtureBuilder& SheetRow(std::int32_t id, std::string typeName, std::string message, std::string sheet = {});
    // Any further configuration object, written beside the item objects.
    ItemFixtureBuilder& Object(std::string name, std::string typeName, std::string message);
    void Install() const;

private:
    std::vector<std::tuple<std::int32_t, std::string, std::string>> codes_;
    std::vector<std::array<std::string, 3>> objects_;
    std::vector<ItemRowSpec> rows_;
    std::vector<std::tuple<std::int32_t, std::string, std::string, std::string>> sheetRows_;
    std::vector<ItemGroupSpec> groups_;
    std::optional<ExchangeSpec> silver_, yuanbao_;
    std::optional<std::vector<std::int32_t>> awardIds_;
};

// Bag records, as the server sends them.
struct GridSpec {
    std::int32_t pos = 0;
    std::int32_t tpl = 0;
    std::int32_t num = 1;
    bool bind = false;
    std::int32_t gainTime = 0;
    bool equip = false;
    std::int32_t stage = 0;
};
pb::PBPropsGrid MakeGrid(const GridSpec& spec);
// A grid that names a position without an item.
pb::PBPropsGrid EmptyGrid(std::int32_t pos);
pb::PBItemPack MakePack(std::int32_t type, std::int32_t capacity, const std::vector<GridSpec>& grids);
pb::PBItemUpdate MakeUpdate(std::int32_t packType, std::int32_t notifyType, const pb::PBPropsGrid& grid,
                            bool isNew = false);

// Serialized answers of the bag messages, for FakeGameServer scripts.
std::string PackInitBody(const std::vector<pb::PBItemPack>& packs);
std::string PackUpdateBody(const std::vector<pb::PBItemUpdate>& updates, std::int32_t reason,
                           std::int32_t reasonParam = 0);
std::string ItemUseAnswerBody(std::int32_t retCode, std::int32_t packType, std::int32_t pos);
std::string ItemSellAnswerBody(std::int32_t retCode, std::int32_t price);
std::string HandInAnswerBody(std::int32_t ret);

}  // namespace zt::testing
