/*
 * Runs both windows against answers that the tests script themselves. OpenWith sets the next
 * answer, hides and shows the information window, and waits until the request this sends has been
 * answered; the tests then read texts, texture and bar from the panel objects. The rank list is
 * opened with that window's help button, so its titles and highlight follow the last answer too.
 * The panels are bare objects built in SetUp, with children at the paths the window classes name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "features/pvp/UIcampInfo_panel.h"
#include "features/pvp/UIcampSelect_panel.h"
#include "features/pvp/tests/CampTestSupport.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/ids/fight_growth.pb.h"
#include "ui/UIListView.h"

// The camp information window and the military rank list: the camp from
// the information answer, the merit progress (two ranks at one merit, the
// top rank), the per-camp titles and the present rank's highlight.
namespace zt {
namespace {

using namespace camptest;
using Info = UIcampInfo_panel;
using RankList = UIcampMilitaryRankList;
using RankRow = UIcampMilitaryRankItem;

// Merit and value are separate figures: merit is the number on the merit label, while value is
// measured against the rank thresholds for the bar. The first test sends 730 and 180 to keep them
// apart.
pb::PBMsgS2CCampInfoResponse Answer(int camp, int merit, int value, int rank, int code = 0) {
    pb::PBMsgS2CCampInfoResponse info;
    info.set_ret_code(code);
    info.set_camp_id(camp);
    info.set_jungong(merit);
    info.set_junxian_num(value);
    info.set_junxian(rank);
    return info;
}

class CampInfoPanelTest : public CampTest {
protected:
    void SetUp() override {
        // Ranks 2 and 3 need the same merit.
        testing::CampConfigBuilder conf;
        // A rank's num is the total value at which it begins, so progress within a rank is value
        // minus its own num, over the next rank's num minus its own.
        conf.ChangeRules({.levelLimit = 40, .consume = "2001,50"})
            .Camp({.id = 1, .name = "Dawn", .texture = "camp_tex_1"})
            .Camp({.id = 2, .name = "Dusk", .texture = "camp_tex_2"})
            .Rank({.level = 1, .num = 0, .camp1Title = "Dawn Recruit", .camp2Title = "Dusk Recruit"})
            .Rank({.level = 2, .num = 100, .camp1Title = "Dawn Guard", .camp2Title = "Dusk Guard"})
            .Rank({.level = 3, .num = 100, .camp1Title = "Dawn Sentinel", .camp2Title = "Dusk Sentinel"})
            .Rank({.level = 4, .num = 300, .camp1Title = "Dawn Captain", .camp2Title = "Dusk Captain"});
        StartCamps(conf, [this] {
            info = AddPanel<Info>(Info::PanelName, [](engine::GameObject* root) {
                Picture(root, Info::TexturePath);
                Child(root, Info::ProgressPath)->AddComponent<UIProgressBar>();
                for (const char* label : {Info::ProgressLabelPath, Info::RankTitlePath, Info::MeritPath, Info::CampNamePath})
                    Label(root, label);
                for (const char* button : {Info::ShopPath, Info::ChangePath, Info::HelpPath, Info::ClosePath}) Button(root, button);
            });
            ranks = AddPanel<RankList>(RankList::PanelName, [](engine::GameObject* root) {
                auto* list = Child(root, RankList::ListPath)->AddComponent<UIListView>();
                engine::GameObject* row = Child(root, std::string(RankList::ListPath) + "/Row");
                Label(row, RankRow::TitlePath);
                Label(row, RankRow::NumPath);
                row->AddComponent<RankRow>();
                // The row is the template the list makes its rows from, so it is switched off to
                // keep it from showing as a row itself.
                row->SetActive(false);
                list->itemTemplate = row;
                Button(root, RankList::ClosePath);
            });
            AddPanel<UIcampSelect_panel>(UIcampSelect_panel::PanelName, BuildSelectPanel);
        });
        AddHero(0, 50, 1);  // the entity's camp is not what the window shows
        filled.emplace(std::vector<int>{CampMgr::CampInfoEvent});
    }
    // Shows the window and waits for the answer's event to fill it.
    void OpenWith(const pb::PBMsgS2CCampInfoResponse& answer) {
        // Set before the window is shown, because showing it sends the request that this answer
        // serves.
        camps.SetInfo(answer);
        // The window may still be open from an earlier call; hiding it makes the next ShowPanel a
        // real show, which sends a new request.
        UI()->ShowPanel(Info::PanelName, false);
        const size_t asked = server.ReceivedWithId(pb::ID_C2S_CAMP_INFO_REQUEST).size();
        const int filledBefore = filled->Count(CampMgr::CampInfoEvent);
        // Old notices would end the refusal wait below at once.
        notices.clear();
        UI()->ShowPanel(Info::PanelName, true);
        ASSERT_TRUE(Await([&] { return server.ReceivedWithId(pb::ID_C2S_CAMP_INFO_REQUEST).size() == asked + 1; }))
            << "every show asks again";
        // An accepted answer raises the event even for camp 0, which the window then ignores. A
        // refused one raises none, so its notice is the only sign that it has arrived.
        if (answer.ret_code() == 0) {
            ASSERT_TRUE(Await([&] { return filled->Count(CampMgr::CampInfoEvent) == filledBefore + 1; }));
        } else {
            ASSERT_TRUE(Await([&] { return !notices.empty(); }));
        }
    }
    UIProgressBar* Bar() const { return Child(info, Info::ProgressPath)->GetComponent<UIProgressBar>(); }
    // An entry can be null when the list holds no such row, so callers check it before reading the
    // labels.
    std::vector<RankRow*> Rows() const {
        UIListView* list = Child(ranks, RankList::ListPath)->GetComponent<UIListView>();
        std::vector<RankRow*> rows;
        for (int i = 0; i < list->totalCount; ++i) rows.push_back(list->GetInstance<RankRow>(i));
        return rows;
    }

    engine::GameObject* info = nullptr;
    engine::GameObject* ranks = nullptr;
    // Optional so that the recorder can be built at the end of SetUp, once StartCamps has run, and
    // not together with the fixture.
    std::optional<EventRecorder> filled;
};

TEST_F(CampInfoPanelTest, TheWindowShowsTheAnsweredCampAndTheMeritTowardTheNextRank) {
    // The hero's entity is in camp 1 and the answer says 2, so the Dusk texture and names can only
    // come from the answer.
    OpenWith(Answer(2, 730, 180, 3));
    EXPECT_EQ(Child(info, Info::TexturePath)->GetComponent<UITextureController>()->textureName, "camp_tex_2");
    EXPECT_EQ(TextAt(info, Info::CampNamePath), std::string(Info::Camp2NamePrefix) + "Dusk");
    EXPECT_EQ(TextAt(info, Info::RankTitlePath), "Dusk Sentinel");
    EXPECT_EQ(TextAt(info, Info::MeritPath), "730");

    // Thresholds are 0, 100, 100 and 300. Rank 3 at 180 gives 180-100=80 of 300-100=200, a bar of
    // 0.4. Rank 2 at 100 has a span of 0, which shows as a full bar and not as a division by zero.
    // Rank 4 has no next rank, so the bar is hidden and its expected text is the one left by the
    // case before it: the order of these rows matters.
    struct Case {
        const char* what;
        int rank, value;
        bool barShown;
        float bar;
        const char* text;
    } cases[] = {
        {"within the first rank", 1, 50, true, 0.5f, "50/100"},
        {"between two ranks", 3, 180, true, 0.4f, "80/200"},
        {"the next rank needs no more merit", 2, 100, true, 1.0f, "0/0"},
        {"the top rank", 4, 400, false, 0.0f, "0/0"},  // the text stays as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OpenWith(Answer(1, 10, c.value, c.rank));
        EXPECT_EQ(Bar()->gameObject()->activeSelf(), c.barShown);
        if (c.barShown) {
            EXPECT_FLOAT_EQ(Bar()->value(), c.bar);
        }
        EXPECT_EQ(TextAt(info, Info::ProgressLabelPath), c.text);
    }
    // These follow the last case, camp 1 at rank 4.
    EXPECT_EQ(TextAt(info, Info::RankTitlePath), "Dawn Captain");
    EXPECT_EQ(TextAt(info, Info::CampNamePath), std::string(Info::Camp1NamePrefix) + "Dawn");

    // A refusal raises no event: the window keeps what it showed.
    OpenWith(Answer(2, 5, 5, 1, 60001));
    // Still the merit of the loop's answers, not the 5 that came with the refusal.
    EXPECT_EQ(TextAt(info, Info::MeritPath), "10");
    EXPECT_EQ(TextAt(info, Info::RankTitlePath), "Dawn Captain");
}

TEST_F(CampInfoPanelTest, WithoutACampTheWindowNeverFillsAndTheRanksStayUntitled) {
    // The answer passes with code 0, so the event is raised and OpenWith returns; it is the camp
    // of 0 that keeps the window empty.
    OpenWith(Answer(0, 730, 180, 2));
    EXPECT_EQ(TextAt(info, Info::MeritPath), "");
    EXPECT_EQ(Child(info, Info::TexturePath)->GetComponent<UITextureController>()->textureName, "");
    Click(info, Info::HelpPath);
    ASSERT_TRUE(Await([] { return UI()->IsPanelVisible(RankList::PanelName); }));
    frames.Step(0.0f);  // the list fills as it starts
    const std::vector<RankRow*> rows = Rows();
    // The row count comes from the configured ranks and not from the camp, so four rows exist
    // though they have no text.
    ASSERT_EQ(rows.size(), 4u);
    for (RankRow* row : rows) {
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->titleLabel->text(), "");
        EXPECT_EQ(row->numLabel->text(), "");
    }
}

TEST_F(CampInfoPanelTest, TheRankListTitlesEveryRankForTheCampAndMarksThePresentOne) {
    // Ranks 2 and 3 both need 100, yet with rank 3 only the third row is marked: the highlight
    // goes by rank level, not by merit. The colour prefix is expected on the title and the number
    // alike.
    struct Case {
        int camp, rank;
        std::vector<std::string> titles, nums;
    } cases[] = {
        {2, 3,
         {"Dusk Recruit", "Dusk Guard", "[00ff00]Dusk Sentinel", "Dusk Captain"},
         {"0", "100", "[00ff00]100", "300"}},
        {1, 1,
         {"[00ff00]Dawn Recruit", "Dawn Guard", "Dawn Sentinel", "Dawn Captain"},
         {"[00ff00]0", "100", "100", "300"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.camp);
        OpenWith(Answer(c.camp, 0, 0, c.rank));
        // Closes the list left open by the previous case; otherwise the visibility wait would pass
        // at once on the old window, with the old camp's rows.
        UI()->ShowPanel(RankList::PanelName, false);
        Click(info, Info::HelpPath);
        ASSERT_TRUE(Await([] { return UI()->IsPanelVisible(RankList::PanelName); }));
        frames.Step(0.0f);
    frames.Step(0.0f);  // the list fills as it starts
        std::vector<std::string> titles, nums;
        for (RankRow* row : Rows()) {
            ASSERT_NE(row, nullptr);
            titles.push_back(row->titleLabel->text());
            nums.push_back(row->numLabel->text());
        }
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(nums, c.nums);
    }

}

TEST_F(CampInfoPanelTest, TheChangeButtonOpensTheSelectionWindow) {
    OpenWith(Answer(1, 0, 0, 1));
    Click(info, Info::ChangePath);
    // Only the opening is checked here, not what the selection window shows.
    ASSERT_TRUE(Await([] { return UI()->IsPanelVisible(UIcampSelect_panel::PanelName); }));
}

}  // namespace
}  // namespace zt
