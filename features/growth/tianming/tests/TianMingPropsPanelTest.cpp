/*
 * Checks the attribute window as opened through ZtUIManager. The fixture configures three
 * branches, builds the window's object tree with known positions and registers it with the panel
 * manager. A test feeds the attributes into the controller with Init, then calls Open, and reads
 * rows, positions and icon flags from the tree. Init has to come first, because the window is
 * filled from what the controller holds when it opens.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/tianming/TianMingController.h"
#include "features/growth/tianming/UITianMingSkillInfo.h"
#include "features/growth/tianming/UItianming_props_panel.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/messages/player_data.pb.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "testing/TianMingFixture.h"
#include "testing/UiPanelFixture.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

// The attribute window: one row per attribute the server sent, the lower
// sections moved below the rows, and the skill icons of each branch.
namespace zt {
namespace {

using Props = UItianming_props_panel;

class TianMingPropsPanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // Branch 1 has four skill stars, branch 3 one; branch 2 none.
        testing::AddTianMingConfig(items, {{.type = 1,
                                            .stars = {{.id = 1, .skillId = 7001},
                                                      {.id = 2, .skillId = 7002},
                                                      {.id = 3, .skillId = 7003},
                                                      {.id = 4, .skillId = 7004}}},
                                           {.type = 2, .stars = {{.id = 20}}},
                                           {.type = 3, .stars = {{.id = 30, .skillId = 7030}, {.id = 31}}}});
        items.Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(1, "PROPERTY_VITALITY_FIXED", "Vitality");
        strings->AddStaticString(TianMingController::StringGroup, Props::RowFormatKey, "{0} {1}");
        SingleBase<TianMingController>::GetInstance()->Init();

        root = engine::GameObject::Create(Props::PanelName);
        auto* grid = testing::EnsureChild(root, Props::GridPath)->AddComponent<UIGrid>();
        // The cell height and the grid's y of 10 both enter the shift of the lower sections that
        // the tests calculate.
        grid->cellHeight = 40;
        grid->transform()->SetLocalPosition(engine::Vector3(0, 10, 0));
        testing::EnsureChild(root, Props::RowTemplatePath)->AddComponent<UILabel>();
        testing::EnsureChild(root, Props::LowerFirstPath)->transform()->SetLocalPosition(engine::Vector3(0, -100, 0));
        testing::EnsureChild(root, Props::LowerSecondPath)->transform()->SetLocalPosition(engine::Vector3(0, -300, 0));
        for (const char* path : Props::SkillRowPaths)
            for (const char* icon : UITianMingSkillInfo::IconPaths)
                testing::EnsureChild(root, std::string(path) + "/" + icon)->AddComponent<UIRenderTextureAtlasIcon>();
        // The root is inactive before the component goes on, so it is ShowPanel that brings the
        // window up.
        root->SetActive(false);
        root->AddComponent<Props>();
        // The panel's entry and its object are both registered before the manager is initialised.
        panels.Panel(Props::PanelName, 1);
        panels.Object(Props::PanelName, root);
        panels.InitManager();
    }

    static void Init(int attributes) {
        pb::PBMsgS2CTianmingInit message;
        message.ParseFromString(testing::TianMingInitBody({}, 10));
        // A negative count removes the attribute message altogether, while 0 keeps it with an
        // empty list. The window has to cope with both.
        if (attributes < 0) message.clear_tianming_attr();
        for (int i = 0; i < attributes; ++i) {
            auto* entry = message.mutable_tianming_attr()->add_attr_list();
            // The first attribute has type 0, the one with a name string here; the others have
            // type 2, so only the first row's text can be compared.
            entry->set_property_type(static_cast<pb::EPropertyType>(i == 0 ? 0 : 2));
            entry->set_property_value(100 + i);
        }
        SingleBase<TianMingController>::GetInstance()->TianMingInitResponse(&message);
    }
    void Open() {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(Props::PanelName, true);
        // Gives the window a few frames to open and lay itself out before anything is read.
        for (int i = 0; i < 3; ++i) frames.Step();
        ASSERT_TRUE(SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(Props::PanelName));
    }
    float Y(const char* path) const { return testing::EnsureChild(root, path)->transform()->localPosition().y; }
    std::vector<std::string> Rows() const {
        std::vector<std::string> texts;
        // Inactive children are skipped, so hidden rows under the grid do not count.
        for (engine::Transform* child : testing::EnsureChild(root, Props::GridPath)->transform()->children())
            if (child->gameObject()->activeSelf()) texts.push_back(child->gameObject()->GetComponent<UILabel>()->text());
        return texts;
    }
    bool IconShown(int row, int icon) const {
        return testing::EnsureChild(root, std::string(Props::SkillRowPaths[row]) + "/" + UITianMingSkillInfo::IconPaths[icon])
            ->activeSelf();
    }

    testing::UiPanelFixture panels;
    testing::FrameStepper frames;
    engine::GameObject* root = nullptr;
};

TEST_F(TianMingPropsPanelTest, RowsPerAttributeAndSectionsBelowThem) {
    Init(5);
    Open();
    const std::vector<std::string> rows = Rows();
    // Five attributes give five labels but take three grid lines, which means two to a line.
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Vitality 100");
    // Three rows of 40 less the grid's own 10.
    EXPECT_FLOAT_EQ(Y(Props::LowerFirstPath), -100 - 110);
    // The section's x is set as well: the fixture placed it at 0.
    EXPECT_FLOAT_EQ(testing::EnsureChild(root, Props::LowerFirstPath)->transform()->localPosition().x, -32.6f);
    // The second section keeps its distance of 200 from the first, is moved down by the same 110
    // and then raised by 30, which gives -280.
    EXPECT_FLOAT_EQ(Y(Props::LowerSecondPath), (-300 + 100) - 110 + 30);
}

TEST_F(TianMingPropsPanelTest, NoAttributesLeavesNoRowsAndLiftsTheSections) {
    Init(-1);
    Open();
    EXPECT_TRUE(Rows().empty());
    // With no rows the same sum is 0 - 10, so the section moves up by 10 to -90 instead of down.
    EXPECT_FLOAT_EQ(Y(Props::LowerFirstPath), -100 + 10);
}

TEST_F(TianMingPropsPanelTest, EachSkillBranchFillsOneRowOfAtMostThreeIcons) {
    Init(0);
    Open();
    // Branch 1 has four skill stars and a row has three icons, so the fourth skill is left out and
    // does not run over into the next row.
    for (int icon = 0; icon < 3; ++icon) EXPECT_TRUE(IconShown(0, icon)) << icon;
    // Branch 2 has no skill star and takes no row, so rows are counted by branches with skills,
    // not by branch type.
    EXPECT_TRUE(IconShown(1, 0)) << "the second row is branch 3's";
    // Branch 3's star 31 has no skill, so its row has one icon and the unused ones are hidden.
    EXPECT_FALSE(IconShown(1, 1));
    EXPECT_FALSE(IconShown(1, 2));
}

}  // namespace
}  // namespace zt
