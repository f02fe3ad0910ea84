/*
 * Opens the panel that presents a single item and checks when it closes: by its own timer after 3
 * seconds, at once on a skip, or at once for a null record. Each opening passes its arguments
 * boxed through ZtUIManager, after which the UI is pumped and one frame stepped so that the panel
 * can fill its widgets. The last test leaves the panel aside and fills a list with trophy rows,
 * one of them holding data of the wrong type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/ConfOpenFunctionConfig.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "richtext/strings/StaticStringMgr.h"
#include "features/items/UITrophy.h"
#include "features/items/UIprop_show_panel.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/records/item.pb.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/ItemFixture.h"
#include "testing/ItemNoticeFixture.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "ui/widgets/UITextureController.h"

namespace zt {
namespace {

using testing::ItemNoticeFixture;

class ItemShowPanelTest : public testing::DataRootTest {
protected:
    // The widget and game scripts are registered before the prefabs are installed, and the item
    // sheet and count format before anything is shown. The format is the bare number here, so a
    // count of 4 reads "4".
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items;
        items.Item({.id = 2001, .family = 2, .type = 301}).Install();
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, PackItemHelpFunction::CountFormatKey, "{0}");
        ItemNoticeFixture::Install(ui);
        ui.InitManager();
        info.set_id(7);
        info.set__name("Phoenix Feather");
        info.set_icon("phoenix");
    }
    // Returns after one stepped frame, so callers can look at the filled widgets straight away.
    // That frame also counts towards the show time.
    void Open(runtime::BoxArray args) {
        manager()->ShowPanel(UIprop_show_panel::PanelName, true, {}, std::move(args));
        ui.Pump();
        frames.Step();
    }
    static ZtUIManager* manager() { return SingleBase<ZtUIManager>::GetInstance(); }
    bool Shown() const { return manager()->IsPanelShown(UIprop_show_panel::PanelName); }
    // Gives null while the manager holds no such panel, so callers check Shown first.
    engine::GameObject* Root() const {
        UIPanelBase* panel = manager()->GetPanel(UIprop_show_panel::PanelName);
        return panel ? panel->gameObject() : nullptr;
    }
    testing::UiPanelFixture ui;
    testing::FrameStepper frames;
    // Handed to the panel by address, so it has to outlive each showing. As a fixture member it
    // does.
    ConfPropShowInfo info;
};

TEST_F(ItemShowPanelTest, TheItemShowsForTheShowTimeAndASkipCancelsTheClose) {
    Open({runtime::Box(static_cast<const ConfPropShowInfo*>(&info))});
    ASSERT_TRUE(Shown());
    engine::GameObject* root = Root();
    EXPECT_EQ(ObjectCommon::GetChildUILabel(root, "Name")->text(), "Phoenix Feather");
    auto* picture = ObjectCommon::GetChildComponent<UITextureController>(root, "Picture");
    EXPECT_EQ(picture->texturePath + "/" + picture->textureName, std::string(UIprop_show_panel::PictureFolder) + "/phoenix");
    // This pointer is used again after the panel has closed, so the test relies on closing to hide
    // the panel's objects and not destroy them.
    auto* effect = ObjectCommon::GetChildComponent<UIParticleController>(root, "Effect");
    EXPECT_EQ(effect->calls, std::vector<std::string>{"Play Phoenix Feather"});
    // 2.9 s lies just short of the 3 s show time, and the next 0.2 s goes past it.
    frames.Run(2.9f);
    EXPECT_TRUE(Shown());
    frames.Run(0.2f);
    EXPECT_FALSE(Shown()) << "closed after the default 3 s";
    EXPECT_EQ(effect->calls.back(), "Stop");

    // A skip closes at once; the skipped showing's timer never closes the next one.
    Open({runtime::Box(static_cast<const ConfPropShowInfo*>(&info))});
    frames.Run(1.0f);
    ZtUIEventListener::Get(ObjectCommon::GetChild(Root(), "Skip"))->OnClick();
    EXPECT_FALSE(Shown());
    Open({runtime::Box(static_cast<const ConfPropShowInfo*>(&info))});
    // The skipped showing had run for 1 s, so its timer would fall due about 2 s into this one.
    // Still being open at 2.5 s shows that it was cancelled, and 2.5 + 0.6 = 3.1 s reaches this
    // showing's own end.
    frames.Run(2.5f);
    EXPECT_TRUE(Shown()) << "the first timer would have fired here";
    frames.Run(0.6f);
    EXPECT_FALSE(Shown());
}

TEST_F(ItemShowPanelTest, WithoutOneRecordNothingShowsAndOnlyASkipCloses) {
    // No argument at all differs from a null one: the panel opens with an empty name and starts no
    // timer, so it is still there after 5 s.
    Open({});
    ASSERT_TRUE(Shown());
    EXPECT_EQ(ObjectCommon::GetChildUILabel(Root(), "Name")->text(), "");
    frames.Run(5.0f);
    EXPECT_TRUE(Shown());
    ZtUIEventListener::Get(ObjectCommon::GetChild(Root(), "Skip"))->OnClick();
    EXPECT_FALSE(Shown());
    // A missing record closes at once.
    Open({runtime::Box(static_cast<const ConfPropShowInfo*>(nullptr))});
    EXPECT_FALSE(Shown());
}

TEST_F(ItemShowPanelTest, TrophyRowsShowTheirRewardAndIgnoreOtherData) {
    testing::FrameStepper stepper;
    engine::GameObject* root = engine::Instantiate(ItemNoticeFixture::TrophyList()->Make());
    stepper.Step();
    auto* list = root->GetComponent<UIListView>();
    pb::PBPropsInfo reward;
    reward.set_tpl_id(2001);
    reward.set_item_num(4);
    list->AddDataItem<UITrophy>(runtime::Box(reward));
    // The row is created for this entry too, but its slot is never filled and keeps template 0.
    // The good row before it is not affected.
    list->AddDataItem<UITrophy>(runtime::Box(std::string("not a reward")));
    list->ChangeAllItem();
    stepper.Step();
    auto rows = list->GetInstanceList<UITrophy>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->slot->TplID(), 2001);
    EXPECT_EQ(rows[0]->slot->MemberValue(7), "4");
    EXPECT_EQ(rows[1]->slot->TplID(), 0) << "left as it was";
}

}  // namespace
}  // namespace zt
