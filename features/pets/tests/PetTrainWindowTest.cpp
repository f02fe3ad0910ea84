/*
 * Drives the cultivation window and its duan preview through real clicks and checks the label
 * texts, the selected pill, the prompts and the request sent to the server. The fixture supplies
 * the string table and the widget tree, a test sets the pet's aptitudes and opens the window, and
 * clicks are raised on the game objects found by path. Work queued by a click needs a frame before
 * its effect can be checked, which is why frames are stepped between actions.
 */
#include <string>
#include <vector>

#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/UIItemNormalScr.h"
#include "config/ConfPetCommon.h"
#include "features/pets/UIPetDuanPriviewPanel.h"
#include "features/pets/UIPetTrainPanel.h"
#include "platform/widgets/UIGrid.h"
#include "features/pets/tests/PetWindowTestSupport.h"
#include "protocol/ids/possessions.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/PetWindowBuilder.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The cultivation window: the duan comparison with aptitudes scaled by the
// growth coefficient, the pill's chance, selecting pills and cultivating.
namespace zt::petwindowtest {
namespace {

using P = UIPetTrainPanel;

// Adds the window's strings, its widget tree and a record of prompts to the shared pet window
// fixture.
class PetTrainWindowTest : public PetWindowTest {
public:
    void SetUp() override {
        PetWindowTest::SetUp();
        // The expected label texts are put together from these entries. A space as the middle part
        // and a colon as the suffix turn "Attack" and 129 into "Attack :129", so editing a string
        // here changes the comparisons below.
        StaticStringMgr* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(P::TextGroup, P::GradeValueKey, "grade{0}");
        strings->AddStaticString(P::TextGroup, P::CoefficientKey, "coef {0}");
        strings->AddStaticString(P::TextGroup, P::ZizhiMiddleKey, " ");
        strings->AddStaticString(P::TextGroup, P::ChanceKey, "chance {0}%");
        strings->AddStaticString(P::SuffixGroup, P::ZizhiSuffixKey, ":");
        strings->AddStaticString(1, "PROPERTY_PET_PROPERTY_ATTACK", "Attack");
        strings->AddStaticString(1, "PROPERTY_PET_PROPERTY_DEFENCE", "Defence");
        ClientEventManager::GetInstance()->RegisterEvent(107, EventDelegate([this](const ClientEvent& e) {
                                                             prompts.push_back(e.GetParameter<std::string>(0));
                                                         }));
        // The widget tree is put in place before the manager is initialised, and one frame runs
        // before any test opens a panel.
        testing::PetWindowBuilder::InstallTrain(ui);
        ui.InitManager();
        frames.Step();
    }
    std::string Text(P* panel, const char* path) {
        return ObjectCommon::GetChildComponent<UILabel>(panel->gameObject(), path)->text();
    }
    // Selection is read from the pill's child "M6", which is active while the pill is chosen.
    static bool Selected(UIItemNormalScr* pill) {
        return ObjectCommon::GetChild(pill->gameObject(), "M6")->activeSelf();
    }
    void Click(engine::GameObject* go) { ZtUIEventListener::Get(go)->Click(); }
    std::vector<pb::PBMsgC2SPetPeiyangReq> Requests(std::size_t atLeast) {
        return Sent<pb::PBMsgC2SPetPeiyangReq>(pb::ID_C2S_PET_PEIYANG_REQUEST, atLeast);
    }

    std::vector<std::string> prompts;
};

// Opens the window with the first pill preselected, then switches to the second and checks that
// chance, description and highlight move together.
TEST_F(PetTrainWindowTest, ScaledAptitudesAndChancesFollowTheCoefficientsAndTheSelectedPill) {
    SetPet({{Attack, 1234}, {Growth, 12000}, {Defence, 500}});
    P* panel = Open<P>(P::PanelName);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->get_selectTid(), DanItem) << "the first pill is chosen on showing";
    // (1.05) x 123.4 = 129.57 and 1.05 x 50 = 52.5 truncate to 129 and 52; at
    // 1.1 they are 135 and 55; the growth aptitude is left out.
    EXPECT_EQ(Text(panel, P::CurrentLabelPath), "grade\ncoef 0.05\nAttack :129\nDefence :52");
    // The colour code is computed the same way for the expected text, so the test does not depend
    // on a particular colour value.
    const std::string colour = SkillDataManager::ColorToStr(SkillDataManager::GetColorByClass(1));
    EXPECT_EQ(Text(panel, P::TargetLabelPath), "[" + colour + "]\n0.10\n135\n55[-]");
    EXPECT_EQ(Text(panel, P::ChanceLabelPath), "chance 1%");
    EXPECT_EQ(Text(panel, P::DescLabelPath), "pill one");
    EXPECT_TRUE(Selected(panel->GetPill(0)));
    EXPECT_FALSE(Selected(panel->GetPill(1)));
    EXPECT_EQ(panel->GetPill(2)->TplID(), 0) << "only the duan's two pills are filled";

    // Another pill becomes the selection; its chance of 99 is below one percent.
    Click(panel->GetPill(1)->gameObject());
    EXPECT_EQ(panel->get_selectTid(), DanItemB);
    EXPECT_EQ(Text(panel, P::ChanceLabelPath), "chance <1%");
    EXPECT_EQ(Text(panel, P::DescLabelPath), "pill two");
    EXPECT_FALSE(Selected(panel->GetPill(0)));
    EXPECT_TRUE(Selected(panel->GetPill(1)));
}

TEST_F(PetTrainWindowTest, ChanceIsTheRatioInWholePercentWithTheBelowOneText) {
    struct Case {
        int upRatio;
        std::string text;
    };
    // The ratio is in hundredths of a percent and is cut, not rounded: 150 and 199 both give 1,
    // and 10000 gives 100. Below 100 the whole percent would be 0, so "<1" is shown, even for 0.
    for (const Case& c : {Case{0, "<1"}, {99, "<1"}, {100, "1"}, {150, "1"}, {199, "1"}, {10000, "100"}})
        EXPECT_EQ(P::ChanceText(c.upRatio), c.text) << c.upRatio;
    struct Scale {
        float coefficient;
        int value, scaled;
    };
    // The result is (1 + coefficient) x value / 10 without its fraction: 1239 at 0 gives 123.9 and
    // so 123, and 9 at 0.05 gives 0.945 and so 0.
    for (const Scale& c : {Scale{0.05f, 1234, 129}, {0.0f, 1239, 123}, {0.1f, 500, 55}, {0.05f, 9, 0}})
        EXPECT_EQ(P::ScaledZizhi(c.coefficient, c.value), c.scaled) << c.value;
}

// First tries to cultivate without the item, which gives a prompt and no request, then with the
// second pill's item in the bag.
TEST_F(PetTrainWindowTest, CultivatingSendsThePillTypeOnlyWhenItsItemIsOwned) {
    SetPet({{Attack, 1234}});
    P* panel = Open<P>(P::PanelName);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* button = ObjectCommon::GetChild(panel->gameObject(), P::TrainButtonPath);
    Click(button);
    frames.Step();
    EXPECT_EQ(prompts, (std::vector<std::string>{"short 9401"}));
    EXPECT_TRUE(Requests(0).empty());

    // Tapping the selected pill while short shows the shortage and the shop, not its tips.
    prompts.clear();
    Click(panel->GetPill(0)->gameObject());
    frames.Step();
    EXPECT_EQ(prompts, (std::vector<std::string>{"short 9401"}));

    Bag({{0, DanItemB, 1}});
    // The bag is filled behind the open window's back, so the event is pushed and a frame stepped
    // before the clicks.
    ClientEventManager::GetInstance()->PushEvent(19, false, 0.0f);
    frames.Step();
    Click(panel->GetPill(1)->gameObject());
    Click(button);
    const auto sent = Requests(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].pet_entity_id(), PetEntity);
    // One request exists in total, so neither the earlier short attempt nor the pill clicks sent
    // one; the type belongs to the second pill.
    EXPECT_EQ(sent[0].type(), 2);
}

TEST_F(PetTrainWindowTest, ThePreviewListsTheShownPropertiesOnlyAtTheTopDuan) {
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(UIPetDuanPriviewPanel::TextGroup,
                                                               UIPetDuanPriviewPanel::TopGradeKey, "top");
    // The preview takes its keys from the shared configuration, which is handed out as const; the
    // cast lets the test append three keys to it.
    auto* config = const_cast<ConfPetCommon*>(pets()->get_petCommonConfig());
    ASSERT_NE(config, nullptr);
    for (const char* key : {"PROPERTY_MAX_HP", "PROPERTY_PHYSICAL_ATTACK_MIN|PROPERTY_PHYSICAL_ATTACK_MAX",
                            "PROPERTY_PHYSICAL_DEFENCE"}) {
        ConfPetShowProperty entry;
        entry.set_key(key);
        config->mutable_show_property()->push_back(entry);
    }
    struct Case {
        int duan;
        std::string next;
        int rows;
    };
    // At duan 1 the next duan is 2 and no property rows appear. At duan 3 the label reads "top"
    // and two of the three keys give a row, since the key joined with "|" is skipped.
    for (const Case& c : {Case{1, "2", 0}, {3, "top", 2}}) {
        SetPet({{Attack, 1234}});
        // Has to follow SetPet, which provides the pet, and come before Open, so that the window
        // is shown with this duan.
        pets()->get_userPet()->set_curDuan(c.duan);
        P* train = Open<P>(P::PanelName);
        ASSERT_NE(train, nullptr);
        Click(ObjectCommon::GetChild(train->gameObject(), P::PreviewButtonPath));
        ASSERT_TRUE(frames.StepUntil([] { return panels()->IsPanelVisible(UIPetDuanPriviewPanel::PanelName); }));
        frames.Step();
        auto* preview = dynamic_cast<UIPetDuanPriviewPanel*>(panels()->GetPanel(UIPetDuanPriviewPanel::PanelName));
        ASSERT_NE(preview, nullptr);
        auto text = [&](const char* path) {
            return ObjectCommon::GetChildComponent<UILabel>(preview->gameObject(), path)->text();
        };
        EXPECT_EQ(text(UIPetDuanPriviewPanel::CurrentLabelPath), std::to_string(c.duan));
        EXPECT_EQ(text(UIPetDuanPriviewPanel::NextLabelPath), c.next);
        EXPECT_EQ(preview->get_grid()->transform()->childCount(), c.rows) << "the pair key is left out";
        // A click on the background closes the preview. It and the training window are both hidden
        // before the next case, so that case opens them anew with its own duan.
        Click(ObjectCommon::GetChild(preview->gameObject(), UIPetDuanPriviewPanel::BackgroundPath));
        EXPECT_TRUE(frames.StepUntil([] { return !panels()->IsPanelVisible(UIPetDuanPriviewPanel::PanelName); }));
        panels()->ShowPanel(P::PanelName, false);
        frames.Step();
    }
}

}  // namespace
}  // namespace zt::petwindowtest
