#include <gtest/gtest.h>

#include "config/BinaryFileConfigManager.h"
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
    if (withTemplates) list.Message(11, templete(3, 1, 10)).Message(11, templete(3, 1, 99)).Message(11, templete(0, 0, 7));
    ObjectContainerBuilder objects(BinaryFileConfigManager::FileName);
    objects.Add(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", list.bytes());
    objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
    XmlConfigManager::GetInstance()->Init();
}

class PlayerTemplateTest : public DataRootTest {};

TEST_F(PlayerTemplateTest, TheFirstTemplateOfAnOccupationAnswers) {
    InstallTemplates(true);
    PlayerInfoManager* templates = PlayerInfoManager::GetInstance();
    EXPECT_EQ(templates->GetRoleFaceId(3, 1), 10);
    EXPECT_EQ(templates->GetRoleFaceId(3, 0), 0);
    EXPECT_EQ(templates->GetRoleFaceId(4, 1), 0);
    EXPECT_TRUE(PlayerInfoManager::IsExistGender(0, 0));
    EXPECT_FALSE(PlayerInfoManager::IsExistGender(4, 0));
    EXPECT_EQ(templates->get_bornFashions(), nullptr);
    EXPECT_EQ(PlayerInfoManager::GetRoleFashionView(3, 1).fashions_size(), 0);
    EXPECT_EQ(PlayerInfoManager::GetConstellationIcon(3), "constellation_3");
}

TEST_F(PlayerTemplateTest, ClonesAreSecondShownAvatarsOfPlayersWithATemplate) {
    WriteEntitySheets();
    InstallTemplates(true);
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
    pb::PBEntity record = UserRecord(1, 77);
    record.mutable_player_main_data()->set_occupation(pb::OCCUPATION_THREE);
    record.mutable_player_main_data()->set_gender(pb::GENDER_MALE);
    auto* user = entities->AddEntity(0, 0, record);
    ASSERT_NE(user, nullptr);
    entities->AddEntity(2, 2, EntityRecord(2, 2, 0, 0, 501));

    ActorInstance* clone = entities->CloneUserInstance();
    ASSERT_NE(clone, nullptr);
    EXPECT_NE(clone, static_cast<UserEntity*>(user)->get_curInstance());
    EXPECT_NE(entities->CloneEntityInstanceByEntityId(1), nullptr);
    EXPECT_EQ(entities->CloneEntityInstanceByEntityId(2), nullptr);  // not a player
    EXPECT_EQ(entities->CloneEntityInstanceByEntityId(99), nullptr);
}

TEST_F(PlayerTemplateTest, WithoutATemplateThereIsNoClone) {
    WriteEntitySheets();
    InstallTemplates(false);
    EntityManager* entities = Singleton<EntityManager>::GetInstance();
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
    if (!user || !user->get_curInstance()) return {99, 99};
    const auto& hung = user->get_curInstance()->get_attachedActors();
    for (const auto& item : hung) EXPECT_NE(dynamic_cast<ItemInstance*>(item.get()), nullptr);
    ActorInstance* clone = entities->CloneUserInstance();
    return {hung.size(), clone ? clone->get_attachedActors().size() : 99};
}

TEST_F(PlayerTemplateTest, AWeaponApartFromTheBodyHangsOnItsBoneAsAnItem) {
    EXPECT_EQ(HungItems(false), (std::pair<size_t, size_t>{1, 1}));
}

TEST_F(PlayerTemplateTest, AWeaponBuiltIntoTheBodyHangsNothing) {
    EXPECT_EQ(HungItems(true), (std::pair<size_t, size_t>{0, 0}));
}

}  // namespace
}  // namespace zt::testing
