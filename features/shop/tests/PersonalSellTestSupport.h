/*
 * Prepares tests of the selling side of the personal shop: free functions build listings and
 * equipment records, and the fixture adds an equipment template, the sell texts and two dialogs to
 * the shop fixture. A test first fills the state it needs, such as the bag, the player or the
 * role's saved data, then shows a panel through the UI manager and reads it after its frames have
 * run. The state helpers are static because they write to the game's singletons, not to the
 * fixture.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "features/equip/EntityEquipManager.h"
#include "features/items/PackDataManager.h"
#include "features/shop/CPersonalSellShopPanel.h"
#include "features/shop/UIPersonalShopADPanel.h"
#include "features/shop/UIPersonalShopSellItemPanel.h"
#include "features/shop/tests/PersonalShopTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/messages/item.pb.h"
#include "protocol/records/player.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/ClientDataManager.h"
#include "shell/GameScripts.h"
#include "testing/EquipFixture.h"
#include "testing/ItemWindowFixture.h"
#include "testing/PersonalShopSellBuilder.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "world/entities/EntityManager.h"

namespace zt::personalselltest {

using namespace personalshoptest;

// Equipment of slot 1 for occupation 1.
constexpr int Blade = 3010;
// Shared by HavePlayer and SetPower, so the power written to an item is the one for the player's
// own occupation.
constexpr int PlayerOccupation = 1;
constexpr const char* CountText = "{0} listed";
constexpr const char* EndText = "ends {0}";

// By default a single Sword at price 10. Fields not set here keep their protobuf defaults.
inline pb::PBAuctionItemInfo Listing(int id, pb::EItemStatus status, int saleTime, int tplId = Sword, int count = 1,
                                     int price = 10) {
    pb::PBAuctionItemInfo info;
    info.set_auction_id(id);
    info.set_item_status(status);
    info.set_sale_time(saleTime);
    info.set_sale_price(price);
    info.mutable_props_info()->mutable_item_base()->set_tpl_id(tplId);
    info.mutable_props_info()->mutable_item_base()->set_item_num(count);
    return info;
}

// An equipment record with its fighting power for the player's occupation.
inline void SetPower(pb::PBItem& item, int power) {
    pb::PBEquipObj* equip = item.mutable_item_extend()->mutable_equip();
    // Clears earlier entries so that a second call replaces the power instead of adding to it.
    equip->clear_base_power();
    // Entries are found by position, one per occupation from 1 on, so those before the player's
    // are filled with 0. With occupation 1 there is a single entry, holding the power itself.
    for (int occupation = 1; occupation <= PlayerOccupation; ++occupation) {
        pb::PBStagePower* stage = equip->add_base_power()->add_stage_power();
        // Takes the stage from the equipment, so set that before calling SetPower.
        stage->set_stage(equip->stage());
        stage->set_base_power(occupation == PlayerOccupation ? power : 0);
    }
}

// The personal shop's configuration with an equipment template, the item
// classes' arrows and the sell texts, and the two dialogs as panels of the
// UI manager.
class PersonalSellTest : public PersonalShopTest {
protected:
    testing::ItemFixtureBuilder Items() const override {
        // Starts from the personal shop's items and only adds to them, so what its base tests rely
        // on stays available.
        testing::ItemFixtureBuilder items = PersonalShopItems();
        items.Item({.id = Blade, .family = 1, .type = 100, .itemClass = 3, .level = 10, .occupations = "10",
                    .name = "Blade", .equipType = 1, .equipSlot = 1});
        testing::ItemWindowFixture::ItemClasses(items);
        return items;
    }
    void SetUp() override {
        PersonalShopTest::SetUp();
        StaticStringMgr* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(CPersonalSellShopPanel::TextGroup, CPersonalSellShopPanel::CountTextKey, CountText);
        texts->AddStaticString(UIPersonalShopSellItemPanel::TextGroup, UIPersonalShopSellItemPanel::EndTimeTextKey,
                               EndText);
        // Both sets of scripts are registered before the dialog prefabs are built, and InitManager
        // follows once both dialogs have a panel and a prefab.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        panels.Panel(UIPersonalShopSellItemPanel::PanelName, 3);
        panels.Prefab(UIPersonalShopSellItemPanel::PanelName, *testing::PersonalShopSellItemPanelPrefab());
        panels.Panel(UIPersonalShopADPanel::PanelName, 3);
        panels.Prefab(UIPersonalShopADPanel::PanelName, *testing::PersonalShopADPanelPrefab());
        panels.InitManager();
    }

    // The main bag holding these grids.
    static void HaveBag(const std::vector<pb::PBPropsGrid>& grids) {
        // The grids go to the data manager as an init message, without the server. They are copied
        // in whole, so changes made beforehand, for example with SetPower, are kept.
        auto message = std::make_shared<pb::PBMsgS2CItemPackInit>();
        pb::PBItemPack pack = testing::MakePack(1, 40, {});
        for (const pb::PBPropsGrid& grid : grids) *pack.add_grid_list() = grid;
        *message->add_item_pack() = pack;
        Singleton<PackDataManager>::GetInstance()->OnItemPackInit(message);
    }
    // Shorthand for grids that need no changes. A bare {} fits both overloads, so an empty bag has
    // to name its vector type.
    static void HaveBag(const std::vector<testing::GridSpec>& grids) {
        std::vector<pb::PBPropsGrid> made;
        for (const testing::GridSpec& grid : grids) made.push_back(testing::MakeGrid(grid));
        HaveBag(made);
    }
    static void HavePlayer() {
        pb::PBEntity record;
        record.set_entity_id(1);
        // Setting x, even to 0, makes the position present in the record.
        record.mutable_position()->set_x(0);
        record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(PlayerOccupation));
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
    }
    // A role entering with this advertise channel mask, so client data saves go out.
    static void EnterRole(int channel) {
        pb::PBClientData record;
        // Only makes this part present and leaves it empty.
        record.mutable_runecasedata();
        record.add_medicinesettingdata()->set_itemid(ClientDataManager::DefaultMedicineItem);
        record.mutable_auction_channel()->set_channel_id(channel);
        ClientDataManager::GetInstance()->InitializeServerData(&record);
    }

    static ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
    // Shows a panel and runs the frames its load and start take.
    template <class T>
    T* Open(const std::string& name, runtime::BoxArray args) {
        Ui()->ShowPanel(name, true, "", std::move(args));
        return Loaded<T>(name);
    }
    // Also serves panels that something other than Open has shown. The result is null if the panel
    // is missing or is not a T, so check it before use.
    template <class T>
    T* Loaded(const std::string& name) {
        panels.Pump();
        panels.Pump();
        return dynamic_cast<T*>(Ui()->GetPanel(name));
    }
    // Reads the current state without running frames, so pump first if a change is still under
    // way.
    bool Shown(const std::string& name) const { return Ui()->IsPanelShown(name); }

    testing::UiPanelFixture panels;
};

}  // namespace zt::personalselltest
