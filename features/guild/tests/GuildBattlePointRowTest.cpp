/*
 * Puts one capture-point row on a bare object tree, gives it point data and reads the two sprites
 * back, then presses its track button and reads the move noted on the user's AI controller. Row()
 * has to run before Sprite(), because it creates the root under which the sprites are looked up.
 * The expected fills and marks rest on the limits set in the shared battle configuration.
 */
#include "features/guild/tests/GuildBattleTestSupport.h"

#include "features/guild/UIPointItem.h"
#include "platform/widgets/UISprite.h"
#include "testing/ChatFixture.h"
#include "world/ai/AIController.h"
#include "world/scene/ZtSceneManager.h"

// One capture point of the guild battle HUD: the side mark and bar by value,
// and the walk to the point.
namespace zt::guildtest {
namespace {

constexpr int PointEntity = 5555, BattleScene = 77;

class GuildBattlePointRowTest : public GuildBattleTest {
public:
    // The sprites are in place before the row component is added, so the row can already find them
    // at that moment.
    UIPointItem* Row() {
        root = engine::GameObject::Create("Point");
        testing::EnsureChild(root, UIPointItem::FillPath)->AddComponent<UISprite>();
        testing::EnsureChild(root, UIPointItem::StatePath)->AddComponent<UISprite>();
        return root->AddComponent<UIPointItem>();
    }
    UISprite* Sprite(const char* path) { return testing::EnsureChild(root, path)->GetComponent<UISprite>(); }
    engine::GameObject* root = nullptr;
};

TEST_F(GuildBattlePointRowTest, TheSideMarkFollowsTheValueAgainstTotalAndThreshold) {
    UIPointItem* row = Row();
    // Both sides of each limit: 19 gives state 2, while 20, the threshold itself, gives 0. At the
    // other end 80, which is 100 - 20, still gives 0 and 81 gives 1.
    struct Case {
        int value, state;
        float fill;
    };
    // A total of 100 and a threshold of 20.
    for (const Case& c : {Case{19, 2, 0.19f}, Case{20, 0, 0.2f}, Case{80, 0, 0.8f}, Case{81, 1, 0.81f}}) {
        SCOPED_TRACE(c.value);
        // Starts outside the states 0 to 2, so a call that left it unwritten would fail the check.
        int state = -1;
        EXPECT_FLOAT_EQ(battles()->GetPointPorgress(c.value, state), c.fill);
        EXPECT_EQ(state, c.state);
        pb::PBGuildBattlePointData point;
        point.set_point_value(c.value);
        row->SetPointData(point);
        EXPECT_FLOAT_EQ(Sprite(UIPointItem::FillPath)->fillAmount(), c.fill);
        EXPECT_EQ(Sprite(UIPointItem::StatePath)->spriteName(), UIPointItem::StateSprites[c.state]);
    }
}

TEST_F(GuildBattlePointRowTest, ATapWalksToThePointOnlyWhileItIsInView) {
    UIPointItem* row = Row();
    scenes()->set_scene_id(BattleScene);
    pb::PBGuildBattlePointData point;
    point.set_point_entity_id(PointEntity);
    point.set_point_value(50);
    row->SetPointData(point);
    row->OnTrackBtnClick();
    EXPECT_FALSE(user()->get_AIController()->lastMove.has_value()) << "out of view";

    pb::PBEntity record;
    record.set_entity_id(PointEntity);
    record.set_entity_type(1);
    record.mutable_position();
    *record.mutable_player_main_data() = testing::Player(9090, "point", 1);
    Singleton<EntityManager>::GetInstance()->AddEntity(0, 1, record);
    auto* entity = Singleton<EntityManager>::GetInstance()->GetEntity(PointEntity);
    ASSERT_NE(entity, nullptr);
    entity->SetPosition({12.0f, 0.0f, 34.0f});
    row->OnTrackBtnClick();
    const auto& move = user()->get_AIController()->lastMove;
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->mapId, BattleScene);
    EXPECT_EQ(move->position, engine::Vector3(12.0f, 0.0f, 34.0f));
}

}  // namespace
}  // namespace zt::guildtest
