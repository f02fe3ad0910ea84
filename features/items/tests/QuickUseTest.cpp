/*
 * Runs the quick-use panel, the pet item list and the bag's use view against a test server and
 * checks what is shown and which requests go out. Items wait in the queue of PackHandleManager,
 * and the panel takes them one after another, either running a use time or showing a card to tap.
 * An event raised for the queue shows or hides the panel, so a test steps a frame before it looks
 * at the panel's visibility. SetUp has to finish the configuration, the interface, the connection,
 * the player and the bag in that order, because the panel is created last and works on all of
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/items/CMiniUseItempanel.h"
#include "features/items/CUseItemPanel.h"
#include "features/items/PackDataManager.h"
#include "features/items/PackHandleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIUseItemListPanel.h"
#include "features/items/UseItemBtnTemplate.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "features/pets/UserPetMgr.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/possessions.pb.h"
#include "shell/GameScripts.h"
#include "testing/LogRecorder.h"
#include "protocol/messages/item.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemNoticeFixture.h"
#include "testing/ItemWindowFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"
#include "world/states/BaseStateCommand.h"

namespace zt {
namespace {

using namespace bagtest;
using testing::ItemNoticeFixture;
using testing::ItemWindowFixture;

constexpr int Salve = 2101, Tonic = 2102, Junk = 2103, Food = 2201, Treat = 2202, Scroll = 2301;

// The quick-use views over the loopback bag: a salve that takes 3 s (at 1),
// a tonic used at once (at 2), a sword the player's occupation cannot wear
// (at 3), junk whose first tips button sells (at 4), pet food (at 5) and an
// experience scroll (at 6); pet treats are not held.
class QuickUseTest : public ConnectedBag {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // In the pet configuration, field 14 is the energy that counts as full, 80. Each field 19
        // is one food entry written as item and count, and field 20 does the same for experience
        // items. The third food entry names two items on purpose, so that the list has something
        // to leave out.
        testing::ItemFixtureBuilder items;
        items.Item({.id = Salve, .family = 2, .type = 301, .usingTime = 3.0f, .tipsButton = ItemWindowFixture::PotionTipsKey})
            .Item({.id = Tonic, .family = 2, .type = 301, .function = true, .tipsButton = ItemWindowFixture::PotionTipsKey})
            .Item({.id = Sword, .family = 1, .type = 100, .itemClass = 2, .level = 1, .occupations = "0100",
                   .equipType = 1, .equipSlot = 1})
            .Item({.id = Junk, .family = 2, .type = 301, .saleable = true, .price = 1, .tipsButton = "junk"})
            .Item({.id = Food, .family = 2, .type = 301, .name = "Food"})
            .Item({.id = Treat, .family = 2, .type = 301, .name = "Treat"})
            .Item({.id = Scroll, .family = 2, .type = 301, .name = "Scroll"})
            .MsgCode(-999, "code {0}")
            .MsgCode(-50502, "code -50502")
            .MsgCode(UseItemBtnTemplate::PetEnergyFullCode, "code 50509")
            .MsgCode(-50504, "code -50504")
            .Object(UserPetMgr::PetCommonConfigName, "ConfPetCommon",
                    testing::RowMessage()
                        .String(1, UserPetMgr::PetCommonConfigName)
                        .Int32(14, 80)
                        .Message(19, testing::RowMessage().String(1, std::to_string(Food) + ",1"))
                        .Message(19, testing::RowMessage().String(1, std::to_string(Treat) + ",1"))
                        .Message(19, testing::RowMessage().String(1, std::to_string(Food) + ",1;" + std::to_string(Treat) + ",1"))
                        .Message(20, testing::RowMessage().String(1, std::to_string(Scroll) + ",1"))
                        .bytes());
        ItemWindowFixture::DefaultTipsButtons(items);
        // The junk item's tips consist of a single Sell button, so selling is what its first
        // button would do.
        ItemWindowFixture::TipsButtons(items, {{"junk", {PackHandleManager::ButtonType::Sell}}},
                                       {{PackHandleManager::ButtonType::Sell, "Sell"}});
        items.Install();
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        texts->AddStaticString(0, CMiniUseItempanel::WearCaptionKey, "Wear");
        texts->AddStaticString(0, CMiniUseItempanel::UseCaptionKey, "Use");
        texts->AddStaticString(0, PackItemHelpFunction::OwnedNeededFormatKey, "{0}/{1}");
        ui.DialogPanel();
        ItemNoticeFixture::Install(ui);
        ui.InitManager();
        NetHandlerRegister::RegisterAllHandler();
        Singleton<PackHandleManager>::GetInstance();
        Connect();
        pb::PBEntity record;
        record.set_entity_id(1);
        // Asking for the mutable position marks it as present in the record, although its
        // coordinates stay 0.
        record.mutable_position();
        record.mutable_player_main_data()->set_occupation(pb::OCCUPATION_XIANYI);
        record.mutable_player_main_data()->set_role_level(20);
        user = dynamic_cast<UserEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record));
        // The wait is for the three units of food, so a test begins with the bag already filled
        // and can fetch items by position at once.
        ASSERT_TRUE(Deliver(pb::ID_ITEM_PACK_INIT,
                            testing::PackInitBody({testing::MakePack(1, 40, {{.pos = 1, .tpl = Salve, .num = 2},
                                                                               {.pos = 2, .tpl = Tonic},
                                                                               {.pos = 3, .tpl = Sword, .equip = true},
                                                                               {.pos = 4, .tpl = Junk},
                                                                               {.pos = 5, .tpl = Food, .num = 3},
                                                                               {.pos = 6, .tpl = Scroll}})}),
                            [&] { return Singleton<PackDataManager>::GetInstance()->GetItemsCountByTplId(Food) == 3; }));
        // The HUD's part: event 7021 shows or hides the quick-use panel.
        panelObject = engine::Instantiate(ItemNoticeFixture::MiniUseItemPanel()->Make());
        panel = panelObject->GetComponent<CMiniUseItempanel>();
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            CMiniUseItempanel::QuickUseEvent, EventDelegate([this](const ClientEvent& e) {
                if (panelObject) panelObject->SetActive(e.GetParameter<bool>(0));
            }));
    }
    PackItemPtr Item(int position) const { return Singleton<PackDataManager>::GetInstance()->GetPackItem(1, position); }
    // The state requests since the test began.
    std::vector<int> States() const {
        std::vector<int> states;
        // Requests before the baseline are skipped, so those made while the player was being set
        // up stay out of the comparison.
        const auto& requests = user->get_StatesCommand()->requests;
        for (size_t i = baselineStates; i < requests.size(); ++i) states.push_back(requests[i].state);
        return states;
    }
    size_t baselineStates = 0;
    static std::vector<int> UsedPositions(const std::vector<testing::FakeGameServer::ReceivedFrame>& frames) {
        std::vector<int> positions;
        for (const auto& f : frames) {
            pb::PBMsgC2SItemUseRequest request;
            // A frame that does not parse adds no position, so it shows up as a shorter list in
            // the comparison.
            if (request.ParseFromString(f.body)) positions.push_back(request.pack_pos());
        }
        return positions;
    }
    // The tap goes through the object's event listener, so it also proves that the panel has
    // attached its handler to the button.
    void Tap(engine::GameObject* go) { ZtUIEventListener::Get(go)->OnClick(); }

    testing::UiPanelFixture ui;
    UserEntity* user = nullptr;
    engine::GameObject* panelObject = nullptr;
    CMiniUseItempanel* panel = nullptr;
};

TEST_F(QuickUseTest, AUseTimeRunsItsProgressThenUsesTheItemAndOffersTheNextOne) {
    PackHandleManager* handle = Singleton<PackHandleManager>::GetInstance();
    // The baseline has to be taken before the first item is queued, since showing it already
    // requests a state.
    baselineStates = user->get_StatesCommand()->requests.size();
    // With false the item's use starts without a card, which is why the progress view is up and
    // the card is hidden. With true, as in the next test, the card waits for a tap. The tonic is
    // queued behind the salve and must wait for its turn.
    handle->ShowMiniUseItemPanel(Item(1), false);
    handle->ShowMiniUseItemPanel(Item(2), false);
    frames.Step();
    ASSERT_TRUE(panelObject->activeSelf());
    ASSERT_TRUE(panel->progressing());
    EXPECT_EQ(panel->currentItem()->TplID(), Salve);
    EXPECT_TRUE(panel->progressView->activeSelf());
    EXPECT_FALSE(panel->itemCard->activeSelf());
    EXPECT_EQ(States(), std::vector<int>{CMiniUseItempanel::ItemUseState});

    frames.Run(1.5f);
    // After 1.5 of 3 seconds the bar is half full; the tolerance leaves room for the frames around
    // the start.
    EXPECT_NEAR(panel->progressFill->fillAmount(), 0.5f, 0.05f);
    EXPECT_TRUE(Sent(pb::ID_ITEM_USE_REQUEST, 0).empty()) << "moving or waiting does not cut the progress short";
    // Together with the first run this makes 3.1 seconds, just past the salve's use time.
    frames.Run(1.6f);
    // The salve at 3 s, then the tonic at once: no queued item is skipped.
    EXPECT_EQ(UsedPositions(Sent(pb::ID_ITEM_USE_REQUEST, 2)), (std::vector<int>{1, 2}));
    // 10 is the item use state seen above. It is requested a second time after the 5 that
    // separates the two items.
    EXPECT_EQ(States(), (std::vector<int>{10, 5, 10}));
    frames.Step();
    EXPECT_FALSE(panelObject->activeSelf()) << "the empty queue hides the panel";
}

TEST_F(QuickUseTest, CardsWearEquipmentAndSkipWhatTheirFirstButtonWouldSell) {
    PackHandleManager* handle = Singleton<PackHandleManager>::GetInstance();
    testing::LogRecorder log;
    EventLog notices({107});
    // The sword is queued first, so the junk card can appear only if the refused wear does not
    // block the queue.
    handle->ShowMiniUseItemPanel(Item(3), true);
    handle->ShowMiniUseItemPanel(Item(4), true);
    frames.Step();
    ASSERT_TRUE(panelObject->activeSelf());
    EXPECT_TRUE(panel->itemCard->activeSelf());
    EXPECT_EQ(panel->buttonLabel->text(), "Wear");
    EXPECT_EQ(panel->slot->TplID(), Sword);
    Tap(panel->useButton.get());
    // The notice is there as soon as the tap returns, without a frame or an answer from the
    // server, so the occupation is checked on this side.
    EXPECT_EQ(notices.Of(107).size(), 1u);
    EXPECT_EQ(notices.Of(107)[0].args, std::vector<std::string>{"code -50502"}) << "the wear is refused";
    EXPECT_EQ(panel->currentItem()->TplID(), Junk) << "and the panel moves on";
    EXPECT_EQ(panel->buttonLabel->text(), "Use");
    // The tap takes the junk out of the queue but sends nothing: its first button would sell it,
    // and quick use must neither sell it nor send a use request for it.
    Tap(panel->useButton.get());
    frames.Step();
    EXPECT_TRUE(Sent(pb::ID_ITEM_SELL_REQUEST, 0).empty());
    EXPECT_TRUE(Sent(pb::ID_ITEM_USE_REQUEST, 0).empty());
    EXPECT_FALSE(panelObject->activeSelf());
}

TEST_F(QuickUseTest, PetListsOfferItemsOfOneCostAndFeedOrGiveExperience) {
    // The manager takes over the pet below. The raw pointer kept here is for changing the energy
    // later and is valid only while the manager holds this pet.
    auto pet = std::make_unique<Pet>();
    pet->set_entityId(70001);
    pet->set_curEnergy(40);
    Pet* own = pet.get();
    Singleton<UserPetMgr>::GetInstance()->set_userPet(std::move(pet));
    auto* uiManager = SingleBase<ZtUIManager>::GetInstance();
    // Opens the list in the given mode and returns its visible buttons. Inactive children of the
    // grid are left out, and a panel that did not open gives an empty list, so the size check
    // fails before a button is touched.
    auto open = [&](int flag) {
        uiManager->ShowPanel(UIUseItemListPanel::PanelName, true, {}, runtime::BoxArray{runtime::Box(flag)});
        ui.Pump();
        frames.Step();
        UIPanelBase* shown = uiManager->GetPanel(UIUseItemListPanel::PanelName);
        engine::GameObject* root = shown ? shown->gameObject() : nullptr;
        std::vector<UseItemBtnTemplate*> buttons;
        if (root)
            for (engine::Transform* child : ObjectCommon::GetChild(root, "Grid")->transform()->children())
                if (auto* b = child->gameObject()->GetComponent<UseItemBtnTemplate>(); b && child->gameObject()->activeSelf())
                    buttons.push_back(b);
        return buttons;
    };
    std::vector<UseItemBtnTemplate*> food = open(0);
    ASSERT_EQ(food.size(), 2u) << "the entry naming two items is left out";
    EXPECT_EQ(food[0]->tplId, Food);
    EXPECT_EQ(food[0]->nameLabel->text(), "Food");
    // The caption is owned over needed: the bag has 3 of the food and the entry costs 1. The treat
    // is not in the bag and is still listed, with 0.
    EXPECT_EQ(food[0]->slot->MemberValue(UseItemBtnTemplate::CountMember), "3/1");
    EXPECT_EQ(food[1]->slot->MemberValue(UseItemBtnTemplate::CountMember), "0/1");
    food[0]->OnItemBtnClick();
    const auto feeds = Sent(pb::ID_C2S_PET_FEED_REQ, 1);
    ASSERT_EQ(feeds.size(), 1u);
    // 80 equals the configured limit, so the same button that just fed the pet now has to refuse.
    own->set_curEnergy(80);
    EventLog notices({107});
    food[0]->OnItemBtnClick();
    EXPECT_EQ(notices.Of(107).size(), 1u) << "full energy: 50509 and nothing sent";
    // The received requests add up over the test, so one here means the second click sent none.
    EXPECT_EQ(Sent(pb::ID_C2S_PET_FEED_REQ, 2).size(), 1u);

    // The panel is closed before it is opened in the other mode, so the next list is built from a
    // fresh opening.
    uiManager->ShowPanel(UIUseItemListPanel::PanelName, false);
    std::vector<UseItemBtnTemplate*> exp = open(1);
    ASSERT_EQ(exp.size(), 1u);
    EXPECT_EQ(exp[0]->tplId, Scroll);
    exp[0]->OnItemBtnClick();
    const auto eats = Sent(pb::ID_C2S_PET_EAT_EXP_REQUEST, 1);
    ASSERT_EQ(eats.size(), 1u);
    // The flag is static and keeps the mode of the latest opening.
    EXPECT_EQ(UIUseItemListPanel::useFlag, UIUseItemListPanel::EUseFlag::Exp);
}

TEST_F(QuickUseTest, TheBagUseViewHidesItsButtonInSellModeAndHandsTimedItemsToTheQuickUsePanel) {
    Singleton<PackDataManager>::GetInstance()->set_CurPackType(pb::E_PACK_MAIN);
    PackHandleManager* handle = Singleton<PackHandleManager>::GetInstance();
    // The view finds its item through the current pack type and this position, so both are set
    // before it is created. Position 1 is the salve.
    handle->Position = 1;
    handle->SellMode = true;
    engine::GameObject* view = engine::Instantiate(ItemNoticeFixture::UseItemView()->Make());
    frames.Step();
    EXPECT_FALSE(ObjectCommon::GetChild(view, "Use")->activeSelf());
    handle->SellMode = false;
    // The view was active when the mode changed. Switching it off and on again makes it read the
    // mode anew and bring the button back.
    view->SetActive(false);
    view->SetActive(true);
    EXPECT_TRUE(ObjectCommon::GetChild(view, "Use")->activeSelf());
    view->GetComponent<CUseItemPanel>()->OnUseBtnClick();
    EXPECT_FALSE(view->activeSelf());
    EXPECT_TRUE(Sent(pb::ID_ITEM_USE_REQUEST, 0).empty()) << "the salve's use time goes to the quick-use panel";
    // The salve now waits in the queue; the click on the view has sent nothing itself.
    EXPECT_EQ(handle->GetEquipQueueCount(), 1);
    // The first click hid the view, so it is activated again after the position has moved to the
    // tonic, which has no use time and goes straight to the server.
    handle->Position = 2;
    view->SetActive(true);
    view->GetComponent<CUseItemPanel>()->OnUseBtnClick();
    // The clock stands still while the tonic's use travels: frames pumped
    // meanwhile would run out the salve's 3 s use time and send it too.
    ASSERT_TRUE(testing::WaitFor([&] { return !server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST).empty(); }));
    EXPECT_EQ(UsedPositions(server.ReceivedWithId(pb::ID_ITEM_USE_REQUEST)), std::vector<int>{2});
}

}  // namespace
}  // namespace zt
