/*
 * Checks how queued awards reach the screen: ordinary ones as rising text lines, valuable ones as
 * batches of item slots in a separate panel. The tests raise award events, step game time and then
 * read the panels' public lists and the manager's queues. Both panels draw from the one
 * AwardTipsUIMgr. Yuanbao amounts land in its normal queue, cloth in the better one and gems in
 * the rare one, so the chosen award decides which path a test exercises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/items/AwardTip.h"
#include "features/items/AwardTipsPanel.h"
#include "features/items/AwardTipsUIMgr.h"
#include "features/items/CAwardTipRarity.h"
#include "features/items/UIItemNormalScr.h"
#include "features/items/tests/BagTestSupport.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/ItemFixture.h"
#include "testing/ItemNoticeFixture.h"
#include "testing/TempDataRoot.h"
#include "ui/prompts/CScreenPromptPanel.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {
namespace {

using bagtest::EventLog;
using testing::ItemNoticeFixture;

constexpr int Yuanbao = 9203, Gem = 5001, Cloth = 7001;
// Length given to the rarity animation, in game seconds. The rare batch test measures its waits
// against it.
constexpr float Clip = 1.5f;

// The screen prompt panel with its notice lines and rare-award panel, over
// an item sheet with a valuable gem, an ordinary cloth and the yuanbao.
class AwardPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        // Six separate gem templates are needed because valuable entries of the same template
        // merge into one entry, which would then fill a single slot.
        testing::ItemFixtureBuilder items;
        items.Item({.id = Yuanbao, .family = 2, .type = 203, .itemClass = 4, .name = "Yuanbao"})
            .Item({.id = Gem, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem"})
            .Item({.id = Gem + 1, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem2"})
            .Item({.id = Gem + 2, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem3"})
            .Item({.id = Gem + 3, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem4"})
            .Item({.id = Gem + 4, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem5"})
            .Item({.id = Gem + 5, .family = 4, .type = 401, .itemClass = 4, .valuable = true, .name = "Gem6"})
            .Item({.id = Cloth, .family = 2, .type = 301, .itemClass = 1, .name = "Cloth"})
            .AwardIds(0, 0, Yuanbao, 0)
            .MsgCode(AwardTip::NoticeCode, "{0}")
            .MsgCode(AwardTipsPanel::RareAwardCode, "", std::to_string(CScreenPromptPanel::RareAwardEvent))
            .Install();
        // The compared texts follow from these two formats: name Yuanbao with amount 1 ends in
        // "Yuanbao +1", and two pieces of cloth give "Cloth x2".
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, AwardTip::AmountTipKey, "{0}{1} +{2}");
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, AwardTip::ItemTipKey, "{color}{name} x{count}");
        mgr = Singleton<AwardTipsUIMgr>::GetInstance();
        prompt = engine::Instantiate(ItemNoticeFixture::ScreenPromptPanel()->Make());
        rarityObject = ObjectCommon::GetChild(prompt, CScreenPromptPanel::AwardRarityPath);
        // The animator goes on before the first frame is stepped, so the clip is in place before
        // game time passes.
        ItemNoticeFixture::AddRarityAnimator(rarityObject, Clip);
        frames.Step();
        lines = ObjectCommon::GetChildComponent<AwardTipsPanel>(prompt, CScreenPromptPanel::AwardTipsPath);
        rarity = rarityObject->GetComponent<CAwardTipRarity>();
    }
    // Raises an amount award. Kind 6 resolves to the yuanbao, the third of the award ids set in
    // SetUp.
    void Raise(int kind, int amount) {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwardTipsUIMgr::AwardEvent, true, 0.0f,
                                                                          kind, amount);
    }
    // Raises an item award: kind 3 with show type 2, the type that sorts entries into the queues.
    // The sheet row is looked up for each entry because an item entry without one is dropped.
    void RaiseItems(std::vector<std::pair<int, int>> entries) {
        auto list = std::make_shared<AwardTipList>();
        for (auto [tpl, count] : entries)
            list->push_back({3, count, tpl, XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(tpl, true)});
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(AwardTipsUIMgr::AwardEvent, true, 0.0f, 3,
                                                                          2, list);
    }
    // Heights come out in list order, so one comparison checks both the spacing and the order of
    // the lines.
    static std::vector<float> Ys(const std::vector<engine::Ref<AwardTip>>& shown) {
        std::vector<float> ys;
        for (const auto& line : shown) ys.push_back(line->transform()->localPosition().y);
        return ys;
    }
    // Inactive slots are left out, so a batch of two reads as two ids whatever else the slot list
    // holds.
    std::vector<int> ShownSlots() const {
        std::vector<int> ids;
        for (const auto& slot : rarity->ItemNormalScrList)
            if (slot && slot->gameObject()->activeSelf()) ids.push_back(slot->TplID());
        return ids;
    }
    testing::FrameStepper frames;
    AwardTipsUIMgr* mgr = nullptr;
    engine::GameObject* prompt = nullptr;
    engine::GameObject* rarityObject = nullptr;
    AwardTipsPanel* lines = nullptr;
    CAwardTipRarity* rarity = nullptr;
};

// Five amounts meet three places, so three lines show and two entries stay queued. The cloth goes
// to the better queue and has to wait until no normal line is left.
TEST_F(AwardPanelTest, LinesComeThreeAtATimeStaggeredAndTheBetterOnesWaitForTheNormalOnes) {
    ASSERT_NE(lines, nullptr);
    EventLog notices({107});
    for (int amount = 1; amount <= 5; ++amount) Raise(6, amount);
    RaiseItems({{Cloth, 2}});

    ASSERT_EQ(lines->normalLines.size(), 3u);
    // The lines start 36 apart, from 100 downwards.
    EXPECT_EQ(Ys(lines->normalLines), (std::vector<float>{100.0f, 64.0f, 28.0f}));
    std::vector<float> delays;
    std::vector<std::string> texts;
    for (const auto& line : lines->normalLines) {
        delays.push_back(line->get_delay());
        texts.push_back(line->get_text());
    }
    // Start delays grow by 0.2 s per line, which is what makes the lines rise one after another.
    EXPECT_FLOAT_EQ(delays[0], 0.2f);
    EXPECT_FLOAT_EQ(delays[1], 0.4f);
    EXPECT_FLOAT_EQ(delays[2], 0.6f);
    // The expected ending is ten characters long. Cutting the text there leaves out whatever the
    // format puts before the name.
    EXPECT_EQ(texts[0].substr(texts[0].size() - 10), "Yuanbao +1");
    EXPECT_EQ(notices.Of(107).size(), 3u) << "each text is presented through its return code";
    EXPECT_EQ(mgr->normalDataList().size(), 2u);
    EXPECT_TRUE(lines->betterLines.empty());

    // The first line rises from 0.2 s on; the last two entries wait until all three are gone.
    frames.Run(0.3f);
    EXPECT_FALSE(lines->normalLines[0]->get_waiting());
    EXPECT_TRUE(lines->normalLines[2]->get_waiting());
    EXPECT_GT(lines->normalLines[0]->transform()->localPosition().y, 100.0f);
    frames.Run(0.6f);
    // About 0.9 s in, at least one line has gone, yet two entries are still queued: a free place
    // is not refilled while other lines of the group show.
    EXPECT_LE(lines->normalLines.size(), 2u);
    EXPECT_EQ(mgr->normalDataList().size(), 2u);
    ASSERT_TRUE(frames.StepUntil([&] { return mgr->normalDataList().empty(); }, 100));
    // The last two start again from the top places. They are read on the step that empties the
    // queue, before their delays let them rise.
    EXPECT_EQ(Ys(lines->normalLines), (std::vector<float>{100.0f, 64.0f}));
    EXPECT_TRUE(lines->betterLines.empty()) << "a better line waits while a normal line shows";

    ASSERT_TRUE(frames.StepUntil([&] { return !lines->betterLines.empty(); }, 200));
    EXPECT_TRUE(lines->normalLines.empty());
    EXPECT_NE(lines->betterLines[0]->get_text().find("Cloth x2"), std::string::npos);
}

// An entry that cannot be shown has to stay queued rather than be lost. The receiver is called
// once more by hand, to show that a repeated attempt does not take the entry either.
TEST_F(AwardPanelTest, WithoutABetterTemplateTheBetterQueueIsLeftAlone) {
    lines->templates.resize(1);
    RaiseItems({{Cloth, 1}});
    lines->OnReceiveAwardTipsEvent();
    EXPECT_TRUE(lines->betterLines.empty());
    EXPECT_EQ(mgr->betterDataList().size(), 1u);
}

// Each batch is checked at its start and 1.4 s later, then 0.15 s more carries the test past the
// 1.5 s clip. A pass takes 1.55 s, so the checks slip 0.05 s per batch: the second batch starts
// near 1.5 s and is checked at 1.55 s and 2.95 s, before its end near 3.0 s. A third batch would
// be checked at about 4.5 s, right where its clip ends, so longer cases need other waits.
TEST_F(AwardPanelTest, RareBatchesShowFourAtATimeAndTheLastBatchForAWholeClip) {
    struct Case {
        int entries;
        std::vector<std::vector<int>> batches;  // what shows after 0, 1, 2 ... clip lengths
    } cases[] = {
        {3, {{Gem, Gem + 1, Gem + 2}}},
        {6, {{Gem, Gem + 1, Gem + 2, Gem + 3}, {Gem + 4, Gem + 5}}},
    };
    EventLog closed({CScreenPromptPanel::RareAwardClosedEvent});
    for (const Case& c : cases) {
        // Both cases run on the same panel and log, so closings counted for the first must not
        // carry over into the second.
        closed.log.clear();
        std::vector<std::pair<int, int>> gems;
        for (int i = 0; i < c.entries; ++i) gems.emplace_back(Gem + i, 1);
        RaiseItems(gems);
        ASSERT_TRUE(rarityObject->activeSelf()) << c.entries << ": with no lines left the code opens the panel";
        for (size_t batch = 0; batch < c.batches.size(); ++batch) {
            EXPECT_EQ(ShownSlots(), c.batches[batch]) << c.entries << " entries, batch " << batch;
            EXPECT_TRUE(closed.log.empty()) << c.entries << " entries, batch " << batch << " is still on screen";
            frames.Run(Clip - 0.1f);
            EXPECT_EQ(ShownSlots(), c.batches[batch]) << c.entries << " entries, batch " << batch;
            frames.Run(0.15f);
        }
        // One closing per raise, however many batches it took. The checks after it also prove that
        // the next case starts from an empty panel and queue.
        EXPECT_EQ(closed.log.size(), 1u) << c.entries;
        EXPECT_FALSE(rarityObject->activeSelf()) << c.entries;
        EXPECT_TRUE(rarity->ItemNormalScrList.empty()) << c.entries;
        EXPECT_TRUE(mgr->get_ExcelletDataList().empty()) << c.entries;
    }
}

}  // namespace
}  // namespace zt
