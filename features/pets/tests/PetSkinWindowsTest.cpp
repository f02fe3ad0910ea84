#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/pets/Pet.h"
#include "features/pets/UIPetSkinAddPowerPanel.h"
#include "features/pets/UserPetMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/enums/attribute.pb.h"
#include "protocol/messages/pet.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/PetSkinWindowBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/UiScripts.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The skin power window: the skins' and suits' bonuses summed by property
// type, the owned-of-total counts, what a missing row does and when the
// window redraws.
namespace zt {
namespace {

using P = UIPetSkinAddPowerPanel;
constexpr int Hp = pb::PROPERTY_HP_FIXED, Attack = pb::PROPERTY_PET_PROPERTY_ATTACK, Defence = pb::PROPERTY_PET_PROPERTY_DEFENCE;

class PetSkinWindowsTest : public testing::DataRootTest {
public:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterUiScripts);
        // Skins 61 (+100 hp, +20 attack), 62 (+100 hp), 63 (none) and 64
        // without a row; suits 71 (+5 defence), 72 (+7 defence) and 73
        // without a row.
        testing::CompanionConfigBuilder config;
        config.Pet({7, {{1, "Novice", 2, "", {}}}})
            .PetSkin({61, "Ember", 3, "", {}, {{Hp, 100}, {Attack, 20}}})
            .PetSkin({62, "Frost", 4, "", {}, {{Hp, 100}}})
            .PetSkin({63, "Plain", 2, "", {}, {}})
            .SkinGroup({61, 62, 63})
            .PetSkinSuit({71, "Pair", {61, 62}, {{Defence, 5}}})
            .PetSkinSuit({72, "Single", {61}, {{Defence, 7}}})
            .SuitGroup({71, 72})
            .Install();
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(1, pb::EPropertyType_Name(pb::PROPERTY_HP_FIXED), "hp");
        strings->AddStaticString(1, pb::EPropertyType_Name(pb::PROPERTY_PET_PROPERTY_DEFENCE), "defence");
        testing::PetSkinWindowBuilder::Install(ui);
        ui.InitManager();
    }

    static void SetPet(std::vector<int> skins, std::vector<int> suits, long long skinPower = 0) {
        pb::PBMsgS2CPetNotify notice;
        pb::PBMsgPetInfo* info = notice.add_pet_info();
        info->set_pet_entity_id(50);
        info->set_pet_tpl_id(7);
        info->set_jie(1);
        for (int id : skins) info->add_unlock_skin_id(id);
        for (int id : suits) info->add_unlock_skin_suit_id(id);
        Singleton<UserPetMgr>::GetInstance()->OnlineNotifyPet(&notice);
        Singleton<UserPetMgr>::GetInstance()->get_userPet()->set_skinTotalPower(skinPower);
    }
    P* Open() {
        ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
        manager->ShowPanel(P::PanelName, true);
        EXPECT_TRUE(frames.StepUntil([&] { return manager->IsPanelVisible(P::PanelName); }));
        frames.Step();
        return dynamic_cast<P*>(manager->GetPanel(P::PanelName));
    }
    void Close() {
        ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
        manager->ShowPanel(P::PanelName, false);
        ASSERT_TRUE(frames.StepUntil([&] { return !manager->IsPanelVisible(P::PanelName); }));
    }
    static std::string Text(UIPanelBase* panel, const char* path) {
        auto* label = ObjectCommon::GetChildUILabel(panel->gameObject(), path);
        return label ? label->text() : "?";
    }
    // The grid's shown rows as "name=value".
    static std::vector<std::string> Rows(UIPanelBase* panel, const char* gridPath) {
        std::vector<std::string> rows;
        engine::Transform* grid = ObjectCommon::GetChild(panel->gameObject(), gridPath)->transform();
        for (int i = 0; i < grid->childCount(); ++i) {
            engine::GameObject* row = grid->GetChild(i)->gameObject();
            if (!row->activeSelf()) continue;
            rows.push_back(ObjectCommon::GetChildUILabel(row, UIPetSkinAddPowerItem::NameLabelPath)->text() + "=" +
                           ObjectCommon::GetChildUILabel(row, UIPetSkinAddPowerItem::ValueLabelPath)->text());
        }
        return rows;
    }

    testing::FrameStepper frames;
    testing::UiPanelFixture ui;
};

TEST_F(PetSkinWindowsTest, SkinAndSuitBonusesAreSummedByTypeInFirstSeenOrder) {
    SetPet({61, 62}, {71, 72}, 12345678901LL);
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, P::PowerLabelPath), "12345678901");
    EXPECT_EQ(Text(panel, P::SkinCountPath), "2/3");
    // A type without a static text shows its member name.
    EXPECT_EQ(Rows(panel, P::SkinGridPath),
              (std::vector<std::string>{"hp=200", pb::EPropertyType_Name(pb::PROPERTY_PET_PROPERTY_ATTACK) + "=20"}));
    EXPECT_EQ(Text(panel, P::SuitCountPath), "2/2");
    EXPECT_EQ(Rows(panel, P::SuitGridPath), (std::vector<std::string>{"defence=12"}));
}

TEST_F(PetSkinWindowsTest, AnUnlockedSkinOrSuitWithoutItsRowEndsThatSectionsTotals) {
    SetPet({61, 64, 62}, {73, 71});
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, P::SkinCountPath), "3/3");
    EXPECT_EQ(Rows(panel, P::SkinGridPath), std::vector<std::string>{});
    EXPECT_EQ(Rows(panel, P::SuitGridPath), std::vector<std::string>{});
}

TEST_F(PetSkinWindowsTest, TheWindowShowsTheStateOfItsOpeningAndItsBackgroundClosesIt) {
    SetPet({62}, {});
    P* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Text(panel, P::SuitCountPath), "0/2");
    EXPECT_EQ(Rows(panel, P::SuitGridPath), std::vector<std::string>{});
    EXPECT_EQ(Rows(panel, P::SkinGridPath), (std::vector<std::string>{"hp=100"}));

    SetPet({62, 61}, {72});
    frames.Step();
    EXPECT_EQ(Rows(panel, P::SkinGridPath), (std::vector<std::string>{"hp=100"})) << "no redraw while open";

    ZtUIEventListener::Get(ObjectCommon::GetChild(panel->gameObject(), P::BackgroundPath))->OnClick();
    ASSERT_TRUE(frames.StepUntil([] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(P::PanelName); }));
    panel = Open();
    EXPECT_EQ(Text(panel, P::SkinCountPath), "2/3");
    EXPECT_EQ(Rows(panel, P::SkinGridPath),
              (std::vector<std::string>{"hp=200", pb::EPropertyType_Name(pb::PROPERTY_PET_PROPERTY_ATTACK) + "=20"}));
    EXPECT_EQ(Rows(panel, P::SuitGridPath), (std::vector<std::string>{"defence=7"}));
}

}  // namespace
}  // namespace zt
