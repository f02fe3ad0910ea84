/*
 * Opens the panel on a tree of game objects built in code and reads back what its rows and labels
 * show. The fixture installs the configuration, adds a player of level 45 with power 1000,
 * initialises the managers and connects. Open then activates the window, Answer sends progress
 * values through the network handler, and Click drives the rows and buttons. What comes out is
 * seen in three places: the requests sent, the notices raised and the parameters of the go event.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/growth/evolution/EvolutionManager.h"
#include "features/growth/evolution/UIEvolutionGroupItem.h"
#include "features/growth/evolution/UIEvolutionItem.h"
#include "features/growth/evolution/UIevolution_panel.h"
#include "features/growth/evolution/tests/EvolutionTestSupport.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIProgressBar.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/player_data.pb.h"
#include "testing/LogRecorder.h"
#include "testing/ObjectTree.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

// The become-stronger window against the loopback server: its header, the
// group selection, the items of a group and their go buttons, and the
// refresh on the server's progress values.
namespace zt {
namespace {

using namespace evolutiontest;
using testing::EnsureChild;

// The id that stands first in the items' event texts; the parts after it become the parameters, so
// "9200:one:a" arrives as "one" and "a".
constexpr int GoEvent = 9200;

engine::GameObject* BuildWindow() {
    engine::GameObject* root = engine::GameObject::Create("UIEvolutionPanel");
    // The root stays inactive while the tree grows, so that the opening runs only when Open
    // activates it, with the parts in place and the arguments set.
    root->SetActive(false);
    for (const char* label : {"Power", "TargetLevel", "TargetPower"}) EnsureChild(root, label)->AddComponent<UILabel>();
    EnsureChild(root, "Score")->AddComponent<UISprite>();
    EnsureChild(root, "ExitBtn");
    for (const char* list : {"Groups", "Items"}) {
        EnsureChild(root, list)->AddComponent<UIListView>();
        EnsureChild(root, std::string(list) + "/Grid");
    }
    EnsureChild(root, "Groups/Row/Name")->AddComponent<UILabel>();
    EnsureChild(root, "Groups/Row/Select");
    EnsureChild(root, "Groups/Row/Suggest");
    engine::GameObject* item = EnsureChild(root, "Items/Row");
    EnsureChild(item, "Icon")->AddComponent<UISprite>();
    EnsureChild(item, "Desc")->AddComponent<UILabel>();
    EnsureChild(item, "Custom/Progress")->AddComponent<UIProgressBar>();
    EnsureChild(item, "Custom/Tag")->AddComponent<UILabel>();
    // One child for each star the row can show; an item with more stars than this fills them all.
    for (int i = 0; i < UIEvolutionItem::StarCount; ++i) EnsureChild(item, "Stars/Star" + std::to_string(i));
    EnsureChild(item, "GoBtn")->AddComponent<UIButton>();
    return root;
}

// Groups: 1 (items: a custom one from level 40, a 3-star and a 7-star one),
// 3 (suggested; a custom one from level 60 and a custom one from level 1)
// and 2 (locked until level 50; items from levels 40 and 60). The custom
// items measure type 0 against 100.
cfg::ConfEvolutionConfig WindowConfig() {
    // At level 45 the window shows the groups as 1, 3, 2, because group 2 is still locked. Inside
    // group 3 the configured order is turned round: "g3 custom" is open from level 1 and comes
    // before "g3 high", which is locked until 60.
    return Config({{.id = 1,
                    .minLv = 1,
                    .items = {{.minLv = 40, .custom = true, .evolutionId = 1, .events = "9200:one:a",
                               .desc = "g1 custom"},
                              {.stars = 3, .weight = 1, .desc = "g1 three"},
                              {.stars = 7, .weight = 2, .desc = "g1 seven"}}},
                   {.id = 3,
                    .minLv = 1,
                    .items = {{.minLv = 60, .custom = true, .evolutionId = 1, .desc = "g3 high"},
                              {.minLv = 1, .custom = true, .evolutionId = 1, .desc = "g3 custom"}},
                    .suggest = true},
                   {.id = 2,
                    .minLv = 50,
                    .items = {{.minLv = 40, .custom = true, .evolutionId = 1, .events = "9200:two", .desc = "g2 open"},
                              {.minLv = 60, .custom = true, .evolutionId = 1, .events = "9200:three",
                               .desc = "g2 shut"}}}},
                  {{1, 0, {{1, 100.0f}}}});
}

class EvolutionWindowTest : public bagtest::ConnectedBag {
protected:
    // The order matters: the managers read the installed configuration, so Install comes before
    // their Init, and the message handlers are registered before the connection is made.
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // The placeholder takes the group's level, so group 2 reads "reach level 50".
        items.MsgCode(UIEvolutionGroupItem::LockedCode, "reach level {0}");
        items.Object(EvolutionManager::ConfigName, "ConfEvolutionConfig", ConfigBytes(WindowConfig()));
        items.Install();
        user = AddPlayer(45, 1000);
        ASSERT_NE(user, nullptr);
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        Guide()->Init();
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->RegisterEvent(
            GoEvent, EventDelegate([this](const ClientEvent& e) {
                // Parameter 0 is the list of text parts without the event id.
                gone.push_back(e.GetParameter<std::vector<std::string>>(0));
            }));
        NetHandlerRegister::RegisterAllHandler();
        Connect();
    }
    // The server's values through the entity handler; true once they are stored.
    bool Answer(std::vector<int> values) {
        pb::PBMsgS2CBianqiangResponse response;
        for (int v : values) response.add_values(v);
        // Arrival is recognised by the stored values being equal to the ones sent, so two answers
        // in a row need different values to be told apart.
        return Deliver(pb::ID_S2C_BIANQIANG_RESPONSE, response.SerializeAsString(),
                       [&] { return Guide()->evolutionData() == std::optional(values); });
    }
    UIevolution_panel* Open(runtime::BoxArray args = {}) {
        engine::GameObject* root = BuildWindow();
        auto* window = root->AddComponent<UIevolution_panel>();
        // The arguments are set before the activation, because the opening reads them at that
        // moment. The frame stepped afterwards lets the window settle before a test looks at it.
        window->args = std::move(args);
        root->SetActive(true);
        frames.Step();
        return window;
    }
    // Collects the rows of the wanted type that are switched on, in list order. A row that the
    // list holds but does not show is left out, so counts and positions match what the player
    // sees.
    template <class Row>
    static std::vector<Row*> Rows(UIListView* list) {
        std::vector<Row*> rows;
        for (UIListItem* item : list->items())
            if (auto* row = dynamic_cast<Row*>(item); row && row->gameObject()->activeSelf()) rows.push_back(row);
        return rows;
    }
    static std::vector<std::string> Items(UIevolution_panel* window) {
        std::vector<std::string> names;
        for (UIEvolutionItem* row : Rows<UIEvolutionItem>(window->itemList)) names.push_back(row->desc->text());
        return names;
    }
    // Returns all marked rows and not just the first, so a comparison with one id also fails when
    // two rows are marked or none is.
    static std::vector<int> SelectedGroups(UIevolution_panel* window) {
        std::vector<int> ids;
        for (UIEvolutionGroupItem* row : Rows<UIEvolutionGroupItem>(window->groupList))
            if (row->selectMarker->activeSelf()) ids.push_back(row->groupId);
        return ids;
    }
    std::vector<std::string> Notices() const {
        std::vector<std::string> shown;
        for (const bagtest::Raised& r : notices.Of(MsgCodeManager::NoticeEvent)) shown.push_back(r.args.at(0));
        return shown;
    }
    static void Click(engine::GameObject* go) { ZtUIEventListener::Get(go)->Click(); }

    UserEntity* user = nullptr;
    // As a member it exists before SetUp runs, so it also records notices raised during the
    // set-up.
    bagtest::EventLog notices{{MsgCodeManager::NoticeEvent}};
    std::vector<std::vector<std::string>> gone;
};

TEST_F(EvolutionWindowTest, OpeningAsksForTheValuesAndShowsPowerGradeBandAndGroups) {
    UIevolution_panel* window = Open();
    EXPECT_EQ(Sent(pb::ID_C2S_BIANQIANG_REQUEST, 1).size(), 1u);
    EXPECT_EQ(window->powerLabel->text(), "1000");
    // Level 45 falls in the band of level 30 with target power 4000, and 1000 of 4000 is 25
    // percent.
    EXPECT_EQ(window->scoreSprite->spriteName(), "s25") << "1000 of the band's 4000";
    EXPECT_EQ(window->targetLevelLabel->text(), "30");
    EXPECT_EQ(window->targetPowerLabel->text(), "4000");
    std::vector<int> groups;
    std::vector<bool> suggested;
    for (UIEvolutionGroupItem* row : Rows<UIEvolutionGroupItem>(window->groupList)) {
        groups.push_back(row->groupId);
        suggested.push_back(row->suggestMarker->activeSelf());
    }
    EXPECT_EQ(groups, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(suggested, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(SelectedGroups(window), std::vector<int>{1}) << "no argument, nothing chosen before: the first row";
    // The open custom item comes first, then the star items by falling stars, 7 before 3.
    EXPECT_EQ(Items(window), (std::vector<std::string>{"g1 custom", "g1 seven", "g1 three"}));
}

TEST_F(EvolutionWindowTest, TheArgumentChoosesTheGroupAndTheChoiceOutlivesTheWindow) {
    // The cases run in sequence and depend on each other. The unknown "9" falls back to group 1
    // and makes that the remembered choice, so the empty argument after it gives 1 and not the
    // earlier 3. Group 2 can be chosen and remembered although it is locked.
    struct Case {
        runtime::BoxArray args;
        int selected;
    } cases[] = {
        {runtime::MakeBoxArray(std::string("3")), 3},
        {runtime::MakeBoxArray(std::string("9")), 1},  // no such group: the first row
        {{}, 1},                                       // the last choice, group 1
        {runtime::MakeBoxArray(std::string("2")), 2},
        {{}, 2},
    };
    UIevolution_panel* window = Open(cases[0].args);
    for (Case& c : cases) {
        // The first case was opened by Open; the later ones close and reopen the same window, with
        // the new arguments set while it is inactive.
        if (&c != &cases[0]) {
            window->gameObject()->SetActive(false);
            window->args = c.args;
            window->gameObject()->SetActive(true);
        }
        EXPECT_EQ(SelectedGroups(window), std::vector<int>{c.selected});
        EXPECT_EQ(window->selectGroupId, c.selected);
    }
    // One request for each of the five openings, whichever group was chosen.
    EXPECT_EQ(Sent(pb::ID_C2S_BIANQIANG_REQUEST, 5).size(), 5u);
}

TEST_F(EvolutionWindowTest, AnArgumentThatIsNoTextStopsTheOpeningBeforeTheRequest) {
    // The recorder has to exist before the window opens to catch the error logged during the
    // opening.
    testing::LogRecorder log;
    // The argument is the number 3, where the window expects the text "3".
    UIevolution_panel* window = Open(runtime::MakeBoxArray(3));
    EXPECT_EQ(log.Errors("UIEvolutionPanel"), 1);
    EXPECT_TRUE(Rows<UIEvolutionGroupItem>(window->groupList).empty());
    EXPECT_TRUE(Sent(pb::ID_C2S_BIANQIANG_REQUEST, 0).empty());
}

TEST_F(EvolutionWindowTest, ALockedGroupSaysSoAndStillListsItsItemsEachWithItsOwnLock) {
    UIevolution_panel* window = Open();
    // Row 2 is group 2, which sorts last because it is locked at level 45.
    Click(Rows<UIEvolutionGroupItem>(window->groupList).at(2)->gameObject());
    EXPECT_EQ(Notices(), std::vector<std::string>{"reach level 50"});
    EXPECT_EQ(SelectedGroups(window), std::vector<int>{2});
    ASSERT_EQ(Items(window), (std::vector<std::string>{"g2 open", "g2 shut"}));
    // Fetched after the click, since selecting a group builds the item rows afresh.
    auto rows = Rows<UIEvolutionItem>(window->itemList);
    // The item's own level decides, not the group's: "g2 open" needs level 40 and works at 45
    // inside the locked group, while "g2 shut" needs 60 and also hides its tag.
    EXPECT_TRUE(rows[0]->goButton->isEnabled());
    EXPECT_TRUE(rows[0]->tag->gameObject()->activeSelf());
    EXPECT_FALSE(rows[1]->goButton->isEnabled());
    EXPECT_FALSE(rows[1]->tag->gameObject()->activeSelf());

    Click(rows[1]->goButton->gameObject());
    EXPECT_TRUE(gone.empty()) << "the player's level is below the item's";
    Click(rows[0]->goButton->gameObject());
    EXPECT_EQ(gone, (std::vector<std::vector<std::string>>{{"two"}}));

    Click(Rows<UIEvolutionGroupItem>(window->groupList).at(1)->gameObject());
    EXPECT_EQ(Notices().size(), 1u) << "an open group selects quietly";
    EXPECT_EQ(Items(window), (std::vector<std::string>{"g3 custom", "g3 high"}));
}

TEST_F(EvolutionWindowTest, StarItemsShowTheirStarsAndCustomItemsTheirProgress) {
    UIevolution_panel* window = Open();
    auto rows = Rows<UIEvolutionItem>(window->itemList);
    ASSERT_EQ(rows.size(), 3u);
    // Gives one flag per star object, so the comparison checks which stars are lit as well as how
    // many.
    auto shownStars = [](UIEvolutionItem* row) {
        std::vector<bool> shown;
        for (const auto& star : row->stars) shown.push_back(star->activeSelf());
        return shown;
    };
    EXPECT_EQ(shownStars(rows[1]), (std::vector<bool>{true, true, true, true, true})) << "7 stars show all five";
    EXPECT_EQ(shownStars(rows[2]), (std::vector<bool>{true, true, true, false, false}));
    // A row shows either its star part or its custom part; the other one is switched off.
    for (UIEvolutionItem* row : {rows[1], rows[2]}) {
        EXPECT_TRUE(row->starPart->activeSelf());
        EXPECT_FALSE(row->customPart->activeSelf());
    }
    EXPECT_FALSE(rows[0]->starPart->activeSelf());
    EXPECT_TRUE(rows[0]->customPart->activeSelf());
    // No values have arrived yet, so the progress is 0 and the lowest tag applies.
    EXPECT_EQ(rows[0]->tag->text(), "low");

    Click(rows[0]->goButton->gameObject());
    EXPECT_EQ(gone, (std::vector<std::vector<std::string>>{{"one", "a"}}));
}

TEST_F(EvolutionWindowTest, NewValuesRebuildTheItemsOfGroupOneOnly) {
    UIevolution_panel* window = Open(runtime::MakeBoxArray(std::string("3")));
    // Looks the row up again at each call, because a rebuild may replace the row objects.
    auto progressOf = [&](std::size_t row) {
        return Rows<UIEvolutionItem>(window->itemList).at(row)->progress->value();
    };
    // Changed before the first answer, so a header that refreshed with the values would show 3000
    // at the end.
    user->get_Attributes()->get_PropertyMgr()->set_currentPower(3000);
    ASSERT_TRUE(Answer({50}));
    // The stored value 50 of 100 would be 0.5, but the rows on show still have the progress from
    // before the answer.
    EXPECT_FLOAT_EQ(progressOf(0), 0.0f) << "group 3 is selected";

    Click(Rows<UIEvolutionGroupItem>(window->groupList).at(0)->gameObject());
    EXPECT_FLOAT_EQ(progressOf(0), 0.5f) << "selecting a group builds its rows afresh";
    ASSERT_TRUE(Answer({250}));
    // The bar stops at 1.0, while the tag is chosen from the full 250 percent.
    EXPECT_FLOAT_EQ(progressOf(0), 1.0f) << "2.5 shows as full";
    EXPECT_EQ(Rows<UIEvolutionItem>(window->itemList).at(0)->tag->text(), "full");
    EXPECT_EQ(window->powerLabel->text(), "1000") << "the header waits for the next opening";
}

}  // namespace
}  // namespace zt
