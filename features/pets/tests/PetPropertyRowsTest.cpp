/*
 * Builds pet property rows, feeds them config entries, protocol entries or plain numbers, and
 * reads the result back from the labels, the progress bar and the tip text. The fixture fills one
 * Pet from two separate lists, entity properties and basic properties, and the expected texts come
 * from those few numbers, the static strings added beside them and the entries a test makes
 * itself. A row made in a test goes through Keep, which queues its game object for destruction in
 * TearDown.
 */
#include <gtest/gtest.h>

#include <string>

#include "config/ConfPetCommon.h"
#include "config/ConfPetSkill.h"
#include "features/pets/Pet.h"
#include "features/pets/PetPropertyPriviewItem.h"
#include "features/pets/PetPropertyTabItem.h"
#include "features/pets/PetPropertyZizhiTemplate.h"
#include "platform/engine/Color.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIProgressBar.h"
#include "protocol/enums/attribute.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/PetPropertyRowBuilder.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

// The pet property rows: which value text each kind of show key reads off
// the pet, the skin property row, the aptitude bar and the preview row's
// value, change and colour.
namespace zt {
namespace {

class PetPropertyRowsTest : public testing::DataRootTest {
protected:
    // Names come from the static strings by the property's enum name, so a test can expect a name
    // just for the properties added here. The entity properties give 30, 45 and 900; the attack
    // aptitude 1234 goes in through the second list, so a row that looked in the wrong one would
    // come back empty.
    void SetUp() override {
        auto* strings = Singleton<StaticStringMgr>::GetInstance();
        strings->AddStaticString(1, "PROPERTY_PET_PROPERTY_ATTACK", "Attack aptitude");
        strings->AddStaticString(1, "PROPERTY_MAX_HP", "Life");
        strings->AddStaticString(PetPropertyPriviewItem::FullRankGroup, PetPropertyPriviewItem::FullRankKey, "Full");

        google::protobuf::RepeatedPtrField<pb::PBEntityPropInfo> props;
        auto add = [&](pb::PBEntityProp type, int state) {
            auto* p = props.Add();
            p->set_type(type);
            p->set_state(state);
        };
        add(pb::PROPERTY_PHYSICAL_ATTACK_MIN, 30);
        add(pb::PROPERTY_PHYSICAL_ATTACK_MAX, 45);
        add(pb::PROPERTY_MAX_HP, 900);
        pet.InitProperty(&props);
        google::protobuf::RepeatedPtrField<pb::PBBasicProperty> basics;
        auto* basic = basics.Add();
        basic->set_property_type(pb::PROPERTY_PET_PROPERTY_ATTACK);
        basic->set_property_value(1234);
        pet.InitProp1Dict(&basics);
    }
    // The fixture has to destroy the rows itself. DestroyImmediate removes them at once, as no
    // frame runs here that would carry out a deferred destroy.
    void TearDown() override {
        for (engine::GameObject* row : rows) engine::Object::DestroyImmediate(row);
    }

    template <class T>
    T* Keep(T* row) {
        rows.push_back(row->gameObject());
        return row;
    }
    static std::string Text(engine::Component* row, const char* path) {
        UILabel* label = ObjectCommon::GetChildComponent<UILabel>(row->gameObject(), path);
        // A missing label yields a marker text, so a wrong path can't pass where a test expects an
        // empty label.
        return label ? label->text() : "<no label>";
    }

    Pet pet;
    std::vector<engine::GameObject*> rows;
};

TEST_F(PetPropertyRowsTest, ShowKeysReadTheirKindOfPetProperty) {
    struct Case {
        std::string key;
        std::string value;
    };
    // One name reads a single value, from the list that holds that kind. Two names joined by a bar
    // give both values with a dash, in the order of the key, so swapping the names turns 30-45
    // into 45-30. If one half is missing, or there are three names, the value stays empty instead
    // of showing a part.
    const Case cases[] = {
        {"PROPERTY_PET_PROPERTY_ATTACK", "1234"},
        {"PROPERTY_PET_PROPERTY_DEFENCE", ""},  // basic type the pet lacks
        {"PROPERTY_PHYSICAL_ATTACK_MIN|PROPERTY_PHYSICAL_ATTACK_MAX", "30-45"},
        {"PROPERTY_PHYSICAL_ATTACK_MAX|PROPERTY_PHYSICAL_ATTACK_MIN", "45-30"},
        {"PROPERTY_PHYSICAL_ATTACK_MIN|PROPERTY_MAGIC_ATTACK_MAX", ""},  // second missing
        {"PROPERTY_PHYSICAL_ATTACK_MIN|PROPERTY_PHYSICAL_ATTACK_MAX|PROPERTY_MAX_HP", ""},
        {"PROPERTY_MAX_HP", "900"},
        {"PROPERTY_MAX_MP", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        PetPropertyTabItem* row = Keep(testing::BuildPetPropertyTabItem(nullptr));
        ConfPetShowProperty conf;
        conf.set_key(c.key);
        conf.set_value("shown name");
        conf.set_tip("the tip");
        row->RefreshUI(&conf, &pet);
        EXPECT_EQ(Text(row, PetPropertyTabItem::NameLabelPath), "shown name");
        EXPECT_EQ(Text(row, PetPropertyTabItem::ValueLabelPath), c.value);
        EXPECT_EQ(row->tipText(), "the tip");
    }
}

// Each call lacks one input: first the key, then the pet, then the config entry. Checking once at
// the end covers all three as long as no later call clears what an earlier one wrote.
TEST_F(PetPropertyRowsTest, ShowRowWithoutKeyOrPetStaysAsItWas) {
    PetPropertyTabItem* row = Keep(testing::BuildPetPropertyTabItem(nullptr));
    ConfPetShowProperty conf;
    conf.set_value("shown name");
    conf.set_tip("tip");
    row->RefreshUI(&conf, &pet);
    conf.set_key("PROPERTY_MAX_HP");
    row->RefreshUI(&conf, nullptr);
    row->RefreshUI(nullptr, &pet);
    EXPECT_EQ(Text(row, PetPropertyTabItem::NameLabelPath), "");
    EXPECT_EQ(row->tipText(), "");
}

TEST_F(PetPropertyRowsTest, SkinPropertyRowShowsStaticNameAndValue) {
    PetPropertyTabItem* row = Keep(testing::BuildPetPropertyTabItem(nullptr));
    ConfPetSkinProperty conf;
    conf.set_property_type(pb::PROPERTY_PET_PROPERTY_ATTACK);
    // The value is taken from the config entry and not from the pet, which isn't passed at all; a
    // negative number keeps its sign.
    conf.set_property_value(-15);
    row->RefreshUI(&conf);
    EXPECT_EQ(Text(row, PetPropertyTabItem::NameLabelPath), "Attack aptitude");
    EXPECT_EQ(Text(row, PetPropertyTabItem::ValueLabelPath), "-15");
}

TEST_F(PetPropertyRowsTest, AptitudeBarShowsShareAndCurrentOfMaximum) {
    struct Case {
        float cur, max, bar;
        std::string text;
    };
    // 150 of 300 fills half the bar and 1.5 of 2 three quarters, with whole numbers written
    // without decimals. A maximum of 0 leaves the bar at 0, where a plain division of 40 by 0
    // would give infinity.
    const Case cases[] = {{150.0f, 300.0f, 0.5f, "150/300"}, {1.5f, 2.0f, 0.75f, "1.5/2"}, {40.0f, 0.0f, 0.0f, "40/0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        PetPropertyZizhiTemplate* row = Keep(testing::BuildPetPropertyZizhiTemplate(nullptr));
        row->Initialization(pb::PROPERTY_PET_PROPERTY_ATTACK);
        row->SetValue(c.cur, c.max);
        EXPECT_EQ(Text(row, PetPropertyZizhiTemplate::NameLabelPath), "Attack aptitude");
        EXPECT_EQ(Text(row, PetPropertyZizhiTemplate::ValueLabelPath), c.text);
        EXPECT_FLOAT_EQ(row->gameObject()->GetComponent<UIProgressBar>()->value(), c.bar);
    }
}

TEST_F(PetPropertyRowsTest, PreviewRowShowsValueAndChangedValueWithColour) {
    PetPropertyPriviewItem* row = Keep(testing::BuildPetPropertyPriviewItem(nullptr));
    row->Initialization();
    UILabel* add = ObjectCommon::GetChildComponent<UILabel>(row->gameObject(), PetPropertyPriviewItem::AddLabelPath);
    const engine::Color start = add->color();

    row->SetValue(pb::PROPERTY_MAX_HP, 0, 0);
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::NameLabelPath), "Life");
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::ValueLabelPath), "");
    EXPECT_EQ(add->text(), "0");
    EXPECT_EQ(add->color(), start);

    // The change label shows the sum and not the difference: 120 + 30 gives 150, green for a gain.
    // Below, 100 - 40 gives 60 in red.
    row->SetValue(static_cast<int>(pb::PROPERTY_PET_PROPERTY_ATTACK), 120, 30);
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::NameLabelPath), "Attack aptitude");
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::ValueLabelPath), "120");
    EXPECT_EQ(add->text(), "150");
    EXPECT_EQ(add->color(), engine::Color::green());

    // A row reused with no change keeps its last colour.
    row->SetValue(pb::PROPERTY_MAX_HP, 100, 0);
    EXPECT_EQ(add->color(), engine::Color::green());
    row->SetValue(pb::PROPERTY_MAX_HP, 100, -40);
    EXPECT_EQ(add->text(), "60");
    EXPECT_EQ(add->color(), engine::Color::red());
    // A value below zero is blanked like zero, and with no change the red from the previous call
    // remains.
    row->SetValue(pb::PROPERTY_MAX_HP, -5, 0);
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::ValueLabelPath), "");
    EXPECT_EQ(add->color(), engine::Color::red());
}

TEST_F(PetPropertyRowsTest, PreviewRowFromTwoEntriesShowsTheNextState) {
    PetPropertyPriviewItem* row = Keep(testing::BuildPetPropertyPriviewItem(nullptr));
    row->Initialization();
    pb::PBEntityPropInfo cur, next;
    cur.set_type(pb::PROPERTY_MAX_HP);
    cur.set_state(500);
    next.set_type(pb::PROPERTY_MAX_MP);
    next.set_state(700);
    row->SetValue(&cur, nullptr);
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::NameLabelPath), "");
    // The name comes from the first entry's type and the number from the second one's state: 700
    // as it stands, not the difference of 200. The first entry's 500 appears in neither number
    // label.
    row->SetValue(&cur, &next);
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::NameLabelPath), "Life");
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::ValueLabelPath), "");
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::AddLabelPath), "700");
}

TEST_F(PetPropertyRowsTest, FullRankHidesValueArrowAndChange) {
    PetPropertyPriviewItem* row = Keep(testing::BuildPetPropertyPriviewItem(nullptr));
    row->Initialization();
    row->ShowBackground(false);
    EXPECT_FALSE(ObjectCommon::GetChild(row->gameObject(), PetPropertyPriviewItem::BackgroundPath)->activeSelf());
    row->SetFullRank();
    EXPECT_EQ(Text(row, PetPropertyPriviewItem::NameLabelPath), "Full");
    for (const char* path :
         {PetPropertyPriviewItem::ValueLabelPath, PetPropertyPriviewItem::AddLabelPath, PetPropertyPriviewItem::ArrowPath})
        EXPECT_FALSE(ObjectCommon::GetChild(row->gameObject(), path)->activeSelf()) << path;
}

}  // namespace
}  // namespace zt
