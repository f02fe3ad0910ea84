/*
 * Checks what an item slot shows for each kind of content: templates, costs, shop goods, bag
 * cells, fashion, mount equipment and skills. The helpers in PackItemHelpFunction turn the content
 * into numbered slot members, each with a visible flag, a value and a grey flag, and the tests
 * read those members back. Slots are real prefab instances, while the sheets, texts and player
 * they depend on are written by the fixture. The remaining tests cover the rules behind the marks:
 * occupation masks, colours, and the attribute lines of the own player and of others.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "combat/skills/SkillData.h"
#include "combat/ui/UISkillTipsItem.h"
#include "config/records/fashion.pb.h"
#include "config/records/jian_hun_config.pb.h"
#include "config/records/player_templete_list.pb.h"
#include "features/pets/MountEquipInfo.h"
#include "config/records/title.pb.h"
#include "features/equip/EntityEquipManager.h"
#include "features/equip/FurnaceMgr.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/TitleManager.h"
#include "features/growth/starsign/XingzuoModel.h"
#include "features/items/ConsumeManager.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "platform/widgets/UICamera.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "protocol/messages/player_view.pb.h"
#include "protocol/records/equipment.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/ItemWindowFixture.h"
#include "testing/LogRecorder.h"
#include "platform/engine/Collider.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"

namespace zt {
namespace {

using namespace bagtest;
using testing::ItemWindowFixture;

// The three masks cover a short text, one of 33 digits that no longer fits 32 bits, and one with a
// digit that is not binary.
constexpr int Staff = 1003, Pearl = 4002, Mask110 = 5001, MaskLong = 5002, MaskNotBinary = 5003;

// A member as the slot shows it: visible, value, grey.
struct Shown {
    bool visible = false;
    std::string value;
    bool gray = false;
    // A hidden member's old picture or text does not matter.
    bool operator==(const Shown& o) const {
        // Two hidden members are equal whatever they hold, so an expected {} matches any hidden
        // member and {false, "green"} means the same as {}. Value and grey count only while both
        // are visible.
        return visible == o.visible && (!visible || (value == o.value && gray == o.gray));
    }
};
// Lets a failed comparison print the member in words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Shown& s) {
    return out << (s.visible ? "shown" : "hidden") << " \"" << s.value << "\"" << (s.gray ? " grey" : "");
}

// Slots instantiated from the shared slot prefab, the item sheet and the
// item classes, the slot texts and a player of occupation 1 at level 20.
class ItemSlotTest : public testing::DataRootTest {
protected:
    // Everything is collected in the builder and becomes usable with Install, so rows have to be
    // added before that call. The texts go straight into their manager, and the player comes last.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        auto items = StandardItems();
        // The level of 30 lies above the fixture player's 20 and the mask 0110 allows occupations
        // 1 and 2. The staff can thus be refused for its level alone, or for its occupation alone
        // once a test swaps the player.
        items.Item({.id = Staff, .family = 1, .type = 100, .itemClass = 4, .level = 30, .occupations = "0110",
                    .equipType = 1, .equipSlot = 1})
            .Item({.id = Pearl, .family = 4, .type = 401, .gem = true})
            .Item({.id = Mask110, .family = 1, .type = 100, .occupations = "110", .equipType = 1, .equipSlot = 1})
            .Item({.id = MaskLong, .family = 1, .type = 100, .occupations = "1" + std::string(32, '0')})
            .Item({.id = MaskNotBinary, .family = 1, .type = 100, .occupations = "1012"});
        // Adds the quality classes that supply the frame and background names, such as frame3 and
        // bg3, expected throughout the tests.
        ItemWindowFixture::ItemClasses(items);
        // The element of occupation 1's template, and title 7 whose node 71 is "Hero".
        cfg::ConfPlayerTempleteList templates;
        cfg::ConfPlayerTemplete* warrior = templates.add_player_info();
        warrior->set_occupation(1);
        warrior->mutable_clientinfo()->set__element("Fire");
        templates.add_player_info()->set_occupation(2);  // no client part
        // Every character is born in the dress 3003.
        cfg::ConfInherentFashion* born = templates.mutable_born_fashions()->add_fashion();
        born->set_pos(3);
        born->set_id(3003);
        // The list's name is written as field 1 in front of the serialized list. Protobuf messages
        // can be joined byte by byte and parse as one, so the name and the rows end up in the same
        // record.
        items.Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList",
                     testing::RowMessage().String(1, PlayerInfoManager::TempleteListName).bytes() +
                         templates.SerializeAsString());
        cfg::ConfTitle title;
        cfg::ConfChildTitleNode* node = title.mutable_title_item()->add_title_node();
        node->set_title_node_id(71);
        node->set_name("Hero");
        // The row id is put in front as field 1 in the same way. The title is row 7 and its node
        // is 71; the attribute test needs both numbers.
        items.SheetRow(7, "ConfTitle", testing::RowMessage().Int32(1, 7).bytes() + title.SerializeAsString(),
                       TitleInfo::SheetName);
        // Fashion 3001 a dress of quality 3 with its icon; 3002 a hat of a
        // quality beyond the item classes and without an icon; 3003 the born
        // dress of quality 2 with its icon.
        const auto fashion = [&](int id, int pos, int colour, const std::string& icon) {
            // Builds one fashion row. An empty icon leaves the client part out entirely, which is
            // the case that falls back to the position's icon.
            cfg::ConfFashion row;
            row.mutable_fashion_base_info()->set_fashion_pos(pos);
            row.mutable_fashion_base_info()->set_fashion_color(colour);
            if (!icon.empty()) row.mutable_fashion_client_info()->set_fashion_icon(icon);
            items.SheetRow(id, "ConfFashion", testing::RowMessage().Int32(1, id).bytes() + row.SerializeAsString(),
                           "ConfFashion");
        };
        fashion(3001, 3, 3, "silk_icon");
        fashion(3002, 2, 99, "");
        fashion(3003, 3, 2, "plain_icon");
        items.Install();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        // Each format has its own look ("x2", "5", "1/3"), so a wrong format shows up in the
        // expected text. The shop format takes a colour tag first, then the held and the needed
        // count.
        texts->AddStaticString(0, PackItemHelpFunction::CountFormatKey, "x{0}");
        texts->AddStaticString(0, PackItemHelpFunction::BagCountFormatKey, "{0}");
        texts->AddStaticString(0, PackItemHelpFunction::StrengthenFormatKey, "+{0}");
        texts->AddStaticString(0, PackItemHelpFunction::OwnedNeededFormatKey, "{0}/{1}");
        texts->AddStaticString(0, PackItemHelpFunction::ShopFormatKey, "{0}{1}/{2}");
        Player(1, 20);
    }

    // Replaces all entities with one player. The combat power of 4321 is there for the Power line
    // of the attribute test.
    static void Player(int occupation, int level) {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(occupation));
        record.mutable_player_main_data()->set_role_level(level);
        record.mutable_player_main_data()->set_user_cp(4321);
        auto* entities = Singleton<EntityManager>::GetInstance();
        entities->RemoveAllEntity();
        entities->AddEntity(0, 0, record);
    }

    // Each call builds a new prefab and instance, so no slot carries over what another one showed.
    // The button is optional, since only the callback test clicks it.
    UIItemNormalScr* Slot(bool needButton = false) {
        testing::PrefabBuilder prefab("Slot");
        ItemWindowFixture::ItemSlot(prefab.root(), needButton, true);
        return engine::Instantiate(prefab.Make())->GetComponent<UIItemNormalScr>();
    }

    // The main bag with these grids, as the bag's first message brings it.
    static void Bag(const std::vector<testing::GridSpec>& grids) {
        // Feeds the message straight to the manager without a connection. It still goes through
        // serialization and parsing, so the grids arrive in the form a received message has.
        auto message = std::make_shared<pb::PBMsgS2CItemPackInit>();
        message->ParseFromString(testing::PackInitBody({testing::MakePack(1, 60, grids)}));
        Singleton<PackDataManager>::GetInstance()->OnItemPackInit(message);
        Singleton<PackDataManager>::GetInstance()->set_CurPackType(pb::E_PACK_MAIN);
    }
    // A piece with this combat power for occupation 1.
    static PackItemPtr Piece(int tpl, int pos, int power, bool bind = true) {
        // The piece stands alone and is not added to the bag, so its combat power can be chosen
        // freely. The power is the first entry of the list, the one read for occupation 1.
        pb::PBPropsGrid grid = testing::MakeGrid({.pos = pos, .tpl = tpl, .bind = bind, .equip = true});
        grid.mutable_props()->mutable_item_extend()->mutable_equip()->add_rebuild_power(power);
        auto item = std::make_shared<PackItem>(std::make_shared<pb::PBItem>(grid.props()), pb::E_PACK_MAIN, pos);
        return item;
    }
    // Always wears a sword, whichever slot is named, with its power in the same first entry that
    // Piece uses. That makes the worn and the bag piece comparable.
    static void Wear(int slotId, int power) {
        auto storage = std::make_shared<pb::PBEquipStorage>();
        pb::PBEquipSlot* slot = storage->add_equip_list();
        slot->set_slot_id(slotId);
        *slot->mutable_equip() = testing::MakeGrid({.tpl = Sword, .equip = true}).props();
        slot->mutable_equip()->mutable_item_extend()->mutable_equip()->add_rebuild_power(power);
        Singleton<EntityEquipManager>::GetInstance()->InitItemEquipInfo(storage);
    }

    static Shown Of(const UIItemNormalScr* slot, int member) {
        return {slot->MemberVisible(member), slot->MemberValue(member), slot->MemberGray(member)};
    }
};

TEST_F(ItemSlotTest, MembersShowTheirValueOnlyWhenGivenOneAndTheFirstCallbackStays) {
    UIItemNormalScr* slot = Slot(true);
    // Member 7 carries the count text throughout these tests. The second call passes an empty
    // value and only switches the visibility off.
    slot->SetScrMemberInfo(7, true, "x3", true);
    EXPECT_EQ(Of(slot, 7), (Shown{true, "x3", true}));
    slot->SetScrMemberInfo(7, false, "", false);
    EXPECT_EQ(Of(slot, 7), (Shown{false, "x3", true})) << "an empty value only hides";
    slot->SetScrMemberInfo(1, true, "icon", false);
    slot->SetScrMemberInfo(99, true, "nothing", false);  // no such member: silent
    EXPECT_EQ(Of(slot, 1), (Shown{true, "icon", false}));
    // Reset hides the members and sets the id to -1, so the slot needs a new id before its clicks
    // mean anything.
    slot->Reset();
    EXPECT_FALSE(slot->MemberVisible(1));
    EXPECT_EQ(slot->ID(), -1);

    std::vector<std::string> clicks;
    slot->SetID(5, 0);
    slot->SetScrButtonCallBack([&](int id) { clicks.push_back("first " + std::to_string(id)); });
    // While a callback is set, a further one is ignored and not added: one click yields just
    // "first 5". Replacing a handler takes DelScrButtonCallBack first.
    slot->SetScrButtonCallBack([&](int id) { clicks.push_back("second " + std::to_string(id)); });
    UICamera::Notify(slot->m_button->gameObject(), "OnClick");
    EXPECT_EQ(clicks, (std::vector<std::string>{"first 5"}));
    slot->DelScrButtonCallBack();
    UICamera::Notify(slot->m_button->gameObject(), "OnClick");
    EXPECT_EQ(clicks.size(), 1u) << "the click stays routed to the emptied callback";

    float width = 0, height = 0;
    slot->GetWidthAndHeight(width, height);
    EXPECT_FLOAT_EQ(width, 60.0f);
    EXPECT_FLOAT_EQ(height, 60.0f);
}

TEST_F(ItemSlotTest, TemplatesAndCostsFillTheNormalMembers) {
    UIItemNormalScr* slot = Slot();
    // The count is 1 and the id 3. The last two flags steer member 10 and the frame variant: the
    // first call shows member 10 with frame3, the second hides it and uses frame3b.
    PackItemHelpFunction::FreshUIPackNormalItem(slot, Elixir, 1, 3, false, true, false);
    EXPECT_EQ(slot->ID(), 3);
    EXPECT_EQ(slot->TplID(), Elixir);
    EXPECT_EQ(Of(slot, 2), (Shown{true, "frame3"}));
    EXPECT_EQ(Of(slot, 0), (Shown{true, "bg3"}));
    EXPECT_FALSE(slot->MemberVisible(7)) << "a single item has no count";
    EXPECT_TRUE(slot->MemberVisible(10));
    PackItemHelpFunction::FreshUIPackNormalItem(slot, Elixir, 2, 3, false, false, true);
    EXPECT_EQ(Of(slot, 7), (Shown{true, "x2"}));
    EXPECT_EQ(Of(slot, 2), (Shown{true, "frame3b"}));
    EXPECT_FALSE(slot->MemberVisible(10));

    // One potion is held where three are needed: the call returns false and shows 1/3, but overlay
    // 20 stays off. The overlay appears only when none at all is held, as with the Elixir.
    Bag({{.pos = 1, .tpl = Potion, .num = 1}});
    EXPECT_FALSE(PackItemHelpFunction::FreshCostItemIcon(slot, Potion, 3));
    EXPECT_EQ(Of(slot, 7), (Shown{true, "1/3"}));
    EXPECT_FALSE(slot->MemberVisible(20));
    EXPECT_FALSE(PackItemHelpFunction::FreshCostItemIcon(slot, Elixir, 3));
    EXPECT_TRUE(slot->MemberVisible(20)) << "none held";
    // A null slot returns true before any count is looked at, although no Elixir is held. The
    // result says whether the cost is covered only when a slot is given.
    EXPECT_TRUE(PackItemHelpFunction::FreshCostItemIcon(nullptr, Elixir, 3));

    pb::PBPropsInfo good;
    good.set_tpl_id(Potion);
    good.set_item_num(10);
    PackItemHelpFunction::FreshShopGoodIcon(slot, &good);
    // One held of ten needed turns the text red: the tag [ff0000] fills {0}, followed by 1 and 10.
    EXPECT_EQ(Of(slot, 19), (Shown{true, "[ff0000]1/10"}));
    good.set_tpl_id(Staff);
    good.set_item_num(1);
    // Level 40 clears the staff's 30, so only the occupation stands in the way: bit 3 of 0110 is
    // 0.
    Player(3, 40);
    PackItemHelpFunction::FreshShopGoodIcon(slot, &good);
    EXPECT_TRUE(slot->MemberVisible(20)) << "equipment the player cannot wear";

    // An unknown template gives two different fallbacks, 10000 for the type and 0 for the family,
    // so callers can't test both for the same value.
    EXPECT_EQ(PackItemHelpFunction::GetItemTypeByTplId(9999), 10000);
    EXPECT_EQ(PackItemHelpFunction::GetItemFamilyTypeByTplId(9999), 0);
}

// One bag cell per row: the members the bag layout shows for it.
struct CellRow {
    const char* name;
    testing::GridSpec grid;
    int wornPower;  // -1: nothing worn in slot 1
    int bagPower;
    // Members 17, 19, 20 and 22 in this order. Left as {}, a member is expected to be hidden.
    Shown unbound, corner, overlay, arrow;
};

// Inherits the sheets, texts and player of ItemSlotTest and runs the test body below once per row.
class BagCellTest : public ItemSlotTest, public ::testing::WithParamInterface<CellRow> {};

TEST_P(BagCellTest, ShowsTheMarksOfItsItem) {
    const CellRow& row = GetParam();
    // The worn piece has to be in place before the slot is filled, because the arrow is decided
    // while filling.
    if (row.wornPower >= 0) Wear(1, row.wornPower);
    PackItemPtr item;
    // Equipment is built by Piece so that it can carry the row's power. Other items go through the
    // bag message and are looked up at their position, as only stack and binding matter for them.
    if (row.grid.equip) {
        item = Piece(row.grid.tpl, row.grid.pos, row.bagPower, row.grid.bind);
    } else {
        Bag({row.grid});
        item = Singleton<PackDataManager>::GetInstance()->GetPackItem(1, row.grid.pos);
    }
    UIItemNormalScr* slot = Slot();
    PackItemHelpFunction::FreshPackageItemIcon(slot, item, row.grid.pos);
    EXPECT_EQ(slot->ID(), row.grid.pos);
    // The base frame, member 24, is there in every row and in the empty cell as well.
    EXPECT_TRUE(slot->MemberVisible(24));
    EXPECT_EQ(Of(slot, 17), row.unbound) << "unbound icon";
    EXPECT_EQ(Of(slot, 19), row.corner) << "corner text";
    EXPECT_EQ(Of(slot, 20), row.overlay) << "overlay";
    EXPECT_EQ(Of(slot, 22), row.arrow) << "arrow";
}

// The arrow needs three things at once: more power than the worn piece, a fitting occupation and a
// sufficient level. 900 against an empty place passes, 900 against 950 fails on power, and the
// staff with 900 against 100 fails only because its level 30 is above the player's 20. Tests are
// named by row index, since GoogleTest allows no spaces in such names.
INSTANTIATE_TEST_SUITE_P(
    Cells, BagCellTest,
    ::testing::Values(
        CellRow{"an unbound potion stack shows the unbound icon and its count", {.pos = 1, .tpl = Potion, .num = 5}, -1,
                0, {true, "unbind"}, {true, "5"}, {}, {}},
        CellRow{"a bound single potion shows neither", {.pos = 1, .tpl = Potion, .bind = true}, -1, 0, {}, {}, {}, {}},
        CellRow{"a stronger wearable weapon for an empty place shows the green arrow",
                {.pos = 2, .tpl = Sword, .bind = true, .equip = true}, -1, 900, {}, {}, {}, {true, "green"}},
        CellRow{"a weaker weapon than the worn one shows no arrow",
                {.pos = 2, .tpl = Sword, .bind = true, .equip = true}, 950, 900, {}, {}, {}, {false, "green"}},
        CellRow{"a stronger weapon above the player's level shows no arrow",
                {.pos = 2, .tpl = Staff, .bind = true, .equip = true}, 100, 900, {}, {}, {}, {false, "green"}},
        CellRow{"a weapon the occupation cannot wear shows the overlay and no arrow",
                {.pos = 2, .tpl = Helmet, .bind = true, .equip = true}, -1, 900, {}, {}, {true, ""}, {false, "green"}}),
    [](const auto& info) { return "Row" + std::to_string(info.index); });

TEST_F(ItemSlotTest, ACostEntryFillsTheSlotWithItsItemAndNeededCount) {
    UIItemNormalScr* slot = Slot();
    Bag({{.pos = 1, .tpl = Potion, .num = 1}});
    // The entry names the potion and a count of 3 while the bag holds one, so the slot reads "1/3"
    // and the overlay stays off, just as with a direct call for the cost.
    const ConsumeInfo entry{.itemId = Potion, .tag = std::nullopt, .count = 3};
    ConsumeManager::FlushItemConsumeInfo(slot, &entry);
    EXPECT_EQ(slot->TplID(), Potion);
    EXPECT_EQ(Of(slot, 7), (Shown{true, "1/3"}));
    EXPECT_FALSE(slot->MemberVisible(20));

    // Without an entry (or a slot) the slot keeps what it showed.
    ConsumeManager::FlushItemConsumeInfo(slot, nullptr);
    ConsumeManager::FlushItemConsumeInfo(nullptr, &entry);
    EXPECT_EQ(slot->TplID(), Potion);
    EXPECT_EQ(Of(slot, 7), (Shown{true, "1/3"}));
}

TEST_F(ItemSlotTest, AnEmptyCellShowsOnlyItsBaseFrame) {
    UIItemNormalScr* slot = Slot();
    // The slot is filled with a sword first, so members left over from it would be noticed when
    // the empty cell replaces it.
    PackItemHelpFunction::FreshPackageItemIcon(slot, Piece(Sword, 2, 10), 2);
    PackItemHelpFunction::FreshPackageItemIcon(slot, nullptr, -1);
    EXPECT_EQ(slot->TplID(), 0);
    EXPECT_TRUE(slot->MemberVisible(24));
    for (int member : {17, 18, 19, 20, 21, 22, 23}) EXPECT_FALSE(slot->MemberVisible(member)) << member;
}

TEST_F(ItemSlotTest, OccupationTextsAreBase2NumbersWhoseBitKAllowsOccupationK) {
    struct Case {
        int tpl;
        int occupation;
        bool fits;
    };
    testing::LogRecorder log;
    // "110" is 6 in base 2: bits 1 and 2 are set, bits 0 and 3 are not. Occupations 1 and 2
    // therefore fit, 0 and 3 do not. The long and the non-binary text fit nobody, and each leaves
    // one error in the log.
    for (const Case& c : {Case{Mask110, 1, true}, Case{Mask110, 2, true}, Case{Mask110, 3, false},
                          Case{Mask110, 0, false}, Case{MaskLong, 1, false}, Case{MaskNotBinary, 1, false}}) {
        Player(c.occupation, 1);
        EXPECT_EQ(FurnaceMgr::EquipOccupationMatchPlayer(c.tpl), c.fits) << c.tpl << " for " << c.occupation;
    }
    EXPECT_EQ(log.Errors("not a"), 2) << "the long and the non-binary texts are logged";
    // With no entity there is no occupation to test against, so the answer is no, even for a mask
    // that allows most players.
    Singleton<EntityManager>::GetInstance()->RemoveAllEntity();
    EXPECT_FALSE(FurnaceMgr::EquipOccupationMatchPlayer(Mask110)) << "no player";
    Player(1, 1);
    // The lookup goes from the piece's template to its equipment slot and on to what is worn
    // there. It gives null while slot 1 is empty, and also for a potion, which has no equipment
    // slot to look in.
    EXPECT_EQ(FurnaceMgr::GetEquipedByPackItem(Piece(Sword, 2, 0)), nullptr);
    Wear(1, 10);
    EXPECT_EQ(FurnaceMgr::GetEquipedByPackItem(Piece(Sword, 2, 0)),
              Singleton<EntityEquipManager>::GetInstance()->GetEquipItem(1));
    EXPECT_EQ(FurnaceMgr::GetEquipedByPackItem(Piece(Potion, 3, 0)), nullptr) << "no equipment row";
}

TEST_F(ItemSlotTest, ColourTextsAndHexColours) {
    struct Case {
        const char* text;
        engine::Color colour;
    };
    // Each pair of digits is read on its own: in "#zz8000" the unreadable red becomes 0 while
    // green stays 0x80, which is 128 / 255. The # and the square brackets are optional. A text
    // without six digits, empty or "#fff", gives white.
    for (const Case& c : {Case{"#ff8000", {1.0f, 128 / 255.0f, 0.0f, 1.0f}}, Case{"#zz8000", {0.0f, 128 / 255.0f, 0.0f, 1.0f}},
                          Case{"[0000ff]", {0.0f, 0.0f, 1.0f, 1.0f}}, Case{"0000ff", {0.0f, 0.0f, 1.0f, 1.0f}},
                          Case{"", {1, 1, 1, 1}}, Case{"#fff", {1, 1, 1, 1}}}) {
        const engine::Color got = PackPredefine::ParseColorByColorHex(c.text);
        EXPECT_NEAR(got.r, c.colour.r, 1e-3) << c.text;
        EXPECT_NEAR(got.g, c.colour.g, 1e-3) << c.text;
        EXPECT_NEAR(got.b, c.colour.b, 1e-3) << c.text;
        EXPECT_EQ(got.a, 1.0f) << c.text;
    }
    // The colour of the quality opens the text and [-] closes it, so text appended afterwards
    // keeps its own colour.
    EXPECT_EQ(PackPredefine::GetStringWithColor(4, "Blade"), "[ff8000]Blade[-]");
    EXPECT_EQ(PackPredefine::GetClassColorCode(6), "") << "one past the table";
    // An out-of-range quality returns an empty name and does not write the out parameter. Callers
    // have to initialise it themselves.
    std::string background = "kept";
    EXPECT_EQ(PackPredefine::GetClassNameByType(6, background, false), "");
    EXPECT_EQ(background, "kept");
}

TEST_F(ItemSlotTest, FashionPiecesShowTheirPicturesAndLock) {
    UIItemNormalScr* slot = Slot();
    // An empty record is enough to count as owned; only a null pointer, used further down, makes
    // the piece locked.
    const pb::PBFashion ownedRecord;
    const FashionInfo owned(FashionConfigExtend::GetConfFashion(3001), &ownedRecord);
    // The id is 4 and the final flag shows member 8. The lock, member 10, depends on the owned
    // record alone.
    PackItemHelpFunction::FreshUiPackNormalToFashion(slot, &owned, 4, false, true);
    EXPECT_EQ(slot->ID(), 4);
    EXPECT_EQ(slot->TplID(), 3001);
    EXPECT_EQ(Of(slot, 1), (Shown{true, "silk_icon"}));
    EXPECT_EQ(Of(slot, 2), (Shown{true, "frame3"}));
    EXPECT_EQ(Of(slot, 0), (Shown{true, "bg3"}));
    EXPECT_FALSE(slot->MemberVisible(10));
    EXPECT_TRUE(slot->MemberVisible(8));

    // This hat lacks both an icon and a known quality. The icon falls back to the picture of
    // position 2, while frame and background have no fallback and are hidden, including those left
    // from the dress before.
    const FashionInfo locked(FashionConfigExtend::GetConfFashion(3002), nullptr);
    PackItemHelpFunction::FreshUiPackNormalToFashion(slot, &locked, 5, false, false);
    EXPECT_EQ(Of(slot, 1), (Shown{true, FashionUIPredefine::GetFashionPosIcon(2)})) << "the position's icon";
    EXPECT_FALSE(slot->MemberVisible(2));
    EXPECT_FALSE(slot->MemberVisible(0));
    EXPECT_TRUE(slot->MemberVisible(10));
    EXPECT_FALSE(slot->MemberVisible(8));
    // The call passes id 6, yet the slot still reports 5: a null fashion is dropped before even
    // the id is set.
    PackItemHelpFunction::FreshUiPackNormalToFashion(slot, nullptr, 6, false, true);
    EXPECT_EQ(slot->ID(), 5) << "no fashion leaves the slot as it was";

    // Row 3003 has an icon and quality 2, but it is also listed as the inborn dress, and that
    // takes precedence over its row.
    const FashionInfo born(FashionConfigExtend::GetConfFashion(3003), &ownedRecord);
    PackItemHelpFunction::FreshUiPackNormalToFashion(slot, &born, 7, false, false);
    EXPECT_EQ(Of(slot, 1), (Shown{true, FashionUIPredefine::GetFashionPosIcon(3)})) << "the born dress: the position's icon";
    EXPECT_FALSE(slot->MemberVisible(2)) << "and no quality, whatever its row says";
    EXPECT_FALSE(slot->MemberVisible(0));
}

TEST_F(ItemSlotTest, MountEquipmentSlotsShowTheirLevelOrTheirLock) {
    UIItemNormalScr* slot = Slot();
    MountEquipInfo info;
    info.isUnlock = true;
    info.icon = "saddle_icon";
    info.itemClass = 3;
    info.curLevel = 7;
    PackItemHelpFunction::RefreshUIMountEquipItem(slot, &info);
    std::string background;
    // The expected names come from the same class lookup with its flag set, so the test checks
    // which variant the mount slot uses without fixing the picture names.
    const std::string frame = PackPredefine::GetClassNameByType(3, background, true);
    EXPECT_EQ(Of(slot, 1), (Shown{true, "saddle_icon"}));
    EXPECT_EQ(Of(slot, 2), (Shown{true, frame}));
    EXPECT_EQ(Of(slot, 0), (Shown{true, background}));
    EXPECT_EQ(Of(slot, 4), (Shown{true, "7"}));
    EXPECT_FALSE(slot->MemberVisible(10));

    // The info still has its icon, class and level. Locking alone must hide members 1, 0, 2 and 4,
    // all visible from the previous call, and show the lock.
    info.isUnlock = false;
    PackItemHelpFunction::RefreshUIMountEquipItem(slot, &info);
    for (int member : {1, 0, 2, 4}) EXPECT_FALSE(slot->MemberVisible(member)) << member;
    EXPECT_TRUE(slot->MemberVisible(10));
    PackItemHelpFunction::RefreshUIMountEquipItem(slot, nullptr);
    EXPECT_TRUE(slot->MemberVisible(10)) << "no info leaves the slot as it was";
}

TEST_F(ItemSlotTest, SkillPicturesWithTipsOpenTheSkillTipsOnATap) {
    UIItemNormalScr* slot = Slot();
    auto skill = std::make_shared<SkillData>();
    // Without the tips flag the slot only shows the picture and gets no tips component, so a tap
    // has nothing to open.
    PackItemHelpFunction::FreshUISkillItem(slot, skill, false);
    EXPECT_EQ(slot->gameObject()->GetComponent<UISkillTipsItem>(), nullptr);
    PackItemHelpFunction::FreshUISkillItem(slot, skill, true);
    auto* tips = slot->gameObject()->GetComponent<UISkillTipsItem>();
    ASSERT_NE(tips, nullptr);
    // The component shares ownership of the same skill object, so the tips show the very skill
    // that was passed in.
    EXPECT_EQ(tips->skillData(), skill);
    EXPECT_NE(slot->gameObject()->GetComponent<engine::BoxCollider>(), nullptr);
    ZtUIEventListener::Get(slot->gameObject())->OnClick();
    EXPECT_TRUE(ZtUIManager::GetInstance()->IsPanelShown(UISkillTipsItem::TipsPanelName));

    // No skill: the tips go; a later tap on the picture opens nothing.
    ZtUIManager::GetInstance()->ShowPanel(UISkillTipsItem::TipsPanelName, false);
    PackItemHelpFunction::FreshUISkillItem(slot, nullptr, true);
    testing::FrameStepper().Step();  // destruction takes effect at the end of the frame
    EXPECT_EQ(slot->gameObject()->GetComponent<UISkillTipsItem>(), nullptr);
    ZtUIEventListener::Get(slot->gameObject())->OnClick();
    EXPECT_FALSE(ZtUIManager::GetInstance()->IsPanelShown(UISkillTipsItem::TipsPanelName));
}

TEST_F(ItemSlotTest, AttributeLinesOfTheOwnPlayerAndOfAnother) {
    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    // The kind's name is what goes in as the key. On return the same variable holds the translated
    // label, which is why the key is set anew before each call.
    const std::string guildKey = PackPredefine::AttributeKindName(ePackAttributeType::Guild);
    const std::string occupationKey = PackPredefine::AttributeKindName(ePackAttributeType::Occupation);
    const std::string powerKey = PackPredefine::AttributeKindName(ePackAttributeType::Power);
    const std::string signKey = PackPredefine::AttributeKindName(ePackAttributeType::StarSign);
    texts->AddStaticString(2, guildKey, "Guild");
    texts->AddStaticString(2, occupationKey, "Class");
    texts->AddStaticString(2, powerKey, "Power");
    texts->AddStaticString(2, signKey, "Sign");
    // The label "Class" and the occupation's own name sit in different text tables, 2 and 9, so
    // both are needed for one line.
    texts->AddStaticString(9, "OCCUPATION_XIANYI", "Warrior");
    texts->AddStaticString(0, PackPredefine::EmptyValueKey, "none");

    const UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity();
    std::string key = occupationKey, value;
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, user));
    EXPECT_EQ(key + "=" + value, "Class=Warrior");
    key = powerKey;
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, user));
    EXPECT_EQ(key + "=" + value, "Power=4321");
    // False means that the key is none of the attribute kinds. Both strings then come back
    // untouched, so the caller can go on to treat the pair as a number.
    key = "PROPERTY_MAX_HP";
    value = "120";
    EXPECT_FALSE(PackPredefine::GetAttributeStr(key, value, user)) << "a numeric property is no attribute kind";
    EXPECT_EQ(key + "=" + value, "PROPERTY_MAX_HP=120");

    // Another player's data comes as a message instead of an entity and has its own overload. The
    // fields start out unset, so the lines for missing values are tested before the filled ones.
    pb::PBMsgPlayerInfoRoleBase other;
    other.mutable_main_data()->set_occupation(pb::OCCUPATION_WUSHENG);
    key = guildKey;
    value.clear();
    // True only says that the key is a known kind, not that there is a value. A missing guild
    // reads "none", whereas a missing star sign stays empty.
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, &other));
    EXPECT_EQ(key + "=" + value, "Guild=none") << "no guild";
    other.mutable_main_data()->set_guild_name("Wolves");
    key = guildKey;
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, &other));
    EXPECT_EQ(key + "=" + value, "Guild=Wolves");
    key = signKey;
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, &other));
    EXPECT_EQ(key + "=" + value, "Sign=") << "no star sign stays empty";
    // Signs count from 1, so sign 1 picks the first entry of this list. With a single entry, 1 is
    // the only valid sign.
    XingzuoModel::get_listShuxing() = {{"Aries", "fire"}};
    other.mutable_main_data()->set_star_sign(1);
    key = signKey;
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, &other));
    EXPECT_EQ(key + "=" + value, "Sign=Aries");
    // The values sit around and far outside the range: 0 and 2 are the direct neighbours of the
    // valid 1. The smallest integer would overflow if 1 were subtracted from it before a range
    // check.
    for (const std::int32_t sign :
         {std::numeric_limits<std::int32_t>::min(), -1, 0, 2, 100000, std::numeric_limits<std::int32_t>::max()}) {
        other.mutable_main_data()->set_star_sign(sign);
        key = signKey;
        EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, &other));
        EXPECT_EQ(key + "=" + value, "Sign=") << "no sign " << sign;
    }
    // The list is static and outlives this test, so it is emptied for the tests that follow.
    XingzuoModel::get_listShuxing().clear();

    // The element comes from the occupation's template; without one, or
    // without its client part, the line stays as it came.
    const std::string elementKey = PackPredefine::AttributeKindName(ePackAttributeType::Element);
    const std::string titleKey = PackPredefine::AttributeKindName(ePackAttributeType::Title);
    texts->AddStaticString(2, elementKey, "Element");
    texts->AddStaticString(2, titleKey, "Title");
    key = elementKey;
    value = "kept";
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, user));
    EXPECT_EQ(key + "=" + value, "Element=Fire");
    // Only the template of occupation 1 has a client part with an element. The other occupation
    // leaves the value at "kept" and the key untranslated, although the call still returns true.
    for (const auto occupation : {pb::OCCUPATION_WUSHENG, pb::OCCUPATION_XIANYI}) {
        other.mutable_main_data()->set_occupation(occupation);
        key = elementKey;
        value = "kept";
        EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, &other));
        EXPECT_EQ(key + "=" + value, occupation == pb::OCCUPATION_XIANYI ? "Element=Fire" : elementKey + "=kept");
    }

    // The title is the name of the node the role wears, found while it is a
    // held title's current node.
    key = titleKey;
    value.clear();
    // Wearing node 71 is not enough by itself. The name is found through the titles in
    // TitleManager, which holds none yet, so the line reads "none".
    other.set_title_id(71);
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, &other));
    EXPECT_EQ(key + "=" + value, "Title=none") << "no held title has node 71 yet";
    // The title is row 7 of the sheet, filed under key 7, with 71 as its current node. That links
    // the worn node to the name "Hero" from SetUp.
    TitleInfo held(7);
    held.set_NodeId(71);
    Singleton<TitleManager>::GetInstance()->get_TitleDict()[7].push_back(held);
    key = titleKey;
    EXPECT_TRUE(PackPredefine::GetAttributeStr(key, value, &other));
    EXPECT_EQ(key + "=" + value, "Title=Hero");
}

}  // namespace
}  // namespace zt
