/*
 * Opens the power window and the suit window over a small set of skins and suits and compares what
 * they show with sums worked out by hand. SetPet replaces the pet through a notice, Open steps
 * frames until the rows are filled, and Text and Rows turn labels and grids into strings. Prompts
 * and previews are collected from client events, while activation requests are read from the
 * loopback server's records. The pet is set before a window is opened, because the power window
 * reads it at that moment and keeps showing it until it is opened again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/pets/Pet.h"
#include "features/pets/UIPetSkinSuitPanel.h"
#include "features/pets/tests/LoopbackRecords.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "protocol/ids/possessions.pb.h"
#include "shell/GameScripts.h"
#include "testing/FakeGameServer.h"
#include "ui/controls/UIListView.h"
#include "features/pets/UIPetSkinAddPowerPanel.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/messages/pet_skill.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/PetSkinWindowBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The skin power window (the skins' and suits' bonuses summed by property
// type, the owned-of-total counts, what a missing row does and when the
// window redraws) and the suit window (row states, activation, the hold that
// previews a skin).
namespace zt {
namespace {

using P = UIPetSkinAddPowerPanel;
constexpr int Hp = pb::PROPERTY_HP_FIXED, Attack = pb::PROPERTY_PET_PROPERTY_ATTACK, Defence = pb::PROPERTY_PET_PROPERTY_DEFENCE;

class PetSkinWindowsTest : public testing::DataRootTest {
public:
    // The numbers are chosen so that sums are easy to tell apart: hp comes from two skins, attack
    // from one, and the suits add 5, 7 and 1 defence.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // Skins 61 (+100 hp, +20 attack), 62 (+100 hp), 63 (none) and 64
        // without a row; suits 71 (+5 defence), 72 (+7 defence), 74 (+1
        // defence, needs 63) and 73 without a row.
        testing::CompanionConfigBuilder config;
        config.Pet({7, {{1, "Novice", 2, "", {}}}})
            .PetSkin({61, "Ember", 3, "", {}, {{Hp, 100}, {Attack, 20}}})
            .PetSkin({62, "Frost", 4, "", {}, {{Hp, 100}}})
            .PetSkin({63, "Plain", 2, "", {}, {}})
            .SkinGroup({61, 62, 63})
            .PetSkinSuit({71, "Pair", {61, 62}, {{Defence, 5}}})
            .PetSkinSuit({72, "Single", {61}, {{Defence, 7}}})
            .PetSkinSuit({74, "Odd", {61, 63}, {{Defence, 1}}})
            .SuitGroup({71, 72, 74})
            .NoticeCode(PetSkinSuitItem::NotReadyCode, "not ready")
            .Install();
        // Attack gets no text here on purpose, so that the rows show what happens to a type
        // without one.
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(1, pb::EPropertyType_Name(pb::PROPERTY_HP_FIXED), "hp");
        strings->AddStaticString(1, pb::EPropertyType_Name(pb::PROPERTY_PET_PROPERTY_DEFENCE), "defence");
        testing::PetSkinWindowBuilder::Install(ui);
        ui.InitManager();
        auto* events = ClientEventManager::GetInstance();
        events->RegisterEvent(107, EventDelegate([this](const ClientEvent& e) {
                                  std::string text;
                                  e.GetParameter(0, text);
                                  prompts.push_back(text);
                              }));
        // A finished hold shows itself as this event with the skin id as parameter 0. Collecting
        // the ids in order shows both which skin was previewed and how often.
        events->RegisterEvent(PetSkinSuitItem_Skin::EventPreviewSkin, EventDelegate([this](const ClientEvent& e) {
                                  int id = 0;
                                  e.GetParameter(0, id);
                                  previews.push_back(id);
                              }));
        NetHandlerRegister::RegisterAllHandler();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    // The connection is taken down here, before the server member is destroyed along with the
    // fixture.
    void TearDown() override { testing::DestroyNetManager(); }

    // Unlocked skins and suits go into the notice in the given order, which decides the order of
    // the summed rows.
    static void SetPet(std::vector<int> skins, std::vector<int> suits, long long skinPower = 0) {
        pb::PBMsgS2CPetNotify notice;
        pb::PBMsgPetInfo* info = notice.add_pet_info();
        info->set_pet_entity_id(50);
        info->set_pet_tpl_id(7);
        info->set_jie(1);
        for (int id : skins) info->add_unlock_skin_id(id);
        for (int id : suits) info->add_unlock_skin_suit_id(id);
        Singleton<UserPetMgr>::GetInstance()->OnlineNotifyPet(&notice);
        // The power total is set on the pet itself and must follow the notice, which puts the pet
        // in place. Without an argument it is set to 0.
        Singleton<UserPetMgr>::GetInstance()->get_userPet()->set_skinTotalPower(skinPower);
    }
    template <class T = P>
    T* Open(const std::string& name = P::PanelName) {
        ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
        manager->ShowPanel(name, true);
        EXPECT_TRUE(frames.StepUntil([&] { return manager->IsPanelVisible(name); }));
        frames.Step();
        // Without these frames the suit window's rows could still be empty when a test looks them
        // up.
        frames.Step();  // list rows fill on their next frame
        return dynamic_cast<T*>(manager->GetPanel(name));
    }
    void Close() {
        ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
        manager->ShowPanel(P::PanelName, false);
        ASSERT_TRUE(frames.StepUntil([&] { return !manager->IsPanelVisible(P::PanelName); }));
    }
    static std::string Text(UIPanelBase* panel, const char* path) {
        auto* label = ObjectCommon::GetChildUILabel(panel->gameObject(), path);
        return label ? label->text() : "?";
    }
    // The grid's shown rows as "name=value".
    static std::vector<std::string> Rows(UIPanelBase* panel, const char* gridPath) {
        std::vector<std::string> rows;
        engine::Transform* grid = ObjectCommon::GetChild(panel->gameObject(), gridPath)->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::GameObject* row = grid->GetChild(i)->gameObject();
            // Hidden rows are left out, so an empty result means that the section shows no bonus.
            if (!row->activeSelf()) continue;
            rows.push_back(ObjectCommon::GetChildUILabel(row, UIPetSkinAddPowerItem::NameLabelPath)->text() + "=" +
                           ObjectCommon::GetChildUILabel(row, UIPetSkinAddPowerItem::ValueLabelPath)->text());
        }
        return rows;
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture ui;
    NetManager* net = nullptr;
    std::vector<std::string> prompts;
    std::vector<int> previews;
};

// With 61 and 62 unlocked, hp is 100 + 100 and attack 20; suits 71 and 72 give 5 + 7 defence. Hp
// comes first because skin 61 lists it before attack.
TEST_F(PetSkinWindowsTest, SkinAndSuitBonusesAreSummedByTypeInFirstSeenOrder) {
    // The power does not fit into 32 bits, so a narrowing on the way to the label would show.
    SetPet({61, 62}, {71, 72}, 12345678901LL);
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, P::PowerLabelPath), "12345678901");
    // Two unlocked skins out of the three in the group. The suits below count the same way, with
    // 74 as the third.
    EXPECT_EQ(Text(panel, P::SkinCountPath), "2/3");
    // A type without a static text shows its member name.
    EXPECT_EQ(Rows(panel, P::SkinGridPath),
              (std::vector<std::string>{"hp=200", pb::EPropertyType_Name(pb::PROPERTY_PET_PROPERTY_ATTACK) + "=20"}));
    EXPECT_EQ(Text(panel, P::SuitCountPath), "2/3");
    EXPECT_EQ(Rows(panel, P::SuitGridPath), (std::vector<std::string>{"defence=12"}));
}

// The count and the sums part ways here: the count takes in the id without a row, while the sums
// give up on it.
TEST_F(PetSkinWindowsTest, AnUnlockedSkinOrSuitWithoutItsRowEndsThatSectionsTotals) {
    // Skin 61 stands before 64, yet its 100 hp is not shown either: the section stays empty
    // instead of showing a partial sum. For the suits the missing row comes first, and 71 after it
    // adds nothing.
    SetPet({61, 64, 62}, {73, 71});
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, P::SkinCountPath), "3/3");
    EXPECT_EQ(Rows(panel, P::SkinGridPath), std::vector<std::string>{});
    EXPECT_EQ(Rows(panel, P::SuitGridPath), std::vector<std::string>{});
}

TEST_F(PetSkinWindowsTest, TheWindowShowsTheStateOfItsOpeningAndItsBackgroundClosesIt) {
    SetPet({62}, {});
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, P::SuitCountPath), "0/3");
    EXPECT_EQ(Rows(panel, P::SuitGridPath), std::vector<std::string>{});
    EXPECT_EQ(Rows(panel, P::SkinGridPath), (std::vector<std::string>{"hp=100"}));

    // Changes the pet behind the open window. The new skin 61 would raise hp to 200, so an
    // unchanged 100 shows that nothing was redrawn.
    SetPet({62, 61}, {72});
    frames.Step();
    EXPECT_EQ(Rows(panel, P::SkinGridPath), (std::vector<std::string>{"hp=100"})) << "no redraw while open";

    ZtUIEventListener::Get(ObjectCommon::GetChild(panel->gameObject(), P::BackgroundPath))->OnClick();
    // The window must be fully closed before it is opened again, as it is the opening that reads
    // the pet.
    ASSERT_TRUE(frames.StepUntil([] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(P::PanelName); }));
    panel = Open();
    EXPECT_EQ(Text(panel, P::SkinCountPath), "2/3");
    // Skin 62 now comes before 61, but hp is still the first type met, so the rows read as they
    // would in the other order.
    EXPECT_EQ(Rows(panel, P::SkinGridPath),
              (std::vector<std::string>{"hp=200", pb::EPropertyType_Name(pb::PROPERTY_PET_PROPERTY_ATTACK) + "=20"}));
    EXPECT_EQ(Rows(panel, P::SuitGridPath), (std::vector<std::string>{"defence=7"}));
}

// The suit row showing `suitId`, and one of its skin rows.
PetSkinSuitItem* SuitRow(UIPetSkinSuitPanel* panel, int suitId) {
    // Matches by the suit id the row carries, so tests do not depend on the order of the list.
    // Gives null when no filled row has that id.
    for (PetSkinSuitItem* row : panel->get_suitList()->GetInstanceList<PetSkinSuitItem>()) {
        int id = 0;
        if (row && row->get_data().TryGet(id) && id == suitId) return row;
    }
    return nullptr;
}
// The index follows the suit's own skin list: for suit 71, 0 is skin 61 and 1 is skin 62. The suit
// row itself must not be null.
PetSkinSuitItem_Skin* SkinRow(PetSkinSuitItem* suit, int index) {
    return ObjectCommon::GetChildUIListView(suit->gameObject(), PetSkinSuitItem::SkinListPath)
        ->GetInstance<PetSkinSuitItem_Skin>(index);
}
bool Shown(engine::Component* row, const char* path) { return ObjectCommon::GetChild(row->gameObject(), path)->activeSelf(); }

// Activation is tried on one suit that is not ready and on one that is, so the prompt and the
// request can be told apart.
TEST_F(PetSkinWindowsTest, SuitRowsShowReadinessAndOnlyAReadySuitIsSent) {
    using S = UIPetSkinSuitPanel;
    using Row = PetSkinSuitItem;
    SetPet({61, 62}, {72});
    auto* panel = Open<S>(S::PanelName);
    ASSERT_NE(panel, nullptr);
    struct Case {
        int suit;
        bool button, ready, activated;
    };
    // Suit 71 has both its skins and is ready. Suit 72 is already activated, so it shows neither
    // the button nor the ready mark although its skin is unlocked. Suit 74 lacks skin 63 and keeps
    // the button without the ready mark.
    for (const Case& c : {Case{71, true, true, false}, Case{72, false, false, true}, Case{74, true, false, false}}) {
        SCOPED_TRACE(c.suit);
        Row* row = SuitRow(panel, c.suit);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Shown(row, Row::ActiveBtnPath), c.button);
        EXPECT_EQ(Shown(row, Row::ReadyMarkPath), c.ready);
        EXPECT_EQ(Shown(row, Row::ActivatedMarkPath), c.activated);
    }
    Row* pair = SuitRow(panel, 71);
    EXPECT_EQ(ObjectCommon::GetChildUILabel(pair->gameObject(), Row::NameLabelPath)->text(), "Pair");
    // The suit has a single bonus, 5 defence, so its value is in the first attribute row.
    auto* bonus = ObjectCommon::GetChildUIListView(pair->gameObject(), Row::AttrListPath)->GetInstance<PetSkinSuitItem_Attr>(0);
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(ObjectCommon::GetChildUILabel(bonus->gameObject(), PetSkinSuitItem_Attr::ValueLabelPath)->text(), "5");
    ASSERT_NE(SkinRow(pair, 1), nullptr);

    // The button of suit 74 is visible although the suit is not ready, so a click has to be
    // refused with a prompt.
    ZtUIEventListener::Get(ObjectCommon::GetChild(SuitRow(panel, 74)->gameObject(), Row::ActiveBtnPath))->OnClick();
    EXPECT_EQ(prompts, std::vector<std::string>{"not ready"});
    // Comes after the refused click, so a request wrongly sent for 74 would be recorded ahead of
    // this one and show up in the count or the id.
    ZtUIEventListener::Get(ObjectCommon::GetChild(pair->gameObject(), Row::ActiveBtnPath))->OnClick();
    const auto sent = testing::SentRecords<pb::PBMsgC2SPetUnlockSkinSuitReq>(server, pb::ID_C2S_PET_UNLOCK_SKIN_SUIT_REQ, 1);
    ASSERT_EQ(sent.size(), 1u) << "the suit that was not ready sent nothing";
    EXPECT_EQ(sent[0].skin_suit_id(), 71);
    EXPECT_EQ(sent[0].pet_entity_id(), 50);
}

// Time is counted in the deltas handed to the stepper, so the two seconds pass without real
// waiting and the limit can be approached from both sides.
TEST_F(PetSkinWindowsTest, HoldingASuitSkinForTwoSecondsOfFrameTimePreviewsItOnce) {
    using S = UIPetSkinSuitPanel;
    // Skin 62 is not unlocked here, so the hold must work on a skin the pet does not own.
    SetPet({61}, {});
    auto* panel = Open<S>(S::PanelName);
    ASSERT_NE(panel, nullptr);
    PetSkinSuitItem_Skin* skin = SkinRow(SuitRow(panel, 71), 1);  // skin 62
    ASSERT_NE(skin, nullptr);
    ZtUIEventListener* listener = ZtUIEventListener::Get(skin->gameObject());

    listener->OnPress(true);
    frames.StepFrames(19, 0.1f);
    // The ten frames after the release add a full second. If the hold went on counting, it would
    // reach 2.9 s and preview the skin.
    listener->OnPress(false);
    frames.StepFrames(10, 0.1f);
    EXPECT_EQ(previews, std::vector<int>{}) << "released at 1.9 s";

    // A new press starts from zero. Had the 1.9 s of the first hold been kept, the preview would
    // come within these 19 frames.
    listener->OnPress(true);
    frames.StepFrames(19, 0.1f);
    EXPECT_EQ(previews, std::vector<int>{});
    // Brings the hold to 2.025 s. The slightly longer step leaves room for the rounding that
    // builds up when 0.1f is added 19 times.
    frames.Step(0.125f);
    EXPECT_EQ(previews, std::vector<int>{62});
    // Three more seconds with the press still held are enough for another full period, so a
    // repeating preview would add a second id.
    frames.StepFrames(30, 0.1f);
    EXPECT_EQ(previews, std::vector<int>{62}) << "once per hold";
}

}  // namespace
}  // namespace zt
