/*
 * Sets the hero's mode, opens the panel and checks which row is drawn as selected, what a click
 * sends and what a broadcast changes. The rows follow the mode stored on the hero's entity, while
 * the description also follows a click at once. A click therefore leaves the selection alone until
 * the server announces the new mode. Tests set the mode before opening, because opening is what
 * draws it.
 */
#include <gtest/gtest.h>

#include "features/pvp/UIBattleModePanel.h"
#include "features/pvp/tests/PvpTestSupport.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/scene.pb.h"
#include "protocol/messages/scene_entity.pb.h"
#include "protocol/messages/scene_world.pb.h"
#include "ui/ZtUIEventListener.h"
#include "ui/widgets/UILabel.h"

// The fight-mode panel against the loopback server: the rows drawn from the
// player's mode, a click sending 560 and closing, a broadcast redrawing.
namespace zt {
namespace {

using namespace pvptest;
using Panel = UIBattleModePanel;
using Item = UIBattleModeItem;

// Ordered by mode number, 1 to 4. The helpers below read it with mode - 1, so a changed order
// would test the wrong rows.
const char* const kButtons[4] = {Panel::SlaughterBtnPath, Panel::GroupBtnPath, Panel::CampBtnPath, Panel::PeaceBtnPath};

class BattleModePanelTest : public PvpTest {
protected:
    void SetUp() override {
        // This panel needs no arena rewards, so the configuration stays as the builder makes it.
        // Texts and panel are installed in the callback, the hero after it.
        Start(testing::RankArenaConfigBuilder(), [this] {
            auto* texts = StaticStringMgr::GetInstance();
            for (int mode = 1; mode <= 4; ++mode) {
                texts->AddStaticString(Panel::TextGroup, Panel::NameKey(mode), "mode " + std::to_string(mode));
                texts->AddStaticString(Panel::TextGroup, Panel::DescKey(mode), "about " + std::to_string(mode));
            }
            panel = AddPanel<Panel>(Panel::PanelName, [](engine::GameObject* root) {
                for (const char* button : kButtons) {
                    engine::GameObject* row = Child(root, button);
                    Child(row, Item::NormalLabelPath)->AddComponent<UILabel>();
                    Child(row, Item::SelectedLabelPath)->AddComponent<UILabel>();
                    // Four sprites mark a selected row. The helpers look at the last one for
                    // selected and the first one for normal.
                    for (int i = 1; i <= 4; ++i) Child(row, "SelectedSprite" + std::to_string(i))->AddComponent<UISprite>();
                }
                Child(root, Panel::CloseBtnPath);
                Child(root, Panel::DescLabelPath)->AddComponent<UILabel>();
            });
        });
        hero = AddHero();
    }
    // Writes straight to the entity without a message or an event, so a panel that is already open
    // does not learn of it from here.
    void SetMode(int mode) { hero->get_pbEntity()->set_fight_mode(static_cast<pb::EFightMode>(mode)); }
    void Open() {
        UI()->ShowPanel(Panel::PanelName, true);
        frames.StepFrames(2, 0.01f);
    }
    // Requires the normal label to be off as well as the selected one on, so a row showing both
    // counts as neither state.
    bool Selected(int mode) {
        engine::GameObject* row = Child(panel, kButtons[mode - 1]);
        return Child(row, Item::SelectedLabelPath)->activeSelf() && !Child(row, Item::NormalLabelPath)->activeSelf() &&
               Child(row, "SelectedSprite4")->activeSelf();
    }
    bool Normal(int mode) {
        engine::GameObject* row = Child(panel, kButtons[mode - 1]);
        return !Child(row, Item::SelectedLabelPath)->activeSelf() && Child(row, Item::NormalLabelPath)->activeSelf() &&
               !Child(row, "SelectedSprite1")->activeSelf();
    }
    std::string Desc() { return Child(panel, Panel::DescLabelPath)->GetComponent<UILabel>()->text(); }

    engine::GameObject* panel = nullptr;
    UserEntity* hero = nullptr;
};

// With mode 3, row 3 takes the selected look and the other three lose it. Each look has its own
// label, so the name is read from the selected label in row 3 and from the normal label in row 4.
TEST_F(BattleModePanelTest, OpeningSelectsTheCurrentModeAndResetsTheOthers) {
    SetMode(3);
    Open();
    EXPECT_TRUE(Selected(3));
    for (int mode : {1, 2, 4}) EXPECT_TRUE(Normal(mode)) << mode;
    EXPECT_EQ(Child(panel, std::string(Panel::CampBtnPath) + "/" + Item::SelectedLabelPath)->GetComponent<UILabel>()->text(), "mode 3");
    EXPECT_EQ(Child(panel, std::string(Panel::PeaceBtnPath) + "/" + Item::NormalLabelPath)->GetComponent<UILabel>()->text(), "mode 4");
    EXPECT_EQ(Desc(), "about 3");
}

// Starts with the button of the mode already set, which must send a request like the others.
TEST_F(BattleModePanelTest, AClickSendsItsModeEvenTheCurrentOneAndCloses) {
    struct Case {
        const char* button;
        int mode;
    };
    SetMode(4);
    for (const Case& c : {Case{Panel::PeaceBtnPath, 4}, Case{Panel::SlaughterBtnPath, 1}, Case{Panel::GroupBtnPath, 2},
                          Case{Panel::CampBtnPath, 3}}) {
        SCOPED_TRACE(c.mode);
        // Taken before the click, because requests of earlier rounds stay in the server's record.
        const size_t sent = server.ReceivedWithId(pb::ID_SCENE_C2S_CHANGE_FIGHT_MODE_REQUEST).size();
        Open();
        ZtUIEventListener::Get(Child(panel, c.button))->Click();
        EXPECT_FALSE(UI()->IsPanelVisible(Panel::PanelName));
        // The description changes in the click itself, before any answer, and can be read although
        // the panel is hidden.
        EXPECT_EQ(Desc(), "about " + std::to_string(c.mode));
        EXPECT_TRUE(Selected(4)) << "the rows wait for the server";
        ASSERT_TRUE(testing::PumpUntil(
            frames, [&] { return server.ReceivedWithId(pb::ID_SCENE_C2S_CHANGE_FIGHT_MODE_REQUEST).size() > sent; },
            testing::LoopbackWait, 0.0f));
        const auto requests = Sent<pb::PBMsgC2SChangeFightModeRequest>(pb::ID_SCENE_C2S_CHANGE_FIGHT_MODE_REQUEST);
        // The newest request belongs to this click, since the wait above saw the total grow.
        EXPECT_EQ(requests.back().fight_mode(), c.mode);
    }
}

// The panel stays open here, and nothing but the second broadcast should move the selection away
// from row 4.
TEST_F(BattleModePanelTest, ABroadcastRedrawsFromTheOwnMode) {
    SetMode(4);
    Open();
    // Another player's broadcast: the own rows stay.
    pb::PBMsgS2CFightModeBroadcast other;
    // Entity 99 is not the hero, whose id is 1.
    other.set_entity_id(99);
    other.set_fight_mode(pb::FIGHT_MODE_KILL);
    server.Send(pb::ID_SCENE_FIGHT_MODE_BROADCAST, other.SerializeAsString());
    pb::PBMsgS2CFightModeBroadcast own;
    own.set_entity_id(1);
    own.set_fight_mode(pb::FIGHT_MODE_GUILD);
    server.Send(pb::ID_SCENE_FIGHT_MODE_BROADCAST, own.SerializeAsString());
    // The guild mode has number 2 and so selects the second row. Waiting for it also covers the
    // first broadcast, which was sent earlier on the same connection.
    ASSERT_TRUE(testing::PumpUntil(frames, [&] { return Selected(2); }, testing::LoopbackWait, 0.0f));
    EXPECT_TRUE(Normal(4));
    EXPECT_EQ(Desc(), "about 2");
}

}  // namespace
}  // namespace zt
