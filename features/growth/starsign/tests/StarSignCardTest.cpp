/*
 * Tests a single card against the user's sign and the manager's award state, without a server
 * connection. SetUp builds the card's tree and a user of sign 6; the test then sets the manager's
 * flag, passes the card boxed data through OnInitItem, and reads active flags and slot texts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/UIConstellationCardItem.h"
#include "features/items/UIItemNormalScr.h"
#include "platform/engine/GameObject.h"
#include "protocol/records/entity.pb.h"
#include "testing/CodeItemSlot.h"
#include "testing/ObjectTree.h"
#include "testing/StarSignFixture.h"
#include "testing/TempDataRoot.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "world/entities/EntityManager.h"

// A lucky sign's card: the sign's texts, and the award or its taken mark on
// the player's own sign only.
namespace zt {
namespace {

using Card = UIConstellationCardItem;
constexpr int OwnSign = 6;

class StarSignCardTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items;
        // The keys end in the numbers the card is given: sign 6 selects the name and text, event
        // 70 the event line.
        testing::AddStarSignStrings(items, {{"Constellation_6", "Virgo"}, {"ConstellationText_6", "the maiden"},
                                            {"ConstellationEvent_70", "a meeting"}});
        items.Install();
        pb::PBEntity user;
        user.set_entity_id(1);
        user.mutable_position();
        user.set_star_sign(OwnSign);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        root = engine::GameObject::Create("Card");
        testing::CodeItemSlot(root);
        testing::EnsureChild(root, Card::TexturePath);
        testing::EnsureChild(root, Card::AwardPath)->AddComponent<UIButton>();
        testing::EnsureChild(root, Card::TakenPath);
        card = root->AddComponent<Card>();
    }
    bool Active(const char* path) const { return ObjectCommon::GetChild(root, path)->activeSelf(); }

    engine::GameObject* root = nullptr;
    Card* card = nullptr;
};

TEST_F(StarSignCardTest, TheAwardShowsOnTheOwnSignsCardOnly) {
    ConstellationManager* stars = Singleton<ConstellationManager>::GetInstance();
    struct Case {
        int sign;
        bool taken;
        bool own, award, takenMark;
    };
    // The own sign shows either the award or the taken mark, never both; sign 2 is not the user's
    // and shows neither.
    for (const Case& c : {Case{OwnSign, false, true, true, false}, Case{OwnSign, true, true, false, true},
                          Case{2, false, false, false, false}}) {
        // Set before the card is filled, because the card takes the flag into account in
        // OnInitItem.
        stars->eventActivated = c.taken;
        card->OnInitItem(runtime::Box(ConstellationLuckyInfo{c.sign, 70}));
        EXPECT_EQ(Active(Card::OwnPath), c.own) << c.sign << c.taken;
        // On a foreign sign the parent part is hidden, so the states of the two parts inside it do
        // not matter.
        if (c.own) {
            EXPECT_EQ(Active(Card::AwardPath), c.award);
            EXPECT_EQ(Active(Card::TakenPath), c.takenMark);
        }
    }
    // The loop ended on sign 2, so the card goes back to the own sign before its texts are read.
    card->OnInitItem(runtime::Box(ConstellationLuckyInfo{OwnSign, 70}));
    const UIItemNormalScr* slot = root->GetComponent<UIItemNormalScr>();
    EXPECT_EQ(slot->MemberValue(13), "Virgo");
    EXPECT_EQ(slot->MemberValue(7), "the maiden");
    EXPECT_EQ(slot->MemberValue(5), "a meeting");
    // Other data leaves the card as it was.
    card->OnInitItem(runtime::Box(std::string("not a lucky sign")));
    EXPECT_EQ(slot->MemberValue(13), "Virgo");
}

}  // namespace
}  // namespace zt
