/*
 * Runs the window's scripts over built config rows and windows, with a fake server at the other
 * end of a loopback connection. SetPet hands a pet notice straight to UserPetMgr, Open shows a
 * window and steps frames until its rows are filled, and Click calls the listener directly. The
 * helpers then read marks, labels and grids back from the game objects into plain values to
 * compare. Requests are checked in the server's records, and a test that needs answers installs
 * the script first. SetPet comes before Open, because the list is built from the pet's unlocked
 * skins.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "combat/skills/SkillData.h"
#include "combat/ui/UISkillTipsItem.h"
#include "config/BinarySheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/UIPetHuanhuaPanel.h"
#include "features/pets/UIPetSkinAddPowerPanel.h"
#include "features/pets/UIPetSkinSuitPanel.h"
#include "features/pets/UIpet_panel.h"
#include "features/pets/UserPetMgr.h"
#include "features/pets/tests/LoopbackRecords.h"
#include "features/pets/tests/PetTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "net/tests/LoopbackPump.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/messages/pet_skill.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/CompanionServerScript.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/PetSkinWindowBuilder.h"
#include "testing/PetWindowBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "world/hud/ZtUIAvatar.h"

// The pet skin window over the loopback server: the order and marks of its
// skin list, the selected skin's information area, the unlock or put-on
// button with its requests and answers, the selection kept across redraws,
// the suit window's preview, and the pet window it stands in for.
namespace zt {
namespace {

using P = UIPetHuanhuaPanel;
// Goes into the notice and must come back in both requests.
constexpr int PetId = 50;
constexpr int Hp = pb::PROPERTY_HP_FIXED, Attack = pb::PROPERTY_PET_PROPERTY_ATTACK,
              Defence = pb::PROPERTY_PET_PROPERTY_DEFENCE;
constexpr int OwnedItem = 9201, MissingItem = 9202, OtherItem = 9203, Silver = 9001, BoundSilver = 9002;

// What one row of the skin list shows.
struct RowState {
    // The defaulted comparison covers all six fields, so an unexpected mark on a row fails a test
    // just as a missing one does.
    int id = 0;
    bool lockMark = false, grey = false, selected = false, inUse = false, red = false;
    bool operator==(const RowState&) const = default;
};
void PrintTo(const RowState& r, std::ostream* os) {
    *os << r.id << (r.lockMark ? " lock" : "") << (r.grey ? " grey" : "") << (r.selected ? " selected" : "")
        << (r.inUse ? " in-use" : "") << (r.red ? " red" : "");
}
// An unlocked row expects no lock, grey or red point, so those three are fixed to false.
RowState Owned(int id, bool selected = false, bool inUse = false) { return {id, false, false, selected, inUse, false}; }
// Here the red point comes before the selection, unlike the field order: Locked(64, false, true)
// is a selected row without a red point.
RowState Locked(int id, bool red = false, bool selected = false) { return {id, true, true, selected, false, red}; }

class PetSkinWindowTest : public testing::DataRootTest {
public:
    // Config rows, strings and window objects are in place before the manager starts and a window
    // is opened. A failed assertion at the end keeps the test body from running without a
    // connection.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // Group 61 to 64 and 66 (no row); 65 is outside the group. 63 costs
        // an owned item; 64 a missing item, another item and two currencies.
        // Suit 71 (61, 62) is ready once both are unlocked.
        testing::CompanionConfigBuilder config;
        // Items and currencies alternate on purpose: 9202 and 9203 belong in the cost grid, while
        // 9001 with 30 and 9002 with 50 compete for the one currency display.
        const std::string goldCost = "9202,2;9001,30;9203,1;9002,50";
        config.Pet({7, {{1, "Novice", 2, "", {}}}})
            .PetSkin({61, "Ember", 3, "9202,5", {}, {{Hp, 100}}, 71, "warm", {{2, 801}, {1, 802}, {2, 803}}})
            .PetSkin({62, "Frost", 4, "9202,5", {}, {{Attack, 20}}, 71, "cold", {{2, 801}}})
            .PetSkin({63, "Plain", 2, "9201,1", {}, {}, 0, "plain"})
            .PetSkin({64, "Gold", 5, goldCost, {}, {{Hp, 7}}, 72, "shiny"})
            .PetSkin({65, "Stray", 2, "", {}, {{Hp, 1}}})
            .SkinGroup({61, 62, 63, 64, 66})
            .PetSkinSuit({71, "Pair", {61, 62}, {{Defence, 5}}})
            .PetSkinSuit({72, "Gold set", {64, 61}, {{Defence, 9}}})
            .SuitGroup({71, 72})
            .Item(OwnedItem, 1)
            .Item(MissingItem, 1)
            .Item(OtherItem, 1)
            .Item(Silver, 202)
            .Item(BoundSilver, 206)
            .NoticeCode(-50504, "short");
        // A book row for each initial skill named above, so that the skill slot can find its data.
        for (int skill : {801, 802, 803}) config.PetSkillBook({0, skill, 0, 1, "skill " + std::to_string(skill)});
        // These rows supply the portrait names, such as head63 for skin 63, that the list rows
        // show as member 1. They stop at 65, as 66 has no skin row either.
        for (int id = 61; id <= 65; ++id)
            config.Row(BinarySheetConfigManager::DefaultSheet, id, "ConfCharacterSheet",
                       testing::RowMessage().Int32(1, id).Message(102, testing::RowMessage().String(6, "head" + std::to_string(id))));
        config.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(1, pb::EPropertyType_Name(pb::PROPERTY_HP_FIXED), "hp");
        strings->AddStaticString(1, pb::EPropertyType_Name(pb::PROPERTY_PET_PROPERTY_ATTACK), "attack");
        strings->AddStaticString(1, pb::EPropertyType_Name(pb::PROPERTY_PET_PROPERTY_DEFENCE), "defence");
        // The captions are short fixed words, so a test can tell from the button's text which of
        // its two actions it offers.
        strings->AddStaticString(P::TextGroup, P::PutOnKey, "put on");
        strings->AddStaticString(P::TextGroup, P::UnlockKey, "unlock");
        testing::PetWindowBuilder::InstallFrame(ui);
        testing::PetSkinWindowBuilder::InstallWithSkinWindow(ui);
        ui.InitManager();
        // Prompts arrive as event 107 with the text as parameter 0. They are collected here so a
        // test can count refusals.
        ClientEventManager::GetInstance()->RegisterEvent(107, EventDelegate([this](const ClientEvent& e) {
                                                             std::string text;
                                                             e.GetParameter(0, text);
                                                             prompts.push_back(text);
                                                         }));
        // One 9201 is exactly the price of skin 63. The bag holds no 9202, which 61, 62 and 64 ask
        // for, so 63 is the affordable one and the one whose locked row expects a red point.
        pettest::InitBag({{0, OwnedItem, 1}});
        // The handlers are registered before the connection is made, so that an answer finds its
        // handler from the start.
        NetHandlerRegister::RegisterAllHandler();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
    }
    // The client side goes first, then the server is stopped while the script it may still answer
    // through is alive.
    void TearDown() override {
        testing::DestroyNetManager();
        server.Stop();
    }

    // The notice does not travel over the connection, so the pet is set when this returns. The
    // order of the unlocked ids matters, since the list keeps it, and the skin in use need not be
    // among them.
    static void SetPet(int skin, std::vector<int> unlocked) {
        pb::PBMsgS2CPetNotify notice;
        pb::PBMsgPetInfo* info = notice.add_pet_info();
        info->set_pet_entity_id(PetId);
        info->set_pet_tpl_id(7);
        info->set_name(testing::CompanionServerScript::DemoPetName);
        info->set_jie(1);
        info->set_skin_id(skin);
        for (int id : unlocked) info->add_unlock_skin_id(id);
        pets()->OnlineNotifyPet(&notice);
    }
    static ZtUIManager* panels() { return SingleBase<ZtUIManager>::GetInstance(); }
    static UserPetMgr* pets() { return Singleton<UserPetMgr>::GetInstance(); }
    // Gives null when the panel is not a T, so tests assert on the result. A window that never
    // becomes visible is reported without ending the test.
    template <class T = P>
    T* Open(const std::string& name = P::PanelName) {
        panels()->ShowPanel(name, true);
        EXPECT_TRUE(frames.StepUntil([&] { return panels()->IsPanelVisible(name); }));
        frames.Step();
        frames.Step();  // list rows fill on their next frame
        return dynamic_cast<T*>(panels()->GetPanel(name));
    }
    // No frame is stepped here: a test that reads right after a click relies on the handler doing
    // its work at once, and steps or pumps frames itself where it must wait.
    static void Click(engine::GameObject* go) { ZtUIEventListener::Get(go)->OnClick(); }
    static void Click(UIPanelBase* panel, const char* path) { Click(ObjectCommon::GetChild(panel->gameObject(), path)); }
    static std::string Text(UIPanelBase* panel, const char* path) {
        auto* label = ObjectCommon::GetChildUILabel(panel->gameObject(), path);
        // The question mark keeps a missing label apart from one with empty text.
        return label ? label->text() : "?";
    }
    static bool Shown(UIPanelBase* panel, const char* path) {
        engine::GameObject* go = ObjectCommon::GetChild(panel->gameObject(), path);
        // A child that does not exist counts as hidden, so a false result alone does not prove
        // that the path is right.
        return go && go->activeSelf();
    }
    // The shown slots of a grid, in order.
    static std::vector<UIItemNormalScr*> Slots(UIPanelBase* panel, const char* gridPath) {
        // Inactive children are left out, as are active ones without an item script, so the result
        // can be shorter than the grid's child count.
        std::vector<UIItemNormalScr*> slots;
        for (engine::Transform* child : ObjectCommon::GetChild(panel->gameObject(), gridPath)->transform()->children())
            if (child->gameObject()->activeSelf())
                if (auto* slot = child->gameObject()->GetComponent<UIItemNormalScr>()) slots.push_back(slot);
        return slots;
    }
    static std::vector<int> Ids(UIPanelBase* panel, const char* gridPath) {
        std::vector<int> ids;
        for (UIItemNormalScr* slot : Slots(panel, gridPath)) ids.push_back(slot->TplID());
        return ids;
    }
    static std::vector<RowState> Rows(UIPanelBase* panel) {
        std::vector<RowState> rows;
        // The values follow the field order of RowState. Member 10 is the lock mark, and the grey
        // state is taken from member 1, the portrait.
        for (UIItemNormalScr* s : Slots(panel, P::SkinGridPath))
            rows.push_back({s->TplID(), s->MemberVisible(10), s->MemberGray(1), s->MemberVisible(P::MemberSelect),
                            s->MemberVisible(P::MemberInUse), s->MemberVisible(P::MemberRedPoint)});
        return rows;
    }
    // Searches the grid anew on each call. Call it again after an answer instead of keeping the
    // pointer, because the list is rebuilt; a skin without a shown row gives null.
    static UIItemNormalScr* SkinRow(UIPanelBase* panel, int id) {
        for (UIItemNormalScr* slot : Slots(panel, P::SkinGridPath))
            if (slot->TplID() == id) return slot;
        return nullptr;
    }
    // The grid's property rows as "name=value".
    static std::vector<std::string> Properties(UIPanelBase* panel, const char* gridPath) {
        std::vector<std::string> rows;
        for (engine::Transform* child : ObjectCommon::GetChild(panel->gameObject(), gridPath)->transform()->children()) {
            engine::GameObject* row = child->gameObject();
            // Hidden rows are skipped, so a skin without bonuses reads as an empty list even if
            // the grid still has row objects.
            if (!row->activeSelf()) continue;
            rows.push_back(ObjectCommon::GetChildUILabel(row, PetPropertyTabItem::NameLabelPath)->text() + "=" +
                           ObjectCommon::GetChildUILabel(row, PetPropertyTabItem::ValueLabelPath)->text());
        }
        return rows;
    }
    // The skill the slot shows and its level, or 0 and 0.
    static std::pair<int, int> ShownSkill(UIPanelBase* panel) {
        // A slot without skill data gives the same 0 and 0 as a slot without the script, which is
        // how a skin with no initial skill reads.
        auto* tips = ObjectCommon::GetChild(panel->gameObject(), P::SkillSlotPath)->GetComponent<UISkillTipsItem>();
        if (!tips || !tips->skillData()) return {0, 0};
        return {tips->skillData()->get_SkillId(), tips->skillData()->GetSkillLevel()};
    }
    static UIButton* Button(UIPanelBase* panel) { return ObjectCommon::GetChildUIButton(panel->gameObject(), P::UnlockBtnPath); }

    // Installed by the tests that need it; before the server, whose thread
    // answers through it until the server is gone.
    testing::CompanionServerScript script;
    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture ui;
    NetManager* net = nullptr;
    std::vector<std::string> prompts;
};

// The two cases differ in whether the skin in use is itself unlocked, which decides if its row is
// marked at all.
TEST_F(PetSkinWindowTest, UnlockedSkinsComeFirstThenTheGroupsLockedOnesWithTheAffordableRedPoint) {
    struct Case {
        const char* name;
        int skin;
        std::vector<int> unlocked;
        std::vector<RowState> rows;
        bool suitRed;
    };
    // In the first case 61 and 62 are both unlocked, which makes suit 71 ready and lights the suit
    // red point. In the second, 61 is in use but not unlocked: its row stays a plain locked one
    // without the selected or in-use mark, while the information area still shows it.
    const Case cases[] = {
        // Unlocked ones in the pet's order, 65 though outside the group; 66 has no row.
        {"three unlocked", 62, {62, 65, 61}, {Owned(62, true, true), Owned(65), Owned(61), Locked(63, true), Locked(64)}, true},
        {"none unlocked", 61, {}, {Locked(61), Locked(62), Locked(63, true), Locked(64)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetPet(c.skin, c.unlocked);
        P* panel = Open();
        ASSERT_NE(panel, nullptr);
        // Compares order and all marks at once, so a skin listed twice, or a row for 66, would
        // fail here too.
        EXPECT_EQ(Rows(panel), c.rows);
        EXPECT_EQ(Shown(panel, P::SuitRedPointPath), c.suitRed);
        // The information area shows the skin in use, listed as owned or not.
        EXPECT_EQ(panel->get_selectSkinId(), c.skin);
        EXPECT_EQ(Text(panel, P::NameLabelPath), pets()->GetColoredPetSkinName(c.skin));
        // The avatar is asked for the skin's id, so the model must follow the same skin as the
        // name.
        EXPECT_EQ(ObjectCommon::GetChild(panel->gameObject(), P::AvatarPath)->GetComponent<ZtUIAvatar>()->shownNpcId, c.skin);
        EXPECT_EQ(SkinRow(panel, 63)->MemberValue(1), "head63");
        // The window is closed and waited for, so that the next case builds its list on a new
        // opening rather than reading the rows of this one.
        panels()->ShowPanel(P::PanelName, false);
        ASSERT_TRUE(frames.StepUntil([] { return !panels()->IsPanelVisible(P::PanelName); }));
    }
}

// Walks through four skins in one opening, chosen so that each click has to replace or hide
// something the skin before it showed.
TEST_F(PetSkinWindowTest, TheSelectedSkinShowsItsBonusesSkillCostAndSuit) {
    SetPet(62, {62, 65, 61});
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, P::DescLabelPath), "cold");
    EXPECT_EQ(Properties(panel, P::PropertyGridPath), std::vector<std::string>{"attack=20"});
    EXPECT_EQ(ShownSkill(panel), (std::pair{801, 1})) << "the initial skill at level 1";
    EXPECT_FALSE(Shown(panel, P::UnlockRootPath)) << "an unlocked skin shows no cost";
    EXPECT_EQ(Text(panel, P::SuitNameLabelPath), "Pair");
    // Suit 71 consists of 61 and 62. Both are unlocked, so neither is grey.
    EXPECT_EQ(Ids(panel, P::SuitSkinGridPath), (std::vector<int>{61, 62}));
    for (UIItemNormalScr* slot : Slots(panel, P::SuitSkinGridPath)) EXPECT_FALSE(slot->MemberGray(1)) << slot->TplID();
    EXPECT_EQ(Properties(panel, P::SuitPropertyGridPath), std::vector<std::string>{"defence=5"});

    Click(SkinRow(panel, 61)->gameObject());
    EXPECT_EQ(Text(panel, P::NameLabelPath), pets()->GetColoredPetSkinName(61));
    EXPECT_EQ(Properties(panel, P::PropertyGridPath), std::vector<std::string>{"hp=100"});
    // Skin 61 lists 801 and 803 under kind 2 and 802 under kind 1. The slot passes over 802, and
    // 803 replaces 801.
    EXPECT_EQ(ShownSkill(panel), (std::pair{803, 1})) << "the last initial skill of the shown kind";

    Click(SkinRow(panel, 64)->gameObject());
    EXPECT_TRUE(Shown(panel, P::UnlockRootPath));
    // Of the four parts of goldCost, 9202 and 9203 get rows in the grid; the two currencies do
    // not.
    EXPECT_EQ(Ids(panel, P::CostGridPath), (std::vector<int>{MissingItem, OtherItem})) << "a row per item cost";
    EXPECT_TRUE(Shown(panel, P::CurrencyPath));
    // The currencies share one display, so the 50 of 9002 replaces the 30 of 9001.
    EXPECT_EQ(Text(panel, (std::string(P::CurrencyPath) + "/Num").c_str()), "50") << "the last currency cost";
    EXPECT_EQ(Text(panel, P::SuitNameLabelPath), "Gold set");
    std::vector<std::pair<int, bool>> suitSkins;
    // The slots follow the suit's own order, 64 before 61, rather than the order of the skin list.
    // Locked 64 is grey and unlocked 61 is not.
    for (UIItemNormalScr* slot : Slots(panel, P::SuitSkinGridPath)) {
        suitSkins.emplace_back(slot->TplID(), slot->MemberGray(1));
        EXPECT_FALSE(slot->MemberVisible(10)) << "suit skins carry no lock mark";
    }
    EXPECT_EQ(suitSkins, (std::vector<std::pair<int, bool>>{{64, true}, {61, false}}));
    EXPECT_EQ(Properties(panel, P::SuitPropertyGridPath), std::vector<std::string>{"defence=9"});

    // A skin without bonuses, suit or initial skill: nothing of the skin
    // before stays in the bonuses or the skill, and the button is its own.
    Click(SkinRow(panel, 63)->gameObject());
    EXPECT_EQ(Text(panel, P::NameLabelPath), pets()->GetColoredPetSkinName(63));
    EXPECT_EQ(Properties(panel, P::PropertyGridPath), std::vector<std::string>{});
    EXPECT_EQ(ShownSkill(panel), (std::pair{0, 0}));
    // The two cost rows of skin 64 must shrink to one, and its currency display must go, since 63
    // costs a single item.
    EXPECT_EQ(Ids(panel, P::CostGridPath), std::vector<int>{OwnedItem});
    EXPECT_FALSE(Shown(panel, P::CurrencyPath));
    // Skin 63 has suit 0, so the name left by skin 64 remains.
    EXPECT_EQ(Text(panel, P::SuitNameLabelPath), "Gold set") << "a skin without a suit row keeps the suit area";
}

// Covers the button's three outcomes: disabled for the skin in use, a request for an unlocked or
// affordable skin, and a prompt without a request for one that costs too much.
TEST_F(PetSkinWindowTest, TheButtonPutsOnAnUnlockedSkinAndUnlocksOnlyAnAffordableOne) {
    // No script is installed, so the requests get no answer. The pet keeps skin 62 and the same
    // unlocked skins through all four cases, and none of them changes the next.
    SetPet(62, {62, 65, 61});
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int skin;
        const char* caption;
        bool inUse;
        bool refused;
    };
    // Clicked in this order; the refused one goes before the sent ones, so
    // that it would have reached the server before them.
    for (const Case& c : {Case{62, "put on", true, false}, Case{64, "unlock", false, true}, Case{61, "put on", false, false},
                          Case{63, "unlock", false, false}}) {
        SCOPED_TRACE(c.skin);
        Click(SkinRow(panel, c.skin)->gameObject());
        EXPECT_EQ(panel->get_selectSkinId(), c.skin);
        // A click moves the selection without adding or dropping rows: three unlocked skins and
        // two locked ones stay listed.
        EXPECT_EQ(Ids(panel, P::SkinGridPath).size(), 5u);
        // Checks every row, so a mark left behind on the skin selected before fails as well.
        for (UIItemNormalScr* slot : Slots(panel, P::SkinGridPath))
            EXPECT_EQ(slot->MemberVisible(P::MemberSelect), slot->TplID() == c.skin) << slot->TplID();
        EXPECT_EQ(Button(panel)->label->text(), c.caption);
        EXPECT_EQ(Button(panel)->gray(), c.inUse);
        EXPECT_EQ(Button(panel)->isEnabled(), !c.inUse);
        // Emptied for each case, so that the count below belongs to this click alone.
        prompts.clear();
        // The button of the skin in use is left alone, as it is disabled.
        if (!c.inUse) Click(panel, P::UnlockBtnPath);
        EXPECT_EQ(prompts.size(), c.refused ? 1u : 0u);
    }
    // Skin 61 is the one put on. A record for 62, whose button was not clicked, would change the
    // count or the id.
    const auto putOn = testing::SentRecords<pb::PBMsgC2SPetHuanHuaReq>(server, pb::ID_C2S_PET_HUANHUA_REQ, 1);
    ASSERT_EQ(putOn.size(), 1u);
    EXPECT_EQ(putOn[0].pet_entity_id(), PetId);
    EXPECT_EQ(putOn[0].appearance_id(), 61);
    // The bag covers the cost of 63 but not that of 64, so one request with 63 is expected.
    const auto unlocks = testing::SentRecords<pb::PBMsgC2SPetUnlockSkinReq>(server, pb::ID_C2S_PET_UNLOCK_SKIN_REQ, 1);
    ASSERT_EQ(unlocks.size(), 1u) << "the unaffordable skin sent nothing";
    EXPECT_EQ(unlocks[0].pet_entity_id(), PetId);
    EXPECT_EQ(unlocks[0].appearance_id(), 63);
}

// Takes skin 63 from locked to unlocked to in use through the same button, with the server's
// answers driving each change.
TEST_F(PetSkinWindowTest, AnswersRebuildTheListAndKeepTheSelection) {
    // Installed before the first request, which would otherwise go unanswered and let the wait
    // below run out.
    script.Install(server);
    SetPet(62, {62, 65, 61});
    P* panel = Open();
    ASSERT_NE(panel, nullptr);

    Click(SkinRow(panel, 63)->gameObject());
    Click(panel, P::UnlockBtnPath);
    // The row is looked up twice in each round and tested for null, since the list may be between
    // two builds when the condition runs. The vanished lock mark is the sign that the answer has
    // arrived.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return SkinRow(panel, 63) && !SkinRow(panel, 63)->MemberVisible(10); }));
    // Skin 63 joins the unlocked ones at the end, after 62, 65 and 61. Skin 62 is still in use but
    // lost the selection to the click on 63.
    EXPECT_EQ(Rows(panel), (std::vector<RowState>{Owned(62, false, true), Owned(65), Owned(61), Owned(63, true), Locked(64)}))
        << "the unlocked skin moves up, still selected, without its red point";
    EXPECT_EQ(Button(panel)->label->text(), "put on");
    EXPECT_TRUE(Button(panel)->isEnabled());

    // Since 63 is now unlocked, the same button sends the put-on request instead of a second
    // unlock.
    Click(panel, P::UnlockBtnPath);
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return SkinRow(panel, 63) && SkinRow(panel, 63)->MemberVisible(P::MemberInUse); }));
    // The in-use mark moves from 62 to 63. The order stays, as putting on a skin does not change
    // the unlocked list.
    EXPECT_EQ(Rows(panel), (std::vector<RowState>{Owned(62), Owned(65), Owned(61), Owned(63, true, true), Locked(64)}));
    EXPECT_TRUE(Button(panel)->gray());
    EXPECT_FALSE(Button(panel)->isEnabled());

    // A locked selection is marked again after a rebuild too.
    Click(SkinRow(panel, 64)->gameObject());
    // Raises the change event by hand, so the list is rebuilt without any change to the pet. What
    // is tested is the selection being restored, not an answer.
    ClientEventManager::GetInstance()->PushEvent(P::EventSkinsChanged, true, 0.0f);
    // Rows fill a frame after the list is built, so the marks are read after this step.
    frames.Step();
    // Skin 64 is the last of the group with a row, so it is the last one listed. The true is its
    // selection, the false its red point.
    EXPECT_EQ(Rows(panel).back(), Locked(64, false, true));
    EXPECT_EQ(Text(panel, P::NameLabelPath), pets()->GetColoredPetSkinName(64));
}

// The pet window is opened first, as it has to be on screen for the skin window to hide it and
// bring it back.
TEST_F(PetSkinWindowTest, TheSkinWindowStandsInForThePetWindowUntilItCloses) {
    SetPet(62, {62});
    // The pet window consists of three panels and counts as shown when all three are visible.
    const auto petWindowShown = [] {
        return panels()->IsPanelVisible(UserPetMgr::PetPanelName) && panels()->IsPanelVisible(UIpet_panel::InfoPanelName) &&
               panels()->IsPanelVisible(UIpet_panel::AttrPanelName);
    };
    // This is not the opposite of petWindowShown: with one or two of the three panels visible both
    // are false, so a half-finished switch satisfies neither wait.
    const auto petWindowHidden = [] {
        for (const char* name : {UserPetMgr::PetPanelName, UIpet_panel::InfoPanelName, UIpet_panel::AttrPanelName})
            if (panels()->IsPanelVisible(name)) return false;
        return true;
    };
    Open<UIpet_panel>(UserPetMgr::PetPanelName);
    ASSERT_TRUE(frames.StepUntil(petWindowShown));

    struct Case {
        const char* how;
        void (*close)(P*);
    };
    // The lambdas capture nothing, so they convert to the plain function pointer in Case. Closing
    // by name bypasses the button, which shows that the return of the pet window does not hang on
    // the button's click.
    const Case cases[] = {{"close button", [](P* panel) { Click(panel, P::CloseBtnPath); }},
                          {"closed by name", [](P*) { panels()->ShowPanel(P::PanelName, false); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        P* panel = Open();
        ASSERT_NE(panel, nullptr);
        // The second case also relies on the first having restored the pet window, since it is not
        // opened again.
        EXPECT_TRUE(frames.StepUntil(petWindowHidden));
        c.close(panel);
        // Both conditions are waited for together, because the panels may change on different
        // frames.
        EXPECT_TRUE(frames.StepUntil([&] { return petWindowShown() && !panels()->IsPanelVisible(P::PanelName); }));
    }
}

// Follows a preview from the suit window back into the skin window, then selects through the
// information area.
TEST_F(PetSkinWindowTest, HoldingASuitSkinPreviewsItHereAndClosesTheSuitWindow) {
    SetPet(62, {62, 65, 61});
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    Click(panel, P::SuitBtnPath);
    auto* suits = Open<UIPetSkinSuitPanel>(UIPetSkinSuitPanel::PanelName);
    ASSERT_NE(suits, nullptr);
    // The skin window has to stay open under the suit window, since it is the one that shows the
    // preview.
    ASSERT_TRUE(panels()->IsPanelVisible(P::PanelName));
    PetSkinSuitItem* gold = nullptr;
    // Rows are matched by the suit id they carry, so their position does not matter. Null entries
    // and rows that hold no int are passed over.
    for (PetSkinSuitItem* row : suits->get_suitList()->GetInstanceList<PetSkinSuitItem>())
        if (int id = 0; row && row->get_data().TryGet(id) && id == 72) gold = row;
    ASSERT_NE(gold, nullptr);
    // Suit 72 lists 64 before 61, so index 0 is skin 64, a locked one.
    auto* skin64 = ObjectCommon::GetChildUIListView(gold->gameObject(), PetSkinSuitItem::SkinListPath)
                       ->GetInstance<PetSkinSuitItem_Skin>(0);
    ASSERT_NE(skin64, nullptr);

    ZtUIEventListener::Get(skin64->gameObject())->OnPress(true);
    // 21 frames of 0.1 s make 2.1 s, one frame past the two seconds a hold needs. The press is
    // never released, so the preview must come from the hold itself.
    frames.StepFrames(21, 0.1f);
    EXPECT_TRUE(frames.StepUntil([] { return !panels()->IsPanelVisible(UIPetSkinSuitPanel::PanelName); }));
    EXPECT_TRUE(panels()->IsPanelVisible(P::PanelName));
    EXPECT_EQ(panel->get_selectSkinId(), 64);
    EXPECT_EQ(Text(panel, P::NameLabelPath), pets()->GetColoredPetSkinName(64));
    EXPECT_EQ(Rows(panel).back(), Locked(64, false, true));
    // Skin 62 is still in use, but the preview took its selection.
    EXPECT_FALSE(SkinRow(panel, 62)->MemberVisible(P::MemberSelect));
    // The button follows the previewed skin, not the skin in use before it.
    EXPECT_EQ(Button(panel)->label->text(), "unlock");
    EXPECT_FALSE(Button(panel)->gray());
    EXPECT_TRUE(Button(panel)->isEnabled());

    // A suit skin of the information area selects that skin.
    UIItemNormalScr* suitSkin61 = Slots(panel, P::SuitSkinGridPath).back();
    ASSERT_EQ(suitSkin61->TplID(), 61);
    Click(suitSkin61->gameObject());
    EXPECT_EQ(panel->get_selectSkinId(), 61);
    EXPECT_TRUE(SkinRow(panel, 61)->MemberVisible(P::MemberSelect));
    // 61 is unlocked and not in use, so the caption changes from unlock to put on.
    EXPECT_EQ(Button(panel)->label->text(), "put on");

    Click(panel, P::PowerBtnPath);
    EXPECT_TRUE(frames.StepUntil([] { return panels()->IsPanelVisible(UIPetSkinAddPowerPanel::PanelName); }));
}

}  // namespace
}  // namespace zt
