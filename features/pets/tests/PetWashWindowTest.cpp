/*
 * Feeds a pet into the manager, opens the window on it and reads back labels, arrows, bars and the
 * requests that reach the loopback server. The fixture puts short known strings into the string
 * table, so expected texts can be written out in full. Aptitude rows come from the values given to
 * SetPet, while the power line comes from the pet's power and last train power, which the tests
 * set directly and follow with RefreshUI. Clicks go through the button listeners, and a question
 * is answered through the dialog manager before the sent requests are counted.
 */
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/pets/UIPetWashPanel.h"
#include "features/pets/tests/PetWindowTestSupport.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/ids/possessions.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/PetWindowBuilder.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The aptitude wash window: the display scale of each aptitude with its
// rolled change, the power change, and when washing or saving asks first.
namespace zt::petwindowtest {
namespace {

using P = UIPetWashPanel;
using Row = PetTrainZizhiTemplate;

class PetWashWindowTest : public PetWindowTest {
public:
    // The base runs first because it installs the pet configuration and connects the client. The
    // strings and both windows are in place before InitManager, and one frame then passes before a
    // test opens anything.
    void SetUp() override {
        PetWindowTest::SetUp();
        StaticStringMgr* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(P::TextGroup, P::PowerKey, "power {0}");
        strings->AddStaticString(P::TextGroup, P::SaveWarningKey, "save worse?");
        strings->AddStaticString(P::TextGroup, P::WashWarningKey, "wash better?");
        strings->AddStaticString(P::CaptionGroup, P::LeftCaptionKey, "no");
        strings->AddStaticString(P::CaptionGroup, P::RightCaptionKey, "yes");
        // Keeps the first string of each event 107, in order of arrival, so a test can compare the
        // whole list of prompts.
        ClientEventManager::GetInstance()->RegisterEvent(107, EventDelegate([this](const ClientEvent& e) {
                                                             prompts.push_back(e.GetParameter<std::string>(0));
                                                         }));
        testing::PetWindowBuilder::InstallWash(ui);
        ui.DialogPanel();
        ui.InitManager();
        frames.Step();
    }
    P* OpenWash(const std::vector<AptitudeSpec>& aptitudes) {
        SetPet(aptitudes);
        return Open<P>(P::PanelName);
    }
    // Reads the child's own active flag, so a hidden parent does not change the answer. The path
    // must exist, since the child is used without a null check.
    static bool Shown(engine::Component* c, const char* path) {
        return ObjectCommon::GetChild(c->gameObject(), path)->activeSelf();
    }
    // Calls the listener directly, so no touch position or collider takes part in the click.
    void Click(P* panel, const char* path) {
        ZtUIEventListener::Get(ObjectCommon::GetChild(panel->gameObject(), path))->Click();
    }
    // Counts wash requests since the test began, not since the last call, so callers compare
    // against a running total.
    std::size_t Washes(std::size_t atLeast) {
        return Sent<pb::PBMsgC2SPetTrainZiZhiReq>(pb::ID_C2S_PET_TRAIN_ZIZHI_REQ, atLeast).size();
    }
    std::size_t Saves(std::size_t atLeast) {
        return Sent<pb::PBMsgC2SPetSaveZiZhiReq>(pb::ID_C2S_PET_SAVE_ZIZHI_REQ, atLeast).size();
    }
    static DialogBoxManager* dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }

    std::vector<std::string> prompts;
};

TEST_F(PetWashWindowTest, AptitudeRowsShowTheDisplayScaleAndTheRolledChange) {
    // The bar is the plain ratio of value to cap and may exceed 1; the check clamps it.
    struct Case {
        AptitudeSpec aptitude;
        std::string text;
        bool up, down, full;
        float bar;
    };
    // Growth is shown in units of 10000 and the other aptitudes in units of 10: growth 12000 under
    // cap 15000 reads 1.2/1.5, and attack 1234 under cap 2000 reads 123/200. In the second case
    // 1239 and 1231 both show 123, so there is neither a change nor an arrow. A row is full once
    // the value reaches its cap, as defence 500 does, and still shows the change of its roll.
    const Case cases[] = {
        // Tenths truncated before the change is taken: 123 rising by 7 (not 6.6).
        {{Attack, 1234, 1300}, "123[00FF00](+7)[-]/200", true, false, false, 123.0f / 200.0f},
        {{Attack, 1239, 1231}, "123/200", false, false, false, 123.0f / 200.0f},
        {{Growth, 12000, 12000}, "1.2/1.5", false, false, false, 0.8f},
        // Three decimals, ties to even: 1.2125 is 1.212, 1.2135 is 1.214.
        {{Growth, 12125, 12135}, "1.212[00FF00](+0.002)[-]/1.5", true, false, false, 1.212f / 1.5f},
        {{Defence, 5000, 4500}, "500[FF0000](-50)[-]/50", false, true, true, 10.0f},
        {{Defence, 500, 200}, "50[FF0000](-30)[-]/50", false, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        P* panel = OpenWash({c.aptitude});
        ASSERT_NE(panel, nullptr);
        Row* row = panel->GetRow(c.aptitude.type);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->get_valueLabel()->text(), c.text);
        EXPECT_EQ(Shown(row, Row::UpArrowPath), c.up);
        EXPECT_EQ(Shown(row, Row::DownArrowPath), c.down);
        EXPECT_EQ(Shown(row, Row::FullForegroundPath), c.full);
        EXPECT_EQ(Shown(row, Row::ForegroundPath), !c.full);
        // The bar has to drive the foreground that is showing, so its mFG changes together with
        // the full state.
        EXPECT_EQ(row->get_bar()->mFG->gameObject(),
                  ObjectCommon::GetChild(row->gameObject(), c.full ? Row::FullForegroundPath : Row::ForegroundPath));
        // Defence 5000 over cap 500 gives a ratio of 10, which the bar shows as 1.
        EXPECT_NEAR(row->get_bar()->value(), std::min(c.bar, 1.0f), 1e-5f);
        // Hidden and destroyed with a frame to finish, so the next case opens a window built for
        // its own aptitude.
        panels()->ShowPanel(P::PanelName, false);
        panels()->DestroyPanel(P::PanelName, false);
        frames.Step();
    }
}

TEST_F(PetWashWindowTest, WashingABetterRollOrSavingAWorseOneAsksFirst) {
    // A wash costs one item and each of the four cases washes once, so five items keep the
    // shortage path out of this test.
    Bag({{0, WashItem, 5}});
    // A rolled power of 0 means no roll is waiting, so it shows no change instead of a drop of
    // 1000.
    struct Case {
        std::int64_t rolledPower;
        std::string power;
        bool up, down;
        bool washAsks, saveAsks;
    };
    const Case cases[] = {
        {0, "power 1000", false, false, false, false},  // nothing rolled
        {1000, "power 1000", false, false, false, false},
        {1120, "power 1000[00FF00](+120)[-]", true, false, true, false},
        {900, "power 1000[FF0000](-100)[-]", false, true, false, true},
    };
    // The attack roll stays the same in all cases; the questions depend on the power pair set in
    // the loop.
    P* panel = OpenWash({{Attack, 1000, 1100}});
    ASSERT_NE(panel, nullptr);
    std::size_t washes = 0, saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.power);
        Pet* pet = pets()->get_userPet();
        pet->set_power(1000);
        pet->set_lastTrainPower(c.rolledPower);
        panel->RefreshUI();
        EXPECT_EQ(ObjectCommon::GetChildComponent<UILabel>(panel->gameObject(), P::PowerLabelPath)->text(), c.power);
        EXPECT_EQ(Shown(panel, P::PowerUpPath), c.up);
        EXPECT_EQ(Shown(panel, P::PowerDownPath), c.down);

        // Washing comes first. Its request clears the power change, and the RefreshUI at the end
        // of the pass works it out again from the pet, so the save that follows meets the case's
        // own change. In the last case that is -100, which makes saving ask.
        for (bool wash : {true, false}) {
            const bool asks = wash ? c.washAsks : c.saveAsks;
            dialogs()->Clear();
            Click(panel, wash ? P::WashButtonPath : P::SaveButtonPath);
            // A reference, so that the increment below reaches the counter of the request just
            // made. After four cases both counters stand at 4.
            std::size_t& count = wash ? washes : saves;
            auto sent = [&](std::size_t n) { return wash ? Washes(n) : Saves(n); };
            if (asks) {
                EXPECT_EQ(dialogs()->strMessageInfo(), wash ? "wash better?" : "save worse?");
                EXPECT_EQ(dialogs()->strLeftButtonInfo(), "no");
                EXPECT_EQ(dialogs()->strRightButtonInfo(), "yes");
                EXPECT_EQ(sent(0), count) << "nothing before the answer";
                dialogs()->TriggerFun(DialogBoxManager::Right);
            } else {
                EXPECT_EQ(dialogs()->strMessageInfo(), "");
            }
            // Exactly one more request than before, whether it left at once or after the right
            // button.
            EXPECT_EQ(sent(count + 1), count + 1);
            ++count;
            if (wash) {
                EXPECT_EQ(panel->get_powerDiff(), 0) << "a wash request clears the change";
            }
            panel->RefreshUI();
        }
    }
    EXPECT_EQ(Sent<pb::PBMsgC2SPetTrainZiZhiReq>(pb::ID_C2S_PET_TRAIN_ZIZHI_REQ, washes).back().pet_entity_id(),
              PetEntity);
    EXPECT_EQ(Sent<pb::PBMsgC2SPetSaveZiZhiReq>(pb::ID_C2S_PET_SAVE_ZIZHI_REQ, saves).back().pet_entity_id(),
              PetEntity);
}

TEST_F(PetWashWindowTest, WashingWithTheCostShortShowsTheShortageAndTheShopAndSendsNothing) {
    // The roll lowers attack from 1000 to 900 while the power set below rises from 1000 to 1100.
    // The window's change follows the power, hence the 100 expected later.
    P* panel = OpenWash({{Attack, 1000, 900}});
    ASSERT_NE(panel, nullptr);
    pets()->get_userPet()->set_power(1000);
    pets()->get_userPet()->set_lastTrainPower(1100);
    panel->RefreshUI();
    // No item has been put in the bag, so the cost of one 9101 cannot be paid.
    EXPECT_FALSE(Shown(panel, P::RedPointPath));
    dialogs()->Clear();
    Click(panel, P::WashButtonPath);
    // Agreeing to wash leads to the cost check, and the shortage stops it there.
    dialogs()->TriggerFun(DialogBoxManager::Right);
    frames.Step();
    // The text is the configured notice "short {0}" filled with the missing item's id.
    EXPECT_EQ(prompts, (std::vector<std::string>{"short 9101"}));
    ASSERT_FALSE(Singleton<ItemTipsManager>::GetInstance()->requests().empty());
    EXPECT_EQ(Singleton<ItemTipsManager>::GetInstance()->requests().back().itemId, WashItem);
    EXPECT_EQ(panel->get_powerDiff(), 100) << "kept until a request leaves";
    EXPECT_EQ(Washes(0), 0u);

    // With the item in the bag, event 19 refreshes the cost and the red point follows.
    Bag({{0, WashItem, 1}});
    ClientEventManager::GetInstance()->PushEvent(19, false, 0.0f);
    frames.Step();
    // Called by the test itself, so the red point is up to date when it is read.
    panel->FlushRed();
    EXPECT_TRUE(Shown(panel, P::RedPointPath));
}

}  // namespace
}  // namespace zt::petwindowtest
