/*
 * Drives a screen prompt panel through the client events it listens to and checks which notice
 * answers. The fixture builds the object tree by hand, adds the panel last and runs one frame;
 * Raise then pushes an event, and the tests mostly read the notices' state straight afterwards.
 * Further frames are run only where a duration, an interval or a destroyed object is at stake.
 * Switching the root off and on stands for closing and reopening the panel.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/PBCampConfig.h"
#include "core/ClientEventManager.h"
#include "features/chat/CHudHornPanel.h"
#include "features/fashion/UITitleHubPanel.h"
#include "features/growth/treasure/TreasureScreenEffect.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/pvp/BattlefiledManager.h"
#include "features/pvp/CampMgr.h"
#include "features/pvp/UIAssistsTips.h"
#include "features/pvp/UIBattleTips.h"
#include "features/pvp/UICampAreaTips.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/StyleConfigManager.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "combat/ui/UIScreenFxControl.h"
#include "combat/ui/UIScreenFxInfo.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/controls/MTPromptItemPanel.h"
#include "ui/controls/UIAreaTips.h"
#include "ui/controls/UIBoxTips.h"
#include "ui/controls/UIMultiKillTips.h"
#include "ui/controls/UISpecialAwardTips.h"
#include "ui/dialogs/CPromptPanel.h"
#include "ui/framework/PanelParts.h"
#include "ui/prompts/CScreenPromptPanel.h"
#include "ui/prompts/UIFightPowerUp.h"
#include "ui/prompts/UITelevationWallPanel.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using Panel = CScreenPromptPanel;

// Makes one level of the tree per call; deeper branches nest the calls, as for the label under the
// prompt item template.
engine::GameObject* Child(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name);
    go->transform()->SetParent(parent->transform(), false);
    return go;
}

// The tests read the outcome as soon as this returns, so the listeners have to run inside
// PushEvent. Arguments are forwarded with the type they come in, which is why callers wrap texts
// in std::string: a handler such as the wall's asks for exactly that type.
template <class... Args>
void Raise(int id, Args&&... args) {
    ClientEventManager::GetInstance()->PushEvent(id, true, 0.0f, std::forward<Args>(args)...);
}

// Counts its restarts, standing for whatever display the prefab keeps there.
class RestartCounter : public engine::MonoBehaviour {
public:
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    int enables = 0, disables = 0;
};

// The panel as its prefab holds it: the notices set in the prefab on their
// children, the others' children bare; camp settings with a 5 s assist
// interval and a 3 s assist tip.
class ScreenPromptTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The widget and game scripts are registered before the tree is built, so they are known
        // when the panel starts.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // The prompt item event passes this style name as its first parameter.
        ConfStyleInfo gold;
        gold.mutable_fore()->set_size(20);
        StyleConfigManager::GetInstance()->SetStyleInfo("gold", gold);
        root = engine::GameObject::Create("UIScreenPromptPanel");
        fx = Child(root, Panel::ScreenFxPath)->AddComponent<UIScreenFxControl>();
        auto* notice = Child(root, Panel::FightPowerUpPath);
        // A notice's children are put in place before the notice itself, so whatever it looks up
        // on waking is already there.
        for (const char* label : {UIFightPowerUp::PowerPath, UIFightPowerUp::UpLabelPath, UIFightPowerUp::DownLabelPath})
            Child(notice, label)->AddComponent<UILabel>();
        for (const char* mark : {UIFightPowerUp::UpMarkPath, UIFightPowerUp::DownMarkPath})
            Child(notice, mark)->AddComponent<UISprite>();
        power = notice->AddComponent<UIFightPowerUp>();
        area = Child(root, Panel::AreaTipsPath)->AddComponent<UIAreaTips>();
        awards = Child(root, Panel::SpecialAwardTipsPath)->AddComponent<UISpecialAwardTips>();
        auto* box = Child(root, Panel::BoxTipsPath);
        Child(box, UIBoxTips::NamePath)->AddComponent<UILabel>();
        box->AddComponent<UIBoxTips>();
        auto* prompt = Child(root, Panel::PromptPanelPath);
        auto* line = Child(prompt, CPromptPanel::TemplatePath);
        Child(line, "Label")->AddComponent<NewUIRichLabel>();
        Child(line, "Background")->AddComponent<UISprite>();
        lines = prompt->AddComponent<CPromptPanel>();
        restart = Child(root, Panel::SceneRestartPath)->AddComponent<RestartCounter>();
        Child(Child(root, Panel::MultiKillTipsPath), "Label")->AddComponent<UILabel>();
        Child(Child(root, Panel::AssistsTipsPath), UIAssistsTips::LabelPath)->AddComponent<UILabel>();
        // These children get no component here. When a test finds the matching notice on the
        // panel, the panel must have attached it.
        for (const char* bare : {Panel::TelevationWallPath, Panel::BattleTipsPath,
                                 Panel::TreasureEffectPath, Panel::TitleHubPath, Panel::CampAreaTipsPath})
            Child(root, bare);
        Child(Child(Child(root, Panel::PromptItemPanelPath), "Template"), "Label")->AddComponent<UILabel>();
        // The panel comes last, over a finished tree, and the frame after it lets its start run
        // before a test raises anything.
        panel = root->AddComponent<Panel>();
        stepper.Step();

        camp.mutable_judian_client()->set_assists_show_interval(5.0f);
        camp.mutable_judian_client()->set_assists_show_time(3.0f);
        // The settings are handed over after the panel has started, which works because they are
        // looked up when an assist event arrives. The assist test relies on the same thing when it
        // swaps them midway.
        CampMgr::confCamp() = &camp;
    }
    testing::FrameStepper stepper;
    engine::GameObject* root = nullptr;
    UIScreenFxControl* fx = nullptr;
    UIFightPowerUp* power = nullptr;
    UIAreaTips* area = nullptr;
    UISpecialAwardTips* awards = nullptr;
    CPromptPanel* lines = nullptr;
    RestartCounter* restart = nullptr;
    Panel* panel = nullptr;
    ConfRuntime::PBCampConfig camp;
};

TEST_F(ScreenPromptTest, StartSetsUpTheNoticesHiddenButThePromptItems) {
    // A fatal check, because the lines below dereference these notices.
    ASSERT_TRUE(panel->multiKillTips && panel->televationWallPanel && panel->promptItemPanel && panel->boxTips &&
                panel->assistsTips && panel->battleTips && panel->treasureEffect && panel->titleHubPanel &&
                panel->campAreaTips && panel->screenFxControl && panel->areaTips && panel->promptPanel);
    EXPECT_FALSE(panel->hornPanel) << "no horn child, no horn panel";
    // The fixture left this notice active, so finding it inactive shows that the panel hid it.
    EXPECT_FALSE(power->gameObject()->activeSelf());
    for (engine::Component* hidden :
         std::vector<engine::Component*>{panel->multiKillTips.get(), panel->televationWallPanel.get(),
                                         panel->assistsTips.get(), panel->battleTips.get(), panel->treasureEffect.get(),
                                         panel->titleHubPanel.get(), panel->campAreaTips.get()})
        EXPECT_FALSE(hidden->gameObject()->activeSelf()) << hidden->gameObject()->name();
    EXPECT_TRUE(panel->promptItemPanel->gameObject()->activeSelf());
}

// An equal pair, a zero first value and a negative second value are each turned away, while 5000
// with 5200 gets through. The one case that shows the notice stands last, so the earlier ones can
// expect the object to be inactive.
TEST_F(ScreenPromptTest, FightPowerChangesShowOnlyRealRises) {
    struct Case {
        int first, second;
        bool shown;
    } cases[] = {{5000, 5000, false}, {0, 300, false}, {300, -1, false}, {5000, 5200, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " -> " + std::to_string(c.second));
        // Cleared by hand so that a count left over from an earlier case cannot pass for this
        // one's.
        power->isCounting = false;
        Raise(Panel::FightPowerEvent, c.first, c.second);
        EXPECT_EQ(power->isCounting, c.shown);
        EXPECT_EQ(power->gameObject()->activeSelf(), c.shown);
    }
    // Puts the notice into its lingering phase directly, without running the frames that lead
    // there.
    power->isLingering = true;
    Raise(Panel::FightPowerEvent, 5200, 5600);
    EXPECT_FALSE(power->isLingering) << "a running notice is hidden first";
    EXPECT_TRUE(power->isCounting);
    // The event's first value lands in toPower and its second in fromPower.
    EXPECT_EQ(std::make_pair(power->toPower, power->fromPower), std::make_pair(5200, 5600));
}

// The rows run in order on one panel with no frame between them, so each check sees only what the
// event itself did. The lambdas capture by reference and are evaluated after the raise. A count
// such as one playing effect or one pending line also shows that no other row's event reached that
// notice.
TEST_F(ScreenPromptTest, EachEventReachesItsNoticeWhileShown) {
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::function<bool()> reached;
    } cases[] = {
        {"101 screen effect", [] { Raise(Panel::UIEffectEvent, std::string("fx_win"), 0, false, false); },
         [&] {
             // The particle is tested before its name is read, so an effect entry without a
             // particle fails the row instead of crashing it.
             return fx->gameObject()->activeSelf() && fx->playingFx.size() == 1 && fx->playingFx[0]->particle &&
                    fx->playingFx[0]->particle->m_EffectName == "fx_win";
         }},
        {"103 area name", [] { Raise(Panel::AreaTipEvent, std::string("Old Town"), 3.0f); },
         [&] { return area->gameObject()->activeSelf() && area->remainTime == 3.0f; }},
        {"109 battle tip", [] { Raise(Panel::BattleTipsEvent, std::string("Hold the bridge")); },
         [&] {
             UIBattleTips* tips = panel->battleTips.get();
             // The event carries a single text, so the left and right texts have to come out
             // empty.
             return tips->gameObject()->activeSelf() && tips->mainText == "Hold the bridge" && tips->leftText.empty() &&
                    tips->rightText.empty();
         }},
        {"126 box tip", [] { Raise(Panel::BoxTipEvent, std::string("Old Bridge"), 3.0f); },
         [&] { return panel->boxTips->isShowing && panel->boxTips->nameLabel->text() == "Old Bridge"; }},
        {"127 camp area", [] { Raise(Panel::CampAreaTipEvent, std::string("Fort"), std::string("east"), 1, 4.0f); },
         [&] {
             UICampAreaTips* tips = panel->campAreaTips.get();
             // The event asks for 4 s; any value above 3 is accepted, so the row does not depend
             // on the exact time kept.
             return tips->gameObject()->activeSelf() && tips->showTime > 3.0f;
         }},
        {"1214 television wall", [] { Raise(Panel::TelevationWallEvent, std::string("Castle taken")); },
         [&] {
             // The text is still queued because the wall takes it off in Update, and no frame has
             // run since the event.
             return panel->televationWallPanel->gameObject()->activeSelf() &&
                    panel->televationWallPanel->pendingTexts == std::deque<std::string>{"Castle taken"};
         }},
        {"1216 title", [] { Raise(Panel::TitleAddEvent, 77); },
         [&] {
             return panel->titleHubPanel->gameObject()->activeSelf() &&
                    panel->titleHubPanel->shownNodeId == 77;
         }},
        {"6512 multi-kill", [] { Raise(Panel::MultiKillEvent, 4); },
         [&] { return panel->multiKillTips->gameObject()->activeSelf() && panel->multiKillTips->shownCount == 4; }},
        {"6956 artifact effect", [] { Raise(Panel::TreasureEffectEvent); },
         [&] { return panel->treasureEffect->gameObject()->activeSelf(); }},
        {"10080 prompt item", [] { Raise(Panel::PromptItemEvent, std::string("gold"), std::string("+10 gold")); },
         [&] {
             // Whether the item shows at once or waits its turn is left open; the two lists
             // together must hold exactly one.
             return panel->promptItemPanel->activeList.size() + panel->promptItemPanel->waitingList.size() == 1u;
         }},
        {"107 prompt line", [] { Raise(Panel::PromptInfoEvent, std::string("Saved")); },
         [&] { return lines->pendingTexts.size() == 1 && lines->pendingTexts.front() == "Saved"; }},
    };
    for (const Case& c : cases) {
        c.raise();
        EXPECT_TRUE(c.reached()) << c.what;
    }

    // Closed: nothing is routed.
    root->SetActive(false);
    // The values differ from the 4 and 77 raised above, so an event that still got through would
    // change what the notices hold.
    Raise(Panel::MultiKillEvent, 9);
    Raise(Panel::TitleAddEvent, 78);
    Raise(Panel::PromptInfoEvent, std::string("late"));
    EXPECT_EQ(panel->multiKillTips->shownCount, 4);
    EXPECT_EQ(panel->titleHubPanel->shownNodeId, 77);
    EXPECT_EQ(lines->pendingTexts.size(), 1u);
    EXPECT_TRUE(fx->playingFx.empty()) << "closing the panel returns its effects";
}

// The panel as the ui has it alone: no folder registered its notices.
class ScreenPromptAloneTest : public ScreenPromptTest {
protected:
    // The registered parts have to be cleared before the base SetUp, which adds the panel and runs
    // its first frame; by then the notices would already be attached.
    void SetUp() override {
        PanelParts<Panel>::Clear();
        ScreenPromptTest::SetUp();
    }
};

TEST_F(ScreenPromptAloneTest, StartsWithItsOwnNoticesAndLeavesTheOthersUnattached) {
    EXPECT_TRUE(panel->multiKillTips && panel->televationWallPanel && panel->promptItemPanel && panel->boxTips &&
                panel->areaTips && panel->promptPanel);
    // The fixture did put a screen effect control in the tree, yet the panel leaves it alone: with
    // no registered part, nothing links the two.
    EXPECT_FALSE(panel->screenFxControl || panel->assistsTips || panel->battleTips || panel->treasureEffect ||
                 panel->titleHubPanel || panel->campAreaTips || panel->hornPanel);
    // The child object exists all the same; it is only the component that was not attached.
    EXPECT_FALSE(ObjectCommon::GetChild(root, Panel::BattleTipsPath)->GetComponent<UIBattleTips>());

    // Events for notices that are not attached must pass without effect. The multi-kill and prompt
    // line events that follow show that the panel still routes to the ones it has.
    Raise(Panel::UIEffectEvent, std::string("fx_win"), 0, false, false);
    Raise(Panel::BattleTipsEvent, std::string("Hold the bridge"));
    Raise(Panel::AwardTipsEvent, 1);
    EXPECT_TRUE(fx->playingFx.empty());
    Raise(Panel::MultiKillEvent, 4);
    EXPECT_EQ(panel->multiKillTips->shownCount, 4);
    Raise(Panel::PromptInfoEvent, std::string("Saved"));
    EXPECT_EQ(lines->pendingTexts.size(), 1u);
    root->SetActive(false);
    // Asks for the state in the hierarchy, because closing the root does not depend on the child's
    // own flag being cleared.
    EXPECT_FALSE(panel->multiKillTips->gameObject()->activeInHierarchy());
}

TEST_F(ScreenPromptTest, AnEmptyPromptTextOnlyShowsThePromptLines) {
    // Hidden by hand first, so that finding the lines active again can only be the event's doing.
    lines->gameObject()->SetActive(false);
    Raise(Panel::PromptInfoEvent, std::string());
    EXPECT_TRUE(lines->gameObject()->activeSelf());
    EXPECT_TRUE(lines->pendingTexts.empty());
}

TEST_F(ScreenPromptTest, AwardShowTypesGoToThePromptLinesOrTheSpecialAwards) {
    auto* notices = AwardTipsUIMgr::GetInstance();
    // An amount gain queues a normal notice and raises show type 2 itself.
    ClientEventManager::GetInstance()->PushEvent(AwardTipsUIMgr::AwardEvent, true, 0.0f, 6, 5);
    EXPECT_TRUE(notices->normalDataList().empty()) << "the prompt lines drained the normal queue";

    // The list is filled directly, which raises no event; each raise below then shows by itself
    // whether it drains the list.
    notices->SpecialDataList = {{.type = 3, .count = 1, .id = 101}};
    Raise(Panel::AwardTipsEvent, Panel::PromptAwardShowType);
    EXPECT_EQ(notices->SpecialDataList.size(), 1u) << "show type 2 is not a special award";
    Raise(Panel::AwardTipsEvent, 1);
    EXPECT_TRUE(notices->SpecialDataList.empty());

    // Without the restartable display award notices wait.
    engine::Object::Destroy(restart->gameObject());
    // A frame lets the destroy finish, so the panel meets a display that is really gone.
    stepper.Step();
    notices->SpecialDataList = {{.type = 3, .count = 1, .id = 102}};
    Raise(Panel::AwardTipsEvent, 1);
    EXPECT_EQ(notices->SpecialDataList.size(), 1u);
}

// One tip shows all the assists counted so far and sets the count back to zero. An event inside
// the 5 s interval leaves the count alone, so those assists are added to the next tip.
TEST_F(ScreenPromptTest, AssistTipsWaitOutTheirIntervalAndShowWhatWasCountedMeanwhile) {
    auto* battlefield = Singleton<BattlefiledManager>::GetInstance();
    // Counted as the assist notify counts, without its own prompt, which this test raises.
    auto count = [battlefield] { battlefield->set_AssistsNum(battlefield->get_AssistsNum() + 1); };
    UIAssistsTips* tips = panel->assistsTips.get();
    // Relies on the shared counter being zero when the test begins.
    Raise(Panel::AssistsEvent);
    EXPECT_EQ(tips->shows, 0) << "no assists counted";

    count();
    count();
    Raise(Panel::AssistsEvent);
    EXPECT_EQ(tips->shows, 1);
    EXPECT_EQ(tips->shownCount, 2);
    EXPECT_EQ(tips->showSeconds, 3.0f);
    EXPECT_TRUE(tips->gameObject()->activeSelf());
    EXPECT_EQ(battlefield->get_AssistsNum(), 0);

    count();
    // The first tip came at 0 s, so the event at 2.0 s is refused. The next run brings the clock
    // to 5.1 s, just past the interval, and the assists counted before and after the 2 s run show
    // together as 2.
    stepper.Run(2.0f);
    count();
    Raise(Panel::AssistsEvent);
    EXPECT_EQ(tips->shows, 1) << "inside the interval";
    EXPECT_EQ(battlefield->get_AssistsNum(), 2) << "still counting";
    stepper.Run(3.1f);
    Raise(Panel::AssistsEvent);
    EXPECT_EQ(tips->shows, 2);
    EXPECT_EQ(tips->shownCount, 2) << "the sum of the quiet interval";

    // Closing ends the quiet interval.
    count();
    // No time passes between the last tip and this reopening, so only the closing can explain that
    // the next event shows at once.
    root->SetActive(false);
    root->SetActive(true);
    Raise(Panel::AssistsEvent);
    EXPECT_EQ(tips->shows, 3);

    // Without the stronghold settings nothing is shown.
    root->SetActive(false);
    root->SetActive(true);
    ConfRuntime::PBCampConfig bare;
    CampMgr::confCamp() = &bare;
    count();
    Raise(Panel::AssistsEvent);
    EXPECT_EQ(tips->shows, 3);
    EXPECT_EQ(battlefield->get_AssistsNum(), 1);
}

TEST_F(ScreenPromptTest, AMultiKillShowsForTwoSeconds) {
    Raise(Panel::MultiKillEvent, 3);
    // Checked on both sides of the limit: still visible at 1.9 s, gone at 2.1 s.
    stepper.Run(Panel::MultiKillSeconds - 0.1f);
    EXPECT_TRUE(panel->multiKillTips->gameObject()->activeSelf());
    stepper.Run(0.2f);
    EXPECT_FALSE(panel->multiKillTips->gameObject()->activeSelf());
}

TEST_F(ScreenPromptTest, EachSceneLoadRestartsTheRestartableDisplayEvenWhileClosed) {
    // A baseline is needed because the display was already enabled once while the fixture was set
    // up. It is active at this point, so a further OnEnable means it was switched off and on
    // again.
    const int enables = restart->enables;
    Raise(Panel::ScenesLoadedEvent);
    EXPECT_EQ(restart->enables, enables + 1);
    EXPECT_TRUE(restart->gameObject()->activeSelf());
    root->SetActive(false);
    Raise(Panel::ScenesLoadedEvent);
    // Under a closed root the display cannot become active in the hierarchy, so this half checks
    // its own flag instead of the enable count.
    EXPECT_FALSE(restart->gameObject()->activeInHierarchy());
    EXPECT_TRUE(restart->gameObject()->activeSelf()) << "left switched on for the next showing";
}

}  // namespace
}  // namespace zt
