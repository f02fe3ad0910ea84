/*
 * Checks how award notices and plain texts turn into the prompt panel's floating lines. The
 * fixture installs an item sheet, string templates and message codes, so expected texts can be
 * written out in full, and a stepper moves time on frame by frame. Some tests drive a live panel
 * and read its queue, shown lines and free lines directly; another calls the static text builders
 * without a panel. The message event handler records what went out through the message code, which
 * lets a test tell a built text from one that was also announced.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "features/items/AwardTipData.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/NewUIRichLabel.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ChatFixture.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/LogRecorder.h"
#include "testing/TempDataRoot.h"
#include "ui/controls/UIFeedbackInfo.h"
#include "ui/dialogs/CPromptPanel.h"

namespace zt {
namespace {

// Gem + 1 and Title + 1 are used below too: the first has an item row, the second has no title
// row.
constexpr int Silver = 9201, Yuanbao = 9203, Cloth = 7001, Gem = 5001, Title = 30;
// The event the excellent-award code's row raises here.
constexpr int ExcellentRaised = 106;

// The prompt panel with a template line, over an item sheet whose silver is
// not a money item (no icon) and whose yuanbao is, a title row, and the
// message codes shown as notices (event 107) so what reaches them is seen.
class CPromptPanelTest : public testing::DataRootTest {
protected:
    // The scripts are registered first because MakePanel adds them as components; the rows must be
    // installed before a test looks them up with Row.
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        auto node = [](int id, const char* name) { return testing::RowMessage().Int32(1, id).String(2, name); };
        testing::ItemFixtureBuilder items;
        // The itemClass of an item shows up as its colour: class 1 gives the "[c1]" expected for
        // Silver, class 4 the "[c4]" for Gem.
        items.Item({.id = Silver, .family = 2, .type = 301, .itemClass = 1, .name = "Silver"})
            .Item({.id = Yuanbao, .family = 2, .type = 203, .itemClass = 3, .name = "Yuanbao", .iconAtlas = "yb"})
            .Item({.id = Cloth, .family = 2, .type = 301, .itemClass = 2, .name = "Cloth"})
            .Item({.id = Gem, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem"})
            .Item({.id = Gem + 1, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem2"})
            .AwardIds(Silver, 0, Yuanbao, 0)
            .MsgCode(CPromptPanel::MessageCode, "> {0}")
            .MsgCode(CPromptPanel::ExcellentCode, "", std::to_string(ExcellentRaised))
            .SheetRow(Title, "ConfTitle",
                      testing::RowMessage()
                          .Int32(1, Title)
                          .String(13, "ITEM_COLOR_PURPLE")
                          .Message(14, testing::RowMessage().Message(1, node(70, "Hero")))
                          .bytes(),
                      "ConfTitle");
        // Colour names are numbered by their place, from c0 for class 0, which makes a wrong class
        // visible in the text.
        testing::AddObject(items, testing::ItemClassObject({"c0", "c1", "c2", "c3", "c4"}));
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        // Each template has a different shape, so a text built from the wrong one fails the
        // comparison. The item template uses named placeholders, the others numbered ones; with an
        // icon, the colour, name and amount each move up by one.
        strings->AddStaticString(0, CPromptPanel::ItemTipKey, "{color}{name} x{count}");
        strings->AddStaticString(0, CPromptPanel::AmountTipKey, "{0}{1} +{2}");
        strings->AddStaticString(0, CPromptPanel::AmountIconTipKey, "{0}{1}{2} +{3}");
        strings->AddStaticString(0, CPromptPanel::TitleTipKey, "{0}title {1}");
        auto* events = ClientEventManager::GetInstance();
        events->RegisterEvent(107, EventDelegate([this](const ClientEvent& e) {
                                  messages.push_back(e.GetParameter<std::string>(0));
                              }));
        // Counts the raises, so that a test can tell one announcement from one per item.
        events->RegisterEvent(ExcellentRaised, EventDelegate([this](const ClientEvent&) { ++excellentRaised; }));
    }

    // Builds the least the panel needs: a template line with a rich label and a background sprite.
    // The children are in place before the panel component is added, and the step gives it a first
    // frame before a test touches it.
    CPromptPanel* MakePanel() {
        auto* root = engine::GameObject::Create("PromptPanel");
        auto* line = engine::GameObject::Create(CPromptPanel::TemplatePath);
        line->transform()->SetParent(root->transform(), false);
        auto* label = engine::GameObject::Create("Label");
        label->transform()->SetParent(line->transform(), false);
        label->AddComponent<NewUIRichLabel>();
        auto* background = engine::GameObject::Create("Background");
        background->transform()->SetParent(line->transform(), false);
        background->AddComponent<UISprite>();
        auto* panel = root->AddComponent<CPromptPanel>();
        stepper.Step();
        return panel;
    }

    static std::string TextOf(const engine::Ref<UIFeedbackInfo>& line) { return line->label->text(); }
    static const ConfItemBase* Row(int id) {
        return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(id, true);
    }
    // Sends an award with a plain amount. The tests read the notice lists straight after the push,
    // without a step between, so they rely on it being handled at once.
    void RaiseAward(int kind, int amount) {
        ClientEventManager::GetInstance()->PushEvent(AwardTipsUIMgr::AwardEvent, true, 0.0f, kind, amount, 1);
    }
    // Sends item awards: the list takes the place of the plain number, and an entry holds the
    // type, count, id and record in that order.
    void RaiseItems(const std::vector<std::pair<int, int>>& entries) {
        auto list = std::make_shared<AwardTipList>();
        for (auto [tpl, count] : entries) list->push_back({3, count, tpl, Row(tpl)});
        ClientEventManager::GetInstance()->PushEvent(AwardTipsUIMgr::AwardEvent, true, 0.0f, 3, 2, list);
    }

    testing::FrameStepper stepper;
    std::vector<std::string> messages;
    int excellentRaised = 0;
};

// Ten texts arrive in one frame, and the test notes when each becomes the front line.
TEST_F(CPromptPanelTest, ABurstOfTextsBecomesLinesOneEveryIntervalInArrivalOrder) {
    CPromptPanel* panel = MakePanel();
    EXPECT_FLOAT_EQ(panel->transform()->localPosition().y, CPromptPanel::PanelY);
    std::vector<std::string> sent;
    for (int i = 0; i < 10; ++i) sent.push_back("text " + std::to_string(i));
    for (const std::string& text : sent) panel->OnAddFeedbackInfo(text);
    // Sent last, so a line made from it would follow the ten real ones.
    panel->OnAddFeedbackInfo("");

    std::vector<std::string> started;
    std::vector<float> at;
    const float frame = 0.05f;
    // At most 120 frames of 0.05, six seconds, so a panel that stops making lines fails the test
    // rather than hanging it.
    for (int i = 0; i < 120 && started.size() < sent.size(); ++i) {
        stepper.Step(frame);
        // New lines enter at the front, so a changed front text marks a start. This needs the
        // texts to differ from one another.
        if (!panel->shownLines.empty() && (started.empty() || TextOf(panel->shownLines.front()) != started.back())) {
            started.push_back(TextOf(panel->shownLines.front()));
            at.push_back(engine::Time::time());
        }
    }
    EXPECT_EQ(started, sent) << "the empty text never becomes a line";
    for (std::size_t i = 1; i < at.size(); ++i) {
        // A line can start only on a frame, so the gap may exceed the interval by up to one frame
        // but may not fall short of it. The small margin absorbs float rounding.
        EXPECT_GE(at[i] - at[i - 1], panel->lineInterval - 1e-4f) << i;
        EXPECT_LT(at[i] - at[i - 1], panel->lineInterval + frame + 1e-4f) << i;
    }
    EXPECT_TRUE(panel->pendingTexts.empty());
    EXPECT_LE(panel->shownLines.size(), 3u);
}

TEST_F(CPromptPanelTest, TheFourthLinePushesTheOldestOutAndLinesAreReused) {
    CPromptPanel* panel = MakePanel();
    for (const char* text : {"a", "b", "c"}) panel->OnAddFeedbackInfo(text);
    ASSERT_TRUE(stepper.StepUntil([&] { return panel->shownLines.size() == 3; }, 100));
    // Lets the rise after the third line finish, since the heights are read at rest.
    stepper.Run(panel->lineInterval + 0.01f, 0.01f);
    ASSERT_EQ(panel->shownLines.size(), 3u);
    std::vector<float> heights;
    for (const auto& line : panel->shownLines) heights.push_back(line->transform()->localPosition().y);
    // Index 0 is the newest line and the lowest: 42 x 1, 42 x 2 and 42 x 3.
    EXPECT_EQ(heights, (std::vector<float>{42.0f, 84.0f, 126.0f})) << "placed at 42 x (i + 1) after the rise";
    EXPECT_TRUE(panel->shownLines[2]->finished) << "the line arriving at the third place fades";
    EXPECT_FALSE(panel->shownLines[1]->finished);

    // A plain pointer is enough here, as it is compared to see whether the same line object comes
    // back.
    UIFeedbackInfo* oldest = panel->shownLines[2].get();
    ASSERT_EQ(TextOf(panel->shownLines[2]), "a");
    panel->OnAddFeedbackInfo("d");
    ASSERT_TRUE(stepper.StepUntil([&] { return TextOf(panel->shownLines.front()) == "d"; }, 100));
    EXPECT_EQ(panel->shownLines.size(), 3u);
    EXPECT_FALSE(oldest->gameObject()->activeSelf()) << "pushed out at once, before its own fade ended";
    ASSERT_EQ(panel->freeLines.size(), 1u);
    EXPECT_EQ(panel->freeLines.front().get(), oldest);
    EXPECT_TRUE(panel->shownLines[2]->finished);
    // Three lines were on screen when "d" came and none was free yet, so it needed a fourth clone;
    // "a" gave its line back only then.
    EXPECT_EQ(panel->clonedLines, 4);

    panel->OnAddFeedbackInfo("e");
    ASSERT_TRUE(stepper.StepUntil([&] { return TextOf(panel->shownLines.front()) == "e"; }, 100));
    EXPECT_EQ(panel->shownLines.front().get(), oldest) << "the freed line carries the next text";
    EXPECT_EQ(panel->clonedLines, 4);

    // Everything fades away; a steady stream then needs no line beyond those made.
    stepper.Run(4.0f);
    EXPECT_TRUE(panel->shownLines.empty());
    for (int i = 0; i < 12; ++i) panel->OnAddFeedbackInfo("more " + std::to_string(i));
    // Twelve texts pass through the four lines, which shows that lines are taken from the free
    // list rather than cloned.
    ASSERT_TRUE(stepper.StepUntil([&] { return panel->pendingTexts.empty(); }, 200));
    stepper.Run(4.0f);
    EXPECT_EQ(panel->clonedLines, 4);
    // With nothing on screen, the four clones must all be back in the free list, with none lost or
    // entered twice.
    EXPECT_EQ(panel->freeLines.size(), 4u);
}

// Closing frees lines whose fades are still running, and those fades report their end later. If
// that report freed a line again, the list would hold it twice and two texts could be given the
// same line.
TEST_F(CPromptPanelTest, ForgottenLinesThatFinishLaterAreFreedOnce) {
    CPromptPanel* panel = MakePanel();
    for (const char* text : {"a", "b"}) panel->OnAddFeedbackInfo(text);
    ASSERT_TRUE(stepper.StepUntil([&] { return panel->shownLines.size() == 2; }, 100));
    panel->CloseAllInfos();
    EXPECT_TRUE(panel->shownLines.empty());
    EXPECT_EQ(panel->freeLines.size(), 2u);
    EXPECT_EQ(TextOf(panel->freeLines.front()), "a") << "the oldest is freed first";
    stepper.Run(4.0f);  // their own fades end and report back
    EXPECT_EQ(panel->freeLines.size(), 2u);

    for (const char* text : {"c", "d"}) panel->OnAddFeedbackInfo(text);
    ASSERT_TRUE(stepper.StepUntil([&] { return panel->pendingTexts.empty(); }, 100));
    ASSERT_EQ(panel->shownLines.size(), 2u);
    // The pointers are compared because a line entered twice would also give a list of size two.
    EXPECT_NE(panel->shownLines[0].get(), panel->shownLines[1].get()) << "two texts, two lines";
}

TEST_F(CPromptPanelTest, AwardTextsByAwardType) {
    // Built by the same helper as the real text, so the test does not fix the icon's markup. It
    // must not be empty, or the Yuanbao case could not tell a text with an icon from one without.
    const std::string icon = CurrencyDataMgr::GetMoneyRichLabel(Row(Yuanbao), CPromptPanel::MoneyIconSize);
    ASSERT_FALSE(icon.empty());
    struct Case {
        AwardTipData notice;
        std::string text;
    } cases[] = {
        {{.type = 3, .count = 2, .id = Cloth, .conf = Row(Cloth)}, "[c2]Cloth x2"},
        {{.type = 4, .count = 50}, "[c1]Silver +50"},
        {{.type = 6, .count = 7}, icon + "[c3]Yuanbao +7"},
        {{.type = 5, .count = 9}, ""},  // no award-setting id for bound silver here
        {{.type = 11, .count = 1, .id = Title}, "[c3]title Hero"},
        {{.type = 11, .count = 1, .id = Title + 1}, ""},
        // The award settings name no item for guild assets or experience.
        {{.type = 12, .count = 30}, ""},
        {{.type = 13, .count = 30}, ""},
        {{.type = 1, .count = 100}, ""},
        {{.type = 9, .count = 100}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("award type " + std::to_string(c.notice.type) + " id " + std::to_string(c.notice.id));
        // Emptied for each case, so the comparison sees just this case's messages.
        messages.clear();
        EXPECT_EQ(CPromptPanel::SetData(c.notice), c.text);
        EXPECT_EQ(messages, c.text.empty() ? std::vector<std::string>{} : std::vector<std::string>{"> " + c.text})
            << "only a real text is shown through the message code";
    }

    // Set up after the table, so errors logged by its cases are not counted.
    testing::LogRecorder log;
    EXPECT_EQ(CPromptPanel::SetData({.type = 3, .count = 4}), "");
    EXPECT_EQ(log.Errors("4"), 1) << "an item award without its record is logged with its count";
    EXPECT_EQ(CPromptPanel::SetTitleAwardTip(10, Title), "") << "only type 11 names a title";
}

// Four pushes fill the three lists: two amounts count as normal, the cloth as better and the two
// gems as excellent. The cloth is pushed first, so the expected order shows that the lists decide
// the order, not the arrival.
TEST_F(CPromptPanelTest, AwardNoticesBecomeLinesAndExcellentOnesAnnounceThemselvesOnce) {
    CPromptPanel* panel = MakePanel();
    auto* notices = AwardTipsUIMgr::GetInstance();
    RaiseItems({{Cloth, 1}});
    RaiseAward(6, 5);
    RaiseAward(4, 8);
    RaiseItems({{Gem, 1}, {Gem + 1, 2}});
    ASSERT_EQ(notices->normalDataList().size(), 2u);
    ASSERT_EQ(notices->betterDataList().size(), 1u);
    ASSERT_EQ(notices->get_ExcelletDataList().size(), 2u);
    // Drops what was recorded before, so that the count below covers AddAwardInfo.
    messages.clear();

    panel->AddAwardInfo();
    // The gems are missing here: excellent awards are announced through their event and the
    // message code but become no lines.
    EXPECT_EQ(std::vector<std::string>(panel->pendingTexts.begin(), panel->pendingTexts.end()),
              (std::vector<std::string>{
                  CPromptPanel::SetAwardTip(6, 5), "[c1]Silver +8", "[c2]Cloth x1"}))
        << "normal notices first, then the better ones";
    EXPECT_TRUE(notices->normalDataList().empty());
    EXPECT_TRUE(notices->betterDataList().empty());
    // Two gems wait, yet the event is raised once for the call.
    EXPECT_EQ(excellentRaised, 1);
    EXPECT_EQ(notices->get_ExcelletDataList().size(), 2u) << "left for the rare-award display";
    // Two normal, one better and two excellent texts. The SetAwardTip call in the expectation
    // above adds no message of its own.
    EXPECT_EQ(messages.size(), 5u) << "each of the five texts is shown through the message code";
    EXPECT_EQ(messages.back(), "> [c4]Gem2 x2");

    // With the list emptied, a second call has nothing excellent to announce and the counter must
    // stay at 1.
    notices->CleardExcelletDataList();
    panel->AddAwardInfo();
    EXPECT_EQ(excellentRaised, 1) << "nothing excellent waits";
}

}  // namespace
}  // namespace zt
