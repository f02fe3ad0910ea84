/*
 * Checks the static lookups that turn a fashion id into what is drawn and described, against a
 * small configuration built in code. A worn piece leads from its id to a position and an avatar
 * element, from the wearer's occupation and gender to a model and its mesh, and from colour ids to
 * RGBA values. Several tables hold a second entry under the same key with another value, so a
 * lookup that took the last match would give a visibly different answer. Unknown ids and null
 * pieces must give neutral results instead of failing. The last test follows the same path through
 * the entity manager to a player's displayed body.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ConfFashion.h"
#include "features/fashion/FashionConfigExtend.h"
#include "features/fashion/FashionInfo.h"
#include "features/fashion/FashionManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/TempDataRoot.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/PlayerInfoManager.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/tests/CharacterFixtures.h"
#include "world/entities/tests/EntityFixtures.h"

namespace zt {
namespace {

using FCE = FashionConfigExtend;

// Fashion 3001 a dress worn as model 11 by occupation 1 gender 0 (a later
// entry for the same pair is never used) and as model 13 by 2/1; 3002 a
// weapon; 3003 without base info. Colours 1 to 3 in two groups, 3 being
// (255, 0, 128, 255); random colours 5 to 8; items 9001 (plain), 9002 and
// 9003 fashion quality points.
class FashionLookupTest : public testing::DataRootTest {
public:
    void SetUp() override { Config().Install(); }
    // Kept apart from SetUp so that a test can add to the same configuration and install it again,
    // as the born default test does. In a fashion the second number is its position; each module
    // entry lists occupation, gender, model, attached effect and default colours.
    static testing::CompanionConfigBuilder Config() {
        testing::CompanionConfigBuilder config;
        config.Fashion({3001, 3, 4, "9001,2;9002,5", "Silk", "A silk dress.",
                        {{1, 0, 11, 55, {1, 2}}, {1, 0, 12, 66, {}}, {2, 1, 13, 0, {3}}}})
            .Fashion({3002, 1, 2, "", "Blade", "A blade.", {{1, 0, 14, 0, {}}}})
            .Fashion({3003, 0, 0, "", "Nothing", "", {}, false})
            .Fashion({3004, 2, 2, "9002,5;9003,7", "Hat", "A hat.", {}})
            .Fashion({3005, 4, 2, "9001,1", "Cloak", "A cloak.", {}})
            .ModelInfo(11, "dress_a")
            .ModelInfo(12, "dress_b")
            .ModelInfo(13, "dress_c")
            .ModelInfo(14, "blade_a")
            .ColorGroup("warm", {{1, 255, 255, 0, 255}, {2, 10, 20, 30, 40}})
            .ColorGroup("cool", {{3, 255, 0, 128, 255}, {1, 0, 0, 0, 0}})
            .FashionSystem({"FashionSystem", "9001,3", {5, 6, 7, 8}, {{40, "9001,1"}, {40, "9001,9"}},
                            {{1, "9002,2"}, {1, "9002,8"}}, {{2, "9003,4"}, {2, "9003,6"}}})
            .Item(9001, 1, "Cloth")
            .Item(9002, FCE::FashionQualityPointType, "Quality")
            .Item(9003, FCE::FashionQualityPointType, "Grand quality");
        return config;
    }
    // Builds a worn piece. Without colours the group is left unset, which GetColor reports as no
    // value.
    static pb::PBFashionView View(int id, std::vector<int> colours = {}, bool withColours = true) {
        pb::PBFashionView view;
        view.set_id(id);
        if (withColours) {
            pb::PBColourGroup* group = view.mutable_colours();
            for (int c : colours) group->add_colour_id(c);
        }
        return view;
    }
};

TEST_F(FashionLookupTest, PositionsMapToAvatarElementsAndUnknownPiecesToNone) {
    // Positions 1, 2 and 3 have an avatar element of their own. Every other one listed, including
    // the cloak's 4 and the negative one, falls to 6, which stands for none.
    const std::pair<int, int> elements[] = {{0, 6}, {1, 2}, {2, 5}, {3, 0}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {-3, 6}};
    for (auto [position, element] : elements) EXPECT_EQ(FCE::GetActorElementType(position), element) << position;
    const pb::PBFashionView dress = View(3001), blade = View(3002), unknown = View(4242), bare = View(3003);
    // The lookups chain: 3001 has position 3 and so element 0, 3002 has position 1 and so element
    // 2. Both an unknown id and a row without base info get position 7, which leads to element 6.
    EXPECT_EQ(FCE::GetActorElementType(&dress), 0);
    EXPECT_EQ(FCE::GetActorElementType(&blade), 2);
    EXPECT_EQ(FCE::GetFashionViewPos(&unknown), 7);
    EXPECT_EQ(FCE::GetFashionPos(&bare), 7) << "no base info";
    EXPECT_EQ(FCE::GetActorElementType(&unknown), 6);
    EXPECT_EQ(FCE::GetActorElementType(nullptr), 6);
    EXPECT_EQ(FCE::GetMeshName(&unknown, 1, 0), "");
    EXPECT_EQ(FCE::GetAttachFxId(&unknown, 1, 0), 0);
    EXPECT_EQ(FashionUIPredefine::GetFashionPosIcon(3), "fashion_pos_dress");
    EXPECT_EQ(FashionUIPredefine::GetFashionPosIcon(0), "");
    EXPECT_EQ(FashionUIPredefine::GetFashionPosIcon(7), "");
}

TEST_F(FashionLookupTest, TheBornDefaultOfAPositionIsItsFirstBornEntry) {
    FashionManager* fashions = Singleton<FashionManager>::GetInstance();
    // These two checks must come before the second Install, while the configuration has no born
    // set; the default is then 0, which is no fashion.
    EXPECT_FALSE(fashions->IsDefaultFashion(3, 3001)) << "no born set";
    EXPECT_EQ(FashionManager::GetDefaultFashionIdByFashionPos(3), 0);

    // The dress 3001, the hat 3004, then a second dress entry 3005 (itself a cloak).
    testing::RowMessage born;
    // Each entry pairs a position (field 1) with a fashion id (field 2). Position 3 is listed
    // twice so that the first entry, 3001, has to win over 3005.
    for (auto [pos, id] : {std::pair{3, 3001}, std::pair{2, 3004}, std::pair{3, 3005}})
        born.Message(1, testing::RowMessage().Int32(1, pos).Int32(2, id));
    Config().Object(PlayerInfoManager::TempleteListName, "ConfPlayerTempleteList", testing::RowMessage().Message(12, born)).Install();
    // Both parts of the pair count. 3005 is refused at 3 because 3001 comes first, and at 4
    // because the born set lists it under 3; 3002 is refused at its own position 1 because nothing
    // is born there.
    const struct {
        int pos, id;
        bool isDefault;
    } cases[] = {{3, 3001, true}, {2, 3004, true}, {3, 3005, false}, {2, 3001, false}, {1, 3002, false}, {4, 3005, false}};
    for (const auto& c : cases) EXPECT_EQ(fashions->IsDefaultFashion(c.pos, c.id), c.isDefault) << c.pos << "/" << c.id;
    EXPECT_EQ(FashionManager::GetDefaultFashionIdByFashionPos(3), 3001);
    EXPECT_EQ(FashionManager::GetDefaultFashionIdByFashionPos(1), 0);

    // A FashionInfo can be built from configuration alone, with no owned record. IsBornDefault
    // then looks under the piece's configured position: 3 for the dress, which matches, and 4 for
    // the cloak, which has no born entry.
    const FashionInfo dress(FCE::GetConfFashion(3001), nullptr), cloak(FCE::GetConfFashion(3005), nullptr),
        bare(FCE::GetConfFashion(3003), nullptr);
    EXPECT_TRUE(dress.IsBornDefault());
    EXPECT_FALSE(cloak.IsBornDefault()) << "its own position is 4";
    EXPECT_FALSE(bare.IsBornDefault());
    // FashionInfo gives 0 for a row without base info, where FCE::GetFashionPos gives 7 for a view
    // of the same row. Code that compares positions must not mix the two.
    EXPECT_EQ(bare.get_FashionPos(), 0);
}

TEST_F(FashionLookupTest, MeshesAndEffectsComeFromTheFirstMatchingModuleEntry) {
    const pb::PBFashionView dress = View(3001);
    // Two entries fit occupation 1 and gender 0; the later one would give "dress_b" and effect 66.
    EXPECT_EQ(FCE::GetMeshName(&dress, 1, 0), "dress_a");
    EXPECT_EQ(FCE::GetAttachFxId(&dress, 1, 0), 55);
    EXPECT_EQ(FCE::GetMeshName(&dress, 2, 1), "dress_c");
    EXPECT_EQ(FCE::GetMeshName(&dress, 3, 0), "") << "no entry: model 0, which does not exist";
    EXPECT_EQ(FCE::GetAttachFxId(&dress, 3, 0), 0);
    // Default colours follow the same first match: the first entry lists 1 and 2, while the later
    // one has none and would give an empty list.
    const auto* defaults = FCE::GetFashionDefaultId(FCE::GetConfFashion(3001), 1, 0);
    ASSERT_NE(defaults, nullptr);
    ASSERT_EQ(defaults->size(), 2u);
    EXPECT_EQ((*defaults)[1].id(), 2);
    EXPECT_EQ(FCE::GetFashionName(3001), "Silk");
    EXPECT_EQ(FCE::GetFashionName(4242), "");
}

TEST_F(FashionLookupTest, ColoursAreFoundAcrossGroupsAndAMissingOneStaysWhite) {
    // Colour 999 is in no group. It still takes its place in the result, as opaque white, so
    // colour 3 stays at index 2 and the colours keep lining up with the ids.
    const pb::PBFashionView view = View(3001, {1, 999, 3});
    const auto colors = FCE::GetColor(&view);
    ASSERT_TRUE(colors.has_value());
    ASSERT_EQ(colors->size(), 3u);
    EXPECT_FLOAT_EQ((*colors)[0].b, 0.0f) << "the first colour 1, not the later one of the cool group";
    EXPECT_FLOAT_EQ((*colors)[1].r, 1.0f);
    EXPECT_FLOAT_EQ((*colors)[1].g, 1.0f);
    EXPECT_FLOAT_EQ((*colors)[1].b, 1.0f);
    EXPECT_FLOAT_EQ((*colors)[1].a, 1.0f);
    EXPECT_FLOAT_EQ((*colors)[2].r, 1.0f);
    EXPECT_FLOAT_EQ((*colors)[2].g, 0.0f);
    // Channels are scaled from 0..255 to 0..1: 128 / 255 is about 0.50196.
    EXPECT_NEAR((*colors)[2].b, 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ((*colors)[2].a, 1.0f);
    const pb::PBFashionView plain = View(3001, {}, false);
    EXPECT_FALSE(FCE::GetColor(&plain).has_value());
    EXPECT_FALSE(FCE::GetColor(nullptr).has_value());

    // The angle is the index in the random colour list times 360 / 4, so 7 at index 2 gives 180.
    // An id not in the list gives 0, the same as the first colour, so the result cannot tell the
    // two apart.
    const std::pair<int, float> angles[] = {{5, 0.0f}, {6, 90.0f}, {7, 180.0f}, {8, 270.0f}, {77, 0.0f}};
    for (auto [id, angle] : angles) EXPECT_FLOAT_EQ(FCE::GetColorAngle(id), angle) << id;
}

TEST_F(FashionLookupTest, CostsAndGradesTakeTheFirstEntryOfTheirKey) {
    EXPECT_EQ(FCE::GetSpecialColorConsumeListByColorIdStr(40), "9001,1");
    // For a key without an entry the string form gives an empty text and the list form gives no
    // value, so callers of the list form must check before reading it.
    EXPECT_EQ(FCE::GetSpecialColorConsumeListByColorIdStr(41), "");
    EXPECT_FALSE(FCE::GetSpecialColorConsumeListByColorId(41).has_value());
    ASSERT_TRUE(FCE::GetFashionSlnComsumeList(1).has_value());
    // A cost text is an item id and a count: "9002,2" is read as a count of 2, where the later
    // entry for key 1 would give 8.
    EXPECT_EQ(FCE::GetFashionSlnComsumeList(1)->front().count, 2);
    ASSERT_NE(FCE::GetGradeInfoByLevel(2), nullptr);
    EXPECT_EQ(FCE::GetGradeInfoByLevel(2)->consume_list(), "9003,4");
    EXPECT_EQ(FCE::GetRandomColorConsumeList()->front().count, 3);
    EXPECT_EQ(FCE::GetRandomColorList()->size(), 4u);
}

TEST_F(FashionLookupTest, TheDescriptionNamesTheQualityDropWithItsOwnCount) {
    // The first line comes from the drop list. 3001 drops "9001,2;9002,5": 9001 is not a quality
    // item, so 9002 is named with its own 5. 3004 drops two quality items and the later one, 9003
    // with 7, is shown. 3002 drops nothing and has no such line, while 3005 drops only a plain
    // item and keeps an empty one. Without base info the whole text is empty.
    struct Case {
        int id;
        const char* text;
    } cases[] = {
        {3001, "Quality+5\nA silk dress.\n"},
        {3002, "A blade.\n"},
        {3004, "Grand quality+7\nA hat.\n"},
        {3005, "\nA cloak.\n"},
        {3003, ""},
    };
    for (const Case& c : cases) {
        const FashionInfo piece(FCE::GetConfFashion(c.id), nullptr);
        EXPECT_EQ(FCE::GetItemDes(&piece), c.text) << c.id;
    }
    EXPECT_EQ(FCE::GetItemDes(nullptr), "");

    auto* texts = Singleton<StaticStringMgr>::GetInstance();
    texts->AddStaticString(13, FCE::RemainTimeKey, "left: {0}");
    pb::PBFashion record;
    // An expiry time in the record adds a line for the remaining time. The check stops at the
    // prefix because what follows depends on the clock.
    record.set_expire_time(2'000'000'000);
    const FashionInfo timed(FCE::GetConfFashion(3002), &record);
    EXPECT_TRUE(FCE::GetItemDes(&timed).starts_with("A blade.\nleft: ")) << FCE::GetItemDes(&timed);
}

TEST_F(FashionLookupTest, ARemainingTimeTextThatDoesNotFitItsArgumentIsShownAsItIs) {
    // The line is formatted with a single argument, number 0, so {1} asks for one that is not
    // there. The formatting failure must not escape or drop the line: the raw text is shown after
    // the description.
    Singleton<StaticStringMgr>::GetInstance()->AddStaticString(13, FCE::RemainTimeKey, "left: {1}");
    pb::PBFashion record;
    record.set_expire_time(2'000'000'000);
    const FashionInfo timed(FCE::GetConfFashion(3002), &record);
    EXPECT_EQ(FCE::GetItemDes(&timed), "A blade.\nleft: {1}");
}

TEST_F(FashionLookupTest, APlayerIsAssembledFromTheFashionPiecesItWears) {
    pb::PBEntity record = testing::EntityRecord(5, 1);
    // Occupation 1 and gender 0 select the first module entry of the dress and the one entry of
    // the blade; another pair would leave the meshes empty.
    record.mutable_player_main_data()->set_occupation(static_cast<pb::PBOccupationType>(1));
    record.mutable_player_main_data()->set_gender(static_cast<pb::PBGenderType>(0));
    *record.mutable_role_fashion()->add_fashions() = View(3001, {3});
    *record.mutable_role_fashion()->add_fashions() = View(3002);
    auto* player = dynamic_cast<PlayerEntity*>(Singleton<EntityManager>::GetInstance()->AddEntity(5, 1, record));
    ASSERT_NE(player, nullptr);
    const auto& pieces = player->get_ModelPieces();
    // Pieces keep the order in which the record lists them, so index 0 is the dress and index 1
    // the blade.
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(pieces[0].elementType, 0);
    EXPECT_EQ(pieces[0].mesh, "dress_a");
    EXPECT_EQ(pieces[0].attachFxId, 55);
    // The piece carries the colour worn, 3, and not the two default colours of the module entry.
    ASSERT_EQ(pieces[0].colors.size(), 1u);
    EXPECT_NEAR(pieces[0].colors[0].b, 0.50196f, 1e-5f);
    EXPECT_EQ(pieces[1].elementType, 2);
    EXPECT_EQ(pieces[1].mesh, "blade_a");
    testing::CharacterFrames frames;
    // The pieces are ready as soon as the entity is added, but the body object is read after two
    // frames.
    frames.Step();
    frames.Step();
    ActorInstance* body = player->get_Display()->get_ActorInstance();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->GetActorObj(), nullptr);
    EXPECT_EQ(body->GetActorObj()->name(), "dress_a") << "the body is the dress piece";
}

}  // namespace
}  // namespace zt
