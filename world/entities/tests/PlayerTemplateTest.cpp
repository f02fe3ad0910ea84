/*
 * Checks how player templates are looked up by occupation and gender, what a new character is born
 * wearing, and how a template decides whether a player can be cloned and whether the weapon hangs
 * apart from the body. Each test first writes its config, either through InstallTemplates, which
 * writes a bare template list, or through CompanionConfigBuilder, which also adds fashions and
 * models. It then asks PlayerInfoManager directly or adds entities and inspects their actors. The
 * config must be written before either step, since both draw on it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "config/BinaryFileConfigManager.h"
#include "config/ConfMountSheet.h"
#include "config/ConfPlayerTempleteList.h"
#include "config/XmlConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/ConfigContainerWriter.h"
#include "testing/TempDataRoot.h"
#include "world/avatar/CharacterInstance.h"
#include "world/avatar/ItemInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/UserEntity.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt::testing {
namespace {

// Templates in list order: occupation 3 (gender 1, face 10), occupation 3
// again (face 99), occupation 0 (gender 0, face 7).
void InstallTemplates(bool withTemplates) {
    RowMessage list;
    auto templete = [](int occupation, int gender, int face) {
        return RowMessage().Varint(1, occupation).Message(11, RowMessage().Varint(1, gender).Int32(2, face));
    };
    // Without templates the list object is still written, just empty, so lookups meet a list that
    // holds nothing rather than a missing one.
    if (withTemplates) list.Message(11, templete(3, 1, 10)).Message(11, templete(3, 1, 99)).Message(11, templete(0, 0, 7));
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", list.bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    // Comes last, as the file must be on disk before the config managers are initialised.
    XmlConfigManager::GetInstance()->Init();
}

class PlayerTemplateTest : public DataRootTest {};

TEST_F(PlayerTemplateTest, TheFirstTemplateOfAnOccupationAnswers) {
    InstallTemplates(true);
    PlayerInfoManager* templates = PlayerInfoManager::GetInstance();
    // Both the face 10 and the face 99 belong to 3/1, and the earlier entry wins. A known
    // occupation with the wrong gender and an unknown occupation both answer 0.
    EXPECT_EQ(templates->GetRoleFaceId(3, 1), 10);
    EXPECT_EQ(templates->GetRoleFaceId(3, 0), 0);
    EXPECT_EQ(templates->GetRoleFaceId(4, 1), 0);
    // Occupation 0 with gender 0 is a real pair here, so zeros must not be taken for "not set".
    EXPECT_TRUE(PlayerInfoManager::IsExistGender(0, 0));
    EXPECT_FALSE(PlayerInfoManager::IsExistGender(4, 0));
    // This list has no born fashions: the getter answers null, and the fashion view built from it
    // is empty rather than an error.
    EXPECT_EQ(templates->get_bornFashions(), nullptr);
    EXPECT_EQ(PlayerInfoManager::GetRoleFashionView(3, 1).fashions_size(), 0);
    EXPECT_EQ(PlayerInfoManager::GetConstellationIcon(3), "constellation_3");
}

// Born fashions 3001 (default colours 1 and 2 for occupation 3, gender 1),
// 3002 (worn by occupation 4 only) and 3003 (default colour 5): a new
// character of 3/1 is born in exactly the two it has defaults for. The
// second template's occupation is stored as 260.
TEST_F(PlayerTemplateTest, ANewCharacterWearsTheBornFashionsWithTheirDefaultColours) {
    auto born = [](int id) { return RowMessage().Int32(2, id); };
    RowMessage list;
    list.Message(11, RowMessage().Varint(1, 3).String(4, "icon_three").Message(11, RowMessage().Varint(1, 1)));
    list.Message(11, RowMessage().Varint(1, 260).String(4, "icon_four"));
    list.Message(12, RowMessage().Message(1, born(3001)).Message(1, born(3002)).Message(1, born(3003)));
    list.Message(13, RowMessage().String(3, "idle_wave"));
    CompanionConfigBuilder()
        .Fashion({3001, 3, 1, "", "Silk", "", {{3, 1, 11, 0, {1, 2}}}})
        .Fashion({3002, 1, 1, "", "Blade", "", {{4, 0, 12, 0, {7}}}})
        .Fashion({3003, 2, 1, "", "Hat", "", {{3, 1, 13, 0, {5}}}})
        .Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", list)
        .Install();
    const pb::PBRoleFashionView view = PlayerInfoManager::GetRoleFashionView(3, 1);
    // Fashion 3002 has an entry for 4/0 alone, so it is passed over without leaving a gap, and
    // 3003 moves up to index 1.
    ASSERT_EQ(view.fashions_size(), 2);
    EXPECT_EQ(view.fashions(0).id(), 3001);
    const auto& colours = view.fashions(0).colours().colour_id();
    EXPECT_EQ(std::vector<int>(colours.begin(), colours.end()), (std::vector<int>{1, 2}));
    EXPECT_EQ(view.fashions(1).id(), 3003);
    PlayerInfoManager* templates = PlayerInfoManager::GetInstance();
    ASSERT_NE(templates->GetOccupationIcon(3), nullptr);
    EXPECT_EQ(*templates->GetOccupationIcon(3), "icon_three");
    ASSERT_NE(templates->GetOccupationIcon(4), nullptr) << "occupation 260 is 4 on 8 bits";
    EXPECT_EQ(*templates->GetOccupationIcon(4), "icon_four");
    EXPECT_EQ(templates->GetOccupationIcon(5), nullptr);
    ASSERT_NE(templates->get_idlePlayInfo(), nullptr);
    EXPECT_EQ(templates->get_idlePlayInfo()->idle_anim_name(), "idle_wave");
    // Having born fashions does not fill this one; the two sets are kept apart.
    EXPECT_EQ(templates->get_createFashions(), nullptr);
}

TEST_F(PlayerTemplateTest, ClonesAreSecondShownAvatarsOfPlayersWithATemplate) {
    WriteEntitySheets();
    InstallTemplates(true);
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    pb::PBEntity record = UserRecord(1, 77);
    record.mutable_player_main_data()->set_occupation(pb::OCCUPATION_THREE);
    record.mutable_player_main_data()->set_gender(pb::GENDER_MALE);
    // The id and type arguments are 0, yet the entity is found under 1 further down, which is the
    // id in the record.
    auto* user = entities->AddEntity(0, 0, record);
    ASSERT_NE(user, nullptr);
    entities->AddEntity(2, 2, EntityRecord(2, 2, 0, 0, 501));

    ActorInstance* clone = entities->CloneUserInstance();
    ASSERT_NE(clone, nullptr);
    // The clone has to be a second actor, since the shown one stays with the player.
    EXPECT_NE(clone, static_cast<UserEntity*>(user)->get_curInstance());
    EXPECT_NE(entities->CloneEntityInstanceByEntityId(1), nullptr);
    EXPECT_EQ(entities->CloneEntityInstanceByEntityId(2), nullptr);  // not a player
    EXPECT_EQ(entities->CloneEntityInstanceByEntityId(99), nullptr);
}

TEST_F(PlayerTemplateTest, WithoutATemplateThereIsNoClone) {
    WriteEntitySheets();
    InstallTemplates(false);
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    // There are two reasons for null: here no user exists yet, and below the user exists but no
    // template matches it.
    EXPECT_EQ(entities->CloneUserInstance(), nullptr);
    ASSERT_NE(entities->AddEntity(0, 0, UserRecord(1, 77)), nullptr);
    EXPECT_EQ(entities->CloneUserInstance(), nullptr);
}

// The weapon (fashion 3002, position 1) hangs on bone 35 as an item unless
// the occupation's template builds it into the body; the clone gets it too.
// The counts of items hung on the player's body and on its clone.
std::pair<size_t, size_t> HungItems(bool weaponElement) {
    RowMessage list;
    list.Message(11, RowMessage().Varint(1, 3).Bool(6, weaponElement).Message(11, RowMessage().Varint(1, 1)));
    CompanionConfigBuilder()
        .Fashion({3001, 3, 1, "", "Silk", "", {{3, 1, 11, 0, {}}}})
        .Fashion({3002, 1, 1, "", "Blade", "", {{3, 1, 12, 0, {}}}})
        .ModelInfo(11, "silk_dress")
        .ModelInfo(12, "blade")
        .Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", list)
        .Install();
    pb::PBEntity record = UserRecord(1, 77);
    record.mutable_player_main_data()->set_occupation(pb::OCCUPATION_THREE);
    record.mutable_player_main_data()->set_gender(pb::GENDER_MALE);
    record.mutable_role_fashion()->add_fashions()->set_id(3001);
    record.mutable_role_fashion()->add_fashions()->set_id(3002);
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    auto* user = static_cast<UserEntity*>(entities->AddEntity(0, 0, record));
    // No test expects 99, so a player without a body, or a missing clone below, fails the
    // comparison instead of passing as "nothing hung".
    if (!user || !user->get_curInstance()) return {99, 99};
    const auto& hung = user->get_curInstance()->get_attachedActors();
    for (const auto& item : hung) EXPECT_NE(dynamic_cast<ItemInstance*>(item.get()), nullptr);
    ActorInstance* clone = entities->CloneUserInstance();
    // `hung` refers to the player's live list and is counted after the clone is made, so a clone
    // that took the player's item or added one to it would change the first number.
    return {hung.size(), clone ? clone->get_attachedActors().size() : 99};
}

TEST_F(PlayerTemplateTest, AWeaponApartFromTheBodyHangsOnItsBoneAsAnItem) {
    // One item on the player and one on the clone: the blade hangs, the dress does not.
    EXPECT_EQ(HungItems(false), (std::pair<size_t, size_t>{1, 1}));
}

TEST_F(PlayerTemplateTest, AWeaponBuiltIntoTheBodyHangsNothing) {
    EXPECT_EQ(HungItems(true), (std::pair<size_t, size_t>{0, 0}));
}

}  // namespace
}  // namespace zt::testing
