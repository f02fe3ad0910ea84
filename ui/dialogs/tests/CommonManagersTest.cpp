/*
 * Tests three small managers that open shared panels: one for progress runs, one for rule texts
 * and one for choosing a piece of equipment. Each fixture installs the configuration its manager
 * reads and registers the panels it opens. The tests then call the manager and check the panel's
 * arguments, whether it is shown, and the manager's public state. Events are pushed through the
 * shared event manager, and the progress tests read their effect straight after the push.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/XmlConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/equip/EquipPromoteController.h"
#include "features/equip/tests/EquipTestSupport.h"
#include "features/items/PackDataManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/ItemFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/CommonProgressManager.h"
#include "ui/dialogs/CommonSelectManager.h"
#include "ui/framework/CommonRuleManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {
namespace {

using testing::RowMessage;

ZtUIManager* Ui() { return SingleBase<ZtUIManager>::GetInstance(); }
ClientEventManager* Events() { return ClientEventManager::GetInstance(); }

// The progress configuration: a background and the gathering kind's data.
RowMessage ProgressConfig() {
    // Entries carry a name, an icon and a text. Gather stands second while the tests ask for it as
    // kind 3, so an entry's place does not give its kind.
    return RowMessage()
        .String(1, CommonProgressManager::ConfigName)
        .Message(11, RowMessage().String(1, "GuildBoss").String(2, "boss_icon").String(3, "To the boss"))
        .Message(11, RowMessage().String(1, "Gather").String(2, "herb_icon").String(3, "Gathering"))
        .String(12, "bar_bkg");
}

// A rule row of the default id sheet.
RowMessage Rule(int id, int limitTimes) { return RowMessage().Int32(1, id).String(13, "rule.png").Int32(14, limitTimes); }

// Counts InterruptEvent, which the manager raises when an event breaks off the current run.
class CommonProgressManagerTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder()
            .Object(CommonProgressManager::ConfigName, "ConfCommonProgress", ProgressConfig().bytes())
            .Install();
        panels.Panel(CommonProgressManager::PanelName, 99);
        Events()->RegisterEvent(CommonProgressManager::InterruptEvent,
                                EventDelegate([this](const ClientEvent&) { ++interrupts; }));
    }
    static CommonProgressManager* Progress() { return CommonProgressManager::GetInstance(); }
    // Refers to the argument list kept in the panel's info, so read it after InitProgress and
    // again after a later one.
    static const runtime::BoxArray& Args() { return Ui()->GetPanelInfo(CommonProgressManager::PanelName)->args; }
    // The result of Get is dereferenced unchecked: the argument at this place must hold a
    // std::string.
    static std::string Text(int i) { return *Args()[static_cast<size_t>(i)].Get<std::string>(); }
    // Starts a run with panel type 0, a fixed flag and number and no callbacks, for tests where
    // just the kind and the text matter.
    void Init(int type, std::string desc = {}) {
        Progress()->InitProgress(0, type, true, 5, std::move(desc), nullptr, nullptr, nullptr);
    }
    testing::UiPanelFixture panels;
    int interrupts = 0;
};

TEST_F(CommonProgressManagerTest, PanelGetsTheConfiguredTextsInItsArgumentOrder) {
    // The flag, number and panel type differ from those in Init, so values mixed up between places
    // would show.
    Progress()->InitProgress(1, 3, false, 7, "", nullptr, nullptr, nullptr);
    // The order differs from that of the parameters: background, icon and text come first, then
    // the flag and the number. The last three places are not read here.
    ASSERT_EQ(Args().size(), 8u);
    EXPECT_EQ(Text(0), "bar_bkg");
    EXPECT_EQ(Text(1), "herb_icon");
    EXPECT_EQ(Text(2), "Gathering") << "an empty description takes the configured one";
    EXPECT_EQ(*Args()[3].Get<bool>(), false);
    EXPECT_EQ(*Args()[4].Get<int>(), 7);
    EXPECT_EQ(Progress()->curProgressPanelType, 1);
    EXPECT_EQ(Progress()->curProgressType, 3);

    // Kind 2 also follows kind 3 in the same manager, so an icon left over from the previous run
    // would be caught.
    Init(2, "Home");  // no data for this kind: no icon, the caller's text
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(Text(2), "Home");
    EXPECT_EQ(Progress()->curProgressPanelType, 0);
}

TEST_F(CommonProgressManagerTest, WithoutConfigurationTheBuiltInBackgroundIsUsed) {
    // Installs a fixture without the progress object, in place of the one from SetUp.
    testing::ItemFixtureBuilder().Install();
    Init(3, "Dig");
    EXPECT_EQ(Text(0), CommonProgressManager::DefaultBkg);
    EXPECT_EQ(Text(1), "");
    EXPECT_EQ(Progress()->GetProgressData(3), nullptr);
}

TEST_F(CommonProgressManagerTest, OnlyTheCurrentKindsEventsInterrupt) {
    Init(3);
    // Event 56 belongs to kind 3: it ends the run, which sets the kind back to 0, and raises the
    // interrupt once.
    Events()->PushEvent(56, true, 0.0f);
    EXPECT_EQ(Progress()->curProgressType, 0);
    EXPECT_EQ(interrupts, 1);

    Init(1);
    Init(3);  // replaces the guild-boss run: its 1404 and 6927 no longer interrupt
    // The list is replaced, not extended. Had the events of kind 1 stayed, 1404 would end the new
    // run.
    EXPECT_EQ(Progress()->interruptEventIds, (std::vector<std::int32_t>{56}));
    for (int id : {1404, 6927}) Events()->PushEvent(id, true, 0.0f);
    EXPECT_EQ(Progress()->curProgressType, 3);
    EXPECT_EQ(interrupts, 1);

    // Some events serve several kinds: 1404 interrupts 1 and 2, 1416 interrupts 2 and 6, and 56
    // interrupts 3 and 7.
    struct Case {
        int type;
        std::vector<std::int32_t> events;
    } cases[] = {{0, {}}, {1, {1404, 6927}}, {2, {1404, 1416}}, {3, {56}}, {4, {8554}},
                 {5, {}}, {6, {1416}},       {7, {56}}};
    for (const auto& c : cases) {
        for (const std::int32_t id : c.events) {
            // The run starts anew for each event, because the event before it has ended the run.
            Init(c.type);
            const int before = interrupts;
            Events()->PushEvent(id, true, 0.0f);
            EXPECT_EQ(interrupts, before + 1) << "type " << c.type << " event " << id;
            EXPECT_EQ(Progress()->curProgressType, 0);
        }
        // Started once more because the last interrupt ended the run. For kinds 0 and 5, which
        // have no events, this is the one check made.
        Init(c.type);
        EXPECT_EQ(Progress()->interruptEventIds, c.events) << "type " << c.type;
    }
}

class CommonRuleManagerTest : public testing::DataRootTest {
protected:
    // Rule 31 may be shown three times when limited; rule 32 has limit 0, which stands for no
    // limit.
    void SetUp() override {
        testing::ItemFixtureBuilder()
            .SheetRow(31, "ConfRuleInfo", Rule(31, 3).bytes())
            .SheetRow(32, "ConfRuleInfo", Rule(32, 0).bytes())
            .Install();
        panels.Panel(CommonRuleManager::RulePanelName, 99);
        panels.Panel(CommonRuleManager::ImageRulePanelName, 99);
    }
    // Whether the call opened the image rule panel (closed again afterwards).
    static bool Opens(int ruleId, bool limited) {
        Singleton<CommonRuleManager>::GetInstance()->ShowImageRule(ruleId, limited);
        const bool shown = Ui()->IsPanelShown(CommonRuleManager::ImageRulePanelName);
        // Closed again, so that the next call's answer does not come from a panel still open.
        Ui()->ShowPanel(CommonRuleManager::ImageRulePanelName, false);
        return shown;
    }
    testing::UiPanelFixture panels;
};

TEST_F(CommonRuleManagerTest, LimitedImageRuleOpensUpToItsLimitAcrossStoreReloads) {
    std::vector<bool> opened;
    for (int i = 0; i < 4; ++i) {
        opened.push_back(Opens(31, true));
        engine::PlayerPrefs::ResetForTest();  // the next showing reads the store from disk
    }
    // With a limit of 3 the fourth showing is refused. The store is read afresh between calls, so
    // the count must have been saved and not just kept in memory.
    EXPECT_EQ(opened, (std::vector<bool>{true, true, true, false}));
    EXPECT_TRUE(Opens(31, false)) << "unlimited showing ignores the count";
    // Four limited calls have used up the limit, and the unlimited showing in between must not
    // free it.
    EXPECT_FALSE(Opens(31, true)) << "and does not reset it";
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Opens(32, true)) << "limit 0 always opens";
    EXPECT_FALSE(Opens(99, false)) << "no record, no panel";
}

TEST_F(CommonRuleManagerTest, CommonRuleOpensWithItsRecord) {
    auto* rules = Singleton<CommonRuleManager>::GetInstance();
    rules->ShowCommonRule(99);
    EXPECT_FALSE(Ui()->IsPanelShown(CommonRuleManager::RulePanelName));
    rules->ShowCommonRule(32);
    ASSERT_TRUE(Ui()->IsPanelShown(CommonRuleManager::RulePanelName));
    const auto& args = Ui()->GetPanelInfo(CommonRuleManager::RulePanelName)->args;
    ASSERT_EQ(args.size(), 1u);
    // The box holds a pointer and Get returns a pointer to what it holds, hence the two levels. A
    // null result would mean the argument has another type.
    const ConfRuleInfo* const* rule = args[0].Get<const ConfRuleInfo*>();
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ((*rule)->id(), 32);
}

class CommonSelectManagerTest : public testing::DataRootTest {
protected:
    // The two titles differ, so GetTitleText shows which of the two was chosen.
    void SetUp() override {
        equiptest::EquipItems().Install();
        SingleBase<EquipPromoteController>::GetInstance()->Init();
        panels.Panel(CommonSelectManager::PanelName, 99);
        auto* texts = StaticStringMgr::GetInstance();
        texts->AddStaticString(CommonSelectManager::TextType, CommonSelectManager::TitleMatchKey, "same stage");
        texts->AddStaticString(CommonSelectManager::TextType, CommonSelectManager::TitleNoMatchKey, "any stage");
    }
    // Packs the grids into a message body, parses it back and hands it to the pack manager as an
    // initial pack. It returns void because ASSERT_TRUE can be used only in such functions.
    static void Bag(const std::vector<testing::GridSpec>& grids) {
        auto bag = std::make_shared<pb::PBMsgS2CItemPackInit>();
        ASSERT_TRUE(bag->ParseFromString(testing::PackInitBody({testing::MakePack(1, 40, grids)})));
        Singleton<PackDataManager>::GetInstance()->OnItemPackInit(bag);
    }
    // Keeps the order of the list, so comparisons check the order as well as the members.
    static std::vector<int> Listed() {
        std::vector<int> positions;
        for (const PackItemPtr& item : CommonSelectManager::instance()->selectList)
            positions.push_back(item->get_Position());
        return positions;
    }
    testing::UiPanelFixture panels;
};

TEST_F(CommonSelectManagerTest, CandidatesAtTheStageElseAllWithTheMatchingTitle) {
    using equiptest::Sword;
    // The helmet shares stage 2 with the second sword, so the search for stage 2 fails if it goes
    // by stage alone.
    Bag({{.pos = 3, .tpl = Sword, .equip = true, .stage = 1},
         {.pos = 4, .tpl = Sword, .equip = true, .stage = 2},
         {.pos = 5, .tpl = equiptest::Helmet, .equip = true, .stage = 2}});
    auto* select = CommonSelectManager::instance();
    struct Case {
        int stage;
        std::vector<int> positions;
        // Stage 2 finds the sword at 4 and stage 1 the one at 3. No sword has stage 3, so both are
        // offered under the other title.
        const char* title;
    } cases[] = {{2, {4}, "same stage"}, {3, {3, 4}, "any stage"}, {1, {3}, "same stage"}};
    for (const auto& c : cases) {
        // Hidden before each call, so the last check proves that this call opened the panel.
        Ui()->ShowPanel(CommonSelectManager::PanelName, false);
        EXPECT_TRUE(select->OpenAdvanceSelectPanel(1, Sword, c.stage));
        EXPECT_EQ(Listed(), c.positions) << "stage " << c.stage;
        EXPECT_EQ(select->GetTitleText(), c.title);
        EXPECT_TRUE(Ui()->IsPanelShown(CommonSelectManager::PanelName));
    }
    Ui()->ShowPanel(CommonSelectManager::PanelName, false);
    // The preceding case left a sword in the list, so this also checks that a failed search
    // empties it.
    EXPECT_FALSE(select->OpenAdvanceSelectPanel(1, equiptest::Dress, 1)) << "none of the template";
    EXPECT_TRUE(Listed().empty());
    EXPECT_FALSE(Ui()->IsPanelShown(CommonSelectManager::PanelName));
}

TEST_F(CommonSelectManagerTest, ThePieceBeingPromotedIsNeverACandidate) {
    using equiptest::Sword;
    // Stage 1 has a next stage, so the promotion screen lists both.
    Bag({{.pos = 3, .tpl = Sword, .equip = true, .stage = 1}, {.pos = 4, .tpl = Sword, .equip = true, .stage = 1}});
    auto* hub = SingleBase<EquipPromoteController>::GetInstance();
    hub->SelectEquipItem(0, 11, 1, 3);
    hub->OpenAdvancePanelFromPack();
    ASSERT_NE(hub->GetSelectEquipItem(), nullptr);
    // The chosen piece is read from the controller, so the test does not depend on which of the
    // two equal swords it picks.
    const int chosen = hub->GetSelectEquipItem()->get_PackItem()->get_Position();
    const int other = chosen == 3 ? 4 : 3;

    auto* select = CommonSelectManager::instance();
    EXPECT_TRUE(select->OpenAdvanceSelectPanel(1, Sword, 1));
    // Both swords have stage 1, so the chosen one is missing because it is being promoted, not
    // because of its stage.
    EXPECT_EQ(Listed(), (std::vector<int>{other}));
    EXPECT_TRUE(select->hasStageMatch);
    // Takes the other path, where no piece matches the stage; the chosen piece has to be left out
    // there as well.
    EXPECT_TRUE(select->OpenAdvanceSelectPanel(1, Sword, 2));
    EXPECT_EQ(Listed(), (std::vector<int>{other})) << "no match: the rest, still without the chosen piece";
    EXPECT_FALSE(select->hasStageMatch);
}

}  // namespace
}  // namespace zt
