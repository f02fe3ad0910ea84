/*
 * Drives the guild setting window against a scripted server and checks what it shows, what it
 * sends and what it forgets. The fixture puts four join conditions into the configuration and then
 * stores one known set of settings through a real save. The tests open the window, click its
 * buttons by path and compare the requests the server received with the guild's local data. The
 * fixture's save is itself a setting request, so every count of that request has to allow for it.
 */
#include "config/ConfGuild.h"
#include "features/guild/panels/UIGuildSettingPanel.h"
#include "features/guild/panels/tests/GuildPanelTestSupport.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIToggle.h"
#include "ui/widgets/UICenterOnChild.h"

// The recruitment settings: the stored values, the condition wheel and the
// one request that carries all three.
namespace zt {
namespace {

using namespace guildpaneltest;
using W = UIGuildSettingPanel;

class GuildSettingWindowTest : public GuildPanelTest {
public:
    // The constructor runs before SetUp, so the title is in place before the base fixture starts.
    // Store needs a title whose save the server accepts.
    GuildSettingWindowTest() { ownTitle = 2; }
    void SetUp() override {
        GuildPanelTest::SetUp();
        panels.Prefab(GuildController::SettingPanelName, *testing::GuildSettingPanelPrefab());
        // The join conditions, two of them at level 30.
        auto* config = const_cast<ConfGuild*>(guilds()->get_confGuild());
        // A stored level of 30 matches two rows, index 1 and index 2. The tests expect index 1, so
        // the order of these entries matters.
        for (auto [level, desc] : {std::pair{0, "anyone"}, {30, "level 30"}, {30, "also 30"}, {50, "level 50"}}) {
            ConfGuildJoinLevel& entry = config->mutable_join_level_list()->mutable_join_level()->emplace_back();
            entry.set_level(level);
            entry.set_desc(desc);
        }
        Store("Hi", true, 30);
    }
    // The guild's stored settings, as the server answers a save.
    void Store(const std::string& text, bool autoJoin, int level) {
        pb::PBGuildSet set;
        set.set_advertisement(text);
        set.set_auto_join(autoJoin);
        set.set_min_level(level);
        // Counted before sending, so that the wait below cannot be satisfied by an earlier save.
        const std::size_t before = SentCount(pb::ID_C2S_GUILD_SET_REQUEST);
        GuildMsgHandler::SendGuildSetRequest(set);
        // The request reaching the server is not enough. The local guild must also hold the new
        // text and level, or a window opened next could still show the earlier ones.
        Until([&] {
            return server.ReceivedWithId(pb::ID_C2S_GUILD_SET_REQUEST).size() > before &&
                   guilds()->GetGuild()->get_advertisement() == text && guilds()->GetGuild()->get_minJoinLevel() == level;
        });
    }
    W* OpenWindow() { return Open<W>(GuildController::SettingPanelName); }
    // The wheel's row showing the condition at `index` of the configuration.
    static engine::Transform* Row(W* window, int index) { return window->grid()->GetChildList()[index]; }
    // Holds the sets in the order sent. Index 0 is the save made in SetUp, so a test's own saves
    // start at index 1.
    std::vector<pb::PBGuildSet> Saved(std::size_t atLeast) {
        std::vector<pb::PBGuildSet> sets;
        for (const auto& request : Sent<pb::PBMsgC2SGuildSetRequest>(pb::ID_C2S_GUILD_SET_REQUEST, atLeast))
            sets.push_back(request.guild_set());
        return sets;
    }
};

TEST_F(GuildSettingWindowTest, TheWheelOpensOnTheStoredConditionAndSaveSendsAllThreeValues) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->input()->value(), "Hi");
    EXPECT_TRUE(window->autoJoinToggle()->value());
    EXPECT_EQ(window->conditionLabel()->text(), "level 30") << "the first condition of the level";
    ASSERT_EQ(window->grid()->GetChildList().size(), 4u);
    EXPECT_FALSE(window->chooser()->activeSelf());

    Click(window->gameObject(), W::EditPath);
    EXPECT_TRUE(window->chooser()->activeSelf());
    EXPECT_EQ(window->centring()->centeredObject(), Row(window, 1)->gameObject());
    // Scrolling to another condition changes the label once the wheel rests.
    window->centring()->CenterOn(Row(window, 3));
    Until([&] { return window->conditionLabel()->text() == "level 50"; });
    window->input()->set_value("");
    window->input()->set_value("Come, all");
    // The stored value is true, so one click turns it to false.
    Click(window->gameObject(), W::AutoJoinPath);
    const std::size_t before = SentCount(pb::ID_C2S_GUILD_SET_REQUEST);
    Click(window->gameObject(), W::SavePath);
    Click(window->gameObject(), W::SavePath);
    // With one earlier save from SetUp, before is 1 and three sets are expected. Indices 1 and 2
    // must be equal, which shows that the first save does not use up the pending values.
    const auto saved = Saved(before + 2);
    ASSERT_EQ(saved.size(), before + 2);
    for (std::size_t i = before; i < saved.size(); ++i) {
        EXPECT_EQ(saved[i].advertisement(), "Come, all");
        EXPECT_FALSE(saved[i].auto_join());
        EXPECT_EQ(saved[i].min_level(), 50);
    }
    Until([&] { return guilds()->GetGuild()->get_minJoinLevel() == 50; });
    EXPECT_TRUE(Shown(GuildController::SettingPanelName)) << "the window stays open";
}

TEST_F(GuildSettingWindowTest, ClosingWithoutSavingForgetsTheWheelAndTheText) {
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    Click(window->gameObject(), W::EditPath);
    window->centring()->CenterOn(Row(window, 0));
    // The wheel has to settle on level 0 first. Without this wait the later check for 30 could
    // pass because nothing had changed yet.
    Until([&] { return window->pendingLevel() == 0; });
    window->input()->set_value("Unsaved");
    Click(window->gameObject(), W::ClosePath);
    Until([&] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(GuildController::SettingPanelName); });
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_SET_REQUEST), 1u) << "only the fixture's own";

    window = OpenWindow();
    EXPECT_EQ(window->input()->value(), "Hi");
    EXPECT_EQ(window->conditionLabel()->text(), "level 30");
    EXPECT_EQ(window->pendingLevel(), 30);
    Click(window->gameObject(), W::EditPath);
    EXPECT_EQ(window->centring()->centeredObject(), Row(window, 1)->gameObject());
}

// Only titles 1 and 2 reach the window; the server refuses anyone else.
TEST_F(GuildSettingWindowTest, AGuardsSaveIsRefusedAndTheStoredSettingsStay) {
    // The title changes only now, because the save in SetUp had to be accepted under title 2.
    BecomeTitle(3);
    guildtest::EventLog log;
    W* window = OpenWindow();
    ASSERT_NE(window, nullptr);
    window->input()->set_value("Mine now");
    Click(window->gameObject(), W::SavePath);
    // Until the refusal has come back, an unchanged stored text would prove nothing.
    Until([&] { return !log.codes.empty(); });
    EXPECT_EQ(log.codes, std::vector<std::string>{std::to_string(testing::GuildServerScript::NoRightCode)});
    EXPECT_EQ(guilds()->GetGuild()->get_advertisement(), "Hi");
    EXPECT_EQ(window->input()->value(), "Mine now") << "nothing redraws without an accepted answer";
}

}  // namespace
}  // namespace zt
