/*
 * Plays bubble talks from rows of a config sheet through to the widgets a player would see. The
 * fixture writes the tables to disk, initialises the managers from them, adds two NPCs and
 * activates a panel assembled by hand. The tests start talks through BubbleTalkMgr, move time on
 * with the frame stepper and compare the panel's active and free lists. The last test covers
 * SceneTalkAI, which starts talks by itself, and counts the events it raises instead.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/ConfBubbleTalk.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "features/cutscene/BubbleTalkMgr.h"
#include "features/cutscene/SceneTalkAI.h"
#include "features/cutscene/UIBubbleTalkInfo.h"
#include "features/cutscene/UIBubbleTalkPanel.h"
#include "features/cutscene/tests/NpcTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "resources/update/HotfixManager.h"
#include "shell/GameScripts.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using namespace npctest;
using testing::RowMessage;

// Sheet ids of the two speakers, which a bubble keeps as npcId. Their entity ids, 11 and 12, are
// separate and are what RemoveEntity takes.
constexpr int kFirst = 101, kSecond = 102;
// kTalk has both speakers, the second 2 s late and fading out; kSolo is the first speaker alone
// for 3 s; kSceneTalk is the first speaker for 1 s.
constexpr int kTalk = 50, kSolo = 51, kSceneTalk = 7;

// One spoken line, times in seconds. The duration counts from the end of the delay: delay 2 and
// duration 3 end at 5 s, where a fading bubble starts to dim and any other is removed.
struct ActionSpec {
    int npc = 0;
    const char* text = "";
    float delay = 0, duration = 0;
    bool fade = false;
};

// Encodes a talk by protobuf field number: the id in field 1 and each action as a nested message
// in the repeated field 11. The numbers have to match ConfBubbleTalk, and the order given here is
// the order of actions(), which a test below indexes.
RowMessage Talk(int id, const std::vector<ActionSpec>& actions) {
    RowMessage row;
    row.Int32(1, id);
    for (const ActionSpec& a : actions)
        row.Message(11, RowMessage()
                            .Int32(1, a.npc)
                            .String(2, a.text)
                            .Float(3, a.delay)
                            .Float(4, a.duration)
                            .Varint(11, a.fade ? 1 : 0));
    return row;
}

// Two NPCs in view, their talks in the bubble sheet and the bubble panel
// open with a template of a frame, a content root and a label.
class BubbleTalkTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::NpcConfigBuilder tables;
        tables.Sheet({.id = kFirst}).Sheet({.id = kSecond});
        testing::ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
        testing::SheetContainerBuilder sheets(BinarySheetConfigManager::FileName);
        sheets.IdSheet("ConfCharacterSheet");
        tables.AddTo(objects, sheets);
        sheets.IdSheet(BubbleTalkMgr::SheetName)
            .Row(kTalk, "ConfBubbleTalk",
                 Talk(kTalk, {{kFirst, "first", 0, 3}, {kSecond, "second", 2, 3, true}}).bytes())
            .Row(kSolo, "ConfBubbleTalk", Talk(kSolo, {{kFirst, "solo", 0, 3}}).bytes())
            .Row(kSceneTalk, "ConfBubbleTalk", Talk(kSceneTalk, {{kFirst, "scene", 0, 1}}).bytes());
        // Both containers are written before the Init calls below, because the managers get the
        // test's rows from these files.
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();

        AddUser();
        first = AddNpc(11, kFirst, 2);
        second = AddNpc(12, kSecond, 3);
        Talks()->Init();

        auto* root = engine::GameObject::Create("BubbleTalkPanel");
        // The root stays inactive while it is put together, so the panel and its template wake up
        // only at SetActive(true), when the frame, content root and label are already assigned.
        root->SetActive(false);
        panel = root->AddComponent<UIBubbleTalkPanel>();
        auto* bubbleObject = engine::GameObject::Create("Bubble");
        bubbleObject->transform()->SetParent(root->transform());
        bubbleObject->AddComponent<UISprite>();  // what the fade dims
        auto* bubble = bubbleObject->AddComponent<UIBubbleTalkInfo>();
        bubble->background = Child(bubbleObject, "Frame")->AddComponent<UISprite>();
        bubble->contentRoot = Child(bubbleObject, "Content");
        label = Child(bubble->contentRoot.get(), "Label")->AddComponent<UILabel>();
        // ClampContent keeps the size the label is given instead of fitting it to the text, so the
        // width test can choose the widths itself.
        label->set_overflowMethod(UILabel::ClampContent);
        bubble->contentLabel = label;
        panel->bubbleTemplate = bubble;
        root->SetActive(true);
        frames.Step();
    }
    static engine::GameObject* Child(engine::GameObject* parent, const char* name) {
        auto* child = engine::GameObject::Create(name);
        child->transform()->SetParent(parent->transform());
        return child;
    }
    static BubbleTalkMgr* Talks() { return SingleBase<BubbleTalkMgr>::GetInstance(); }
    // What the active bubbles show, in order: "first" for a shown text,
    // "(second)" for one still waiting for its delay, "~second" while fading.
    std::vector<std::string> Shown() const {
        std::vector<std::string> out;
        for (const auto& ref : panel->activeList) {
            const UIBubbleTalkInfo* b = ref.get();
            if (!b) continue;
            // A recycled bubble has INT32_MIN as its npcId, so one wrongly left in the active list
            // would show up as "?".
            const std::string text = b->npcId == kFirst ? "first" : b->npcId == kSecond ? "second" : "?";
            // Waiting is told by the hidden content root and is checked first. The alpha
            // comparison is strict, so a fade that has not dimmed anything yet still reads as a
            // plain text; the tests therefore look a little after a fade begins.
            if (!b->contentRoot->activeSelf())
                out.push_back("(" + text + ")");
            else if (b->tweenAlpha && b->tweenAlpha->value() < 1.0f)
                out.push_back("~" + text);
            else
                out.push_back(text);
        }
        return out;
    }
    using Texts = std::vector<std::string>;

    testing::FrameStepper frames;
    UIBubbleTalkPanel* panel = nullptr;
    UILabel* label = nullptr;
    NPCEntity* first = nullptr;
    NPCEntity* second = nullptr;
};

// Counted from the first step, "first" shows from 0 to 3 s, while "second" waits until 2 s, shows
// until 5 s and then fades for 3 s. The samples fall at about 2, 3, 5.2, 7.7 and 8.2 s.
TEST_F(BubbleTalkTest, ActionsShowAfterTheirDelaysForTheirDurationsAndTheFadingOneGoesLast) {
    Talks()->ShowTalk(kTalk);
    EXPECT_TRUE(Shown().empty()) << "a talk without an anchor arrives with the next event update";
    frames.Step();
    EXPECT_EQ(Shown(), (Texts{"first", "(second)"}));
    EXPECT_EQ(panel->activeList[0]->contentLabel->text(), "first");
    frames.Run(2.0f);
    EXPECT_EQ(Shown(), (Texts{"first", "second"}));
    frames.Run(1.0f);
    EXPECT_EQ(Shown(), (Texts{"second"})) << "the first went at 3 s";
    EXPECT_EQ(panel->freeList.size(), 1u);
    frames.Run(2.2f);
    EXPECT_EQ(Shown(), (Texts{"~second"})) << "fading from 5 s";
    frames.Run(2.5f);
    EXPECT_EQ(Shown(), (Texts{"~second"}));
    frames.Run(0.5f);
    EXPECT_TRUE(Shown().empty()) << "recycled at 8 s";
    EXPECT_EQ(panel->freeList.size(), 2u);
    for (const auto& bubble : panel->freeList) {
        EXPECT_FALSE(bubble->gameObject()->activeSelf());
        EXPECT_EQ(bubble->npcId, INT32_MIN);
        EXPECT_EQ(bubble->contentLabel->text(), "");
    }
}

TEST_F(BubbleTalkTest, StartingATalkAgainReplacesItsSpeakersBubbles) {
    Talks()->ShowTalk(kTalk);
    frames.Run(2.5f);
    ASSERT_EQ(Shown(), (Texts{"first", "second"}));
    Talks()->ShowTalk(kTalk);
    // Two starts of the same talk still leave each speaker in the list once.
    EXPECT_EQ(Talks()->npcIds, (std::vector<std::int32_t>{kFirst, kSecond}));
    frames.Step();
    EXPECT_EQ(Shown(), (Texts{"first", "(second)"})) << "both removed, then the talk starts over";
    // About 5.5 s have passed since the first start, so a bubble still timed from then would be
    // long gone. Measured from the restart it is 2.95 s, just short of the first's 3 s and past
    // the second's 2 s delay.
    frames.Run(2.95f);
    EXPECT_EQ(Shown(), (Texts{"first", "second"})) << "the first's three seconds count from the restart";
}

TEST_F(BubbleTalkTest, TheFreeListIsUsedFromTwoBubblesOnAndOtherSpeakersGoOn) {
    Talks()->ShowTalk(kTalk);
    // Past the 8 s at which the fading bubble is recycled, so both bubbles of the talk are free.
    frames.Run(8.5f);
    ASSERT_EQ(panel->freeList.size(), 2u);
    const UIBubbleTalkInfo* lastFree = panel->freeList.back().get();
    Talks()->ShowTalk(kSolo);
    frames.Step();
    ASSERT_EQ(panel->activeList.size(), 1u);
    // With two bubbles free, the one at the back of the list is reused and the other stays behind.
    EXPECT_EQ(panel->activeList[0].get(), lastFree);
    EXPECT_EQ(panel->freeList.size(), 1u);
    // One free bubble stays: the next one is a new copy of the template.
    const auto* talk =
        XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfBubbleTalk>(kTalk, BubbleTalkMgr::SheetName, true);
    ASSERT_TRUE(talk);
    // Sends the second speaker's action alone and without an anchor, so the first speaker's bubble
    // is left in place. The new bubble counts in activeList at once, although its text still waits
    // for the 2 s delay.
    Talks()->ShowTalkAction(nullptr, talk->actions()[1]);
    frames.Step();
    ASSERT_EQ(panel->activeList.size(), 2u);
    EXPECT_NE(panel->activeList[1].get(), panel->freeList.back().get());
    EXPECT_EQ(panel->freeList.size(), 1u);
}

TEST_F(BubbleTalkTest, BubblesOfDeadOrAbsentSpeakersAreNotShownOrGoOnTheNextLeave) {
    // State 1 makes the speaker count as dead for the panel; setting 0 further down brings the
    // first one back.
    second->SetEntityState(1);
    Talks()->ShowTalk(kTalk);
    frames.Step();
    EXPECT_EQ(Shown(), (Texts{"first"})) << "a dead speaker's bubble goes back to the free list";
    EXPECT_EQ(panel->freeList.size(), 1u);

    first->SetEntityState(1);
    EXPECT_EQ(Shown(), (Texts{"first"})) << "removed only by the next entity-leave event";
    // Entity 999 is none of the NPCs here: a leave event makes the panel check the speakers of its
    // bubbles, whichever entity it names. The first's bubble then joins the one recycled earlier,
    // which makes two.
    Events()->PushEvent(EntityManager::EventEntityRemoved, true, 0.0f, 999);
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(panel->freeList.size(), 2u);

    // A speaker that leaves the view alive is still there when its own leave
    // is announced: its bubble stays where it was, then goes with the next.
    first->SetEntityState(0);
    Talks()->ShowTalk(kSolo);
    frames.Step();
    ASSERT_EQ(Shown(), (Texts{"first"}));
    Entities()->RemoveEntity(11);
    frames.StepFrames(3);
    EXPECT_EQ(Shown(), (Texts{"first"}));
    // The second NPC has no bubble and only supplies the next leave event. By now the first is no
    // longer found, so its bubble goes.
    Entities()->RemoveEntity(12);
    EXPECT_TRUE(Shown().empty());
}

// A label up to 291 wide gets a frame of 300, a wider one a frame of 750. The label is centred by
// half the difference: (300 - 280) / 2 = 10, (300 - 291) / 2 = 4.5 and (750 - 292) / 2 = 229. The
// frame is 80 higher than the label.
TEST_F(BubbleTalkTest, TheFrameFollowsTheWrappedLabelsWidth) {
    UIBubbleTalkInfo* bubble = panel->GetTalkTemplete();
    ASSERT_TRUE(bubble);
    struct Case {
        int labelWidth, frameWidth;
        float labelX;
    } cases[] = {{280, 300, 10.0f}, {291, 300, 4.5f}, {292, 750, 229.0f}, {500, 750, 125.0f}};
    for (const Case& c : cases) {
        bubble->contentLabel->set_width(c.labelWidth);
        // Setting the text is what lays out the frame, so the label's width has to be set before
        // it.
        bubble->SetContentTxt("hello");
        EXPECT_EQ(bubble->background->width(), c.frameWidth) << c.labelWidth;
        EXPECT_FLOAT_EQ(bubble->contentLabel->transform()->localPosition().x, c.labelX) << c.labelWidth;
        EXPECT_EQ(bubble->background->height(), bubble->contentLabel->height() + 80);
    }
}

TEST_F(BubbleTalkTest, AnchoredBubblesComeAtOnceAndReplaceTheirAnchorsAndSpeakersBubbles) {
    auto* post = engine::GameObject::Create("SignPost");
    post->transform()->SetPosition(engine::Vector3(4, 0, 4));
    Talks()->ShowTalk(kSolo, post->transform());
    ASSERT_EQ(Shown(), (Texts{"first"})) << "delivered at once";
    Talks()->ShowTalk(kSolo);
    frames.Step();
    EXPECT_EQ(Shown(), (Texts{"first", "first"})) << "an unanchored talk leaves anchored bubbles alone";
    // An anchored talk takes the bubbles on its anchor and its speakers'
    // unanchored ones.
    Talks()->ShowTalk(kSolo, post->transform());
    // Both earlier bubbles match, one by its anchor and the other by its speaker. They go back
    // first, which makes two free, enough for the new bubble to be taken from the list rather than
    // copied.
    ASSERT_EQ(Shown(), (Texts{"first"}));
    EXPECT_EQ(panel->activeList.back()->anchor.get(), post->transform());
    EXPECT_EQ(panel->freeList.size(), 1u) << "both went back and the new bubble took one";
}

TEST_F(BubbleTalkTest, SceneTalkTriesFromFiveSecondsOnAtItsInterval) {
    EventRecorder added({BubbleTalkMgr::AddTalkEvent});
    auto* spot = engine::GameObject::Create("Spot");
    auto* ai = spot->AddComponent<SceneTalkAI>();
    ai->anchor = spot->transform();
    ai->talkIds = {kSceneTalk};
    ai->chance = 1.0f;
    // The first try comes at 5 s, between the samples at 4.9 s and 5.1 s. One more talk follows in
    // the next 10 s.
    frames.Run(4.9f);
    EXPECT_EQ(added.Count(BubbleTalkMgr::AddTalkEvent), 0);
    frames.Run(0.2f);
    EXPECT_EQ(added.Count(BubbleTalkMgr::AddTalkEvent), 1);
    frames.Run(10.0f);
    EXPECT_EQ(added.Count(BubbleTalkMgr::AddTalkEvent), 2);

    ai->chance = -1.0f;  // a draw in [0, 1] always beats it
    // Twenty seconds are long enough for at least one more try, so an unchanged count means that
    // the try failed, not that none was made.
    frames.Run(20.0f);
    EXPECT_EQ(added.Count(BubbleTalkMgr::AddTalkEvent), 2);
    // The chance is put back to 1 so that only the empty id list can hold the talk back.
    ai->chance = 1.0f;
    ai->talkIds.clear();
    frames.Run(20.0f);
    EXPECT_EQ(added.Count(BubbleTalkMgr::AddTalkEvent), 2) << "no talk ids, no talk";
}

}  // namespace
}  // namespace zt
