/*
 * Opens the own-sign page over a connected fixture and checks it against state pushed through
 * ConstellationManager and client events. SetUp prepares config, strings, a user of sign 4 and the
 * connection, but leaves the page to Open, because a test may pass it opening arguments. After
 * that, Fates feeds a fate notice to the manager, Press runs a button's delegates, and Get and
 * Child read the widgets. Requests are checked at the receiving end, including those that must not
 * be sent.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ClientEventManager.h"
#include "features/growth/starsign/ConstellationManager.h"
#include "features/growth/starsign/UISelfConstellationPanel.h"
#include "features/items/tests/BagTestSupport.h"
#include "net/MsgCodeManager.h"
#include "net/NetHandlerRegister.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "protocol/ids/fight_growth.pb.h"
#include "protocol/messages/star_sign.pb.h"
#include "testing/CodeItemSlot.h"
#include "testing/ObjectTree.h"
#include "testing/StarSignFixture.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"
#include "world/entities/EntityManager.h"

// The own-sign page over the manager's state: the divinations and their red
// point, the four fates with their raise or award, the fate effects, and the
// change window's dial, texts, cost and request.
namespace zt {
namespace {

using Page = UISelfConstellationPanel;
using Fate = UIConstellationFateItem;
// The cost item is the one from the shared bag support; FillHeight is a round number so that the
// fill effect's position can be worked out by hand.
constexpr int OwnSign = 4, Cost = bagtest::Potion, FillHeight = 200;

class OwnStarSignPanelTest : public bagtest::ConnectedBag {
protected:
    void SetUp() override {
        testing::ItemFixtureBuilder items = bagtest::StandardItems();
        testing::StarSignConfigSpec spec;
        spec.signs = {{OwnSign, "cancer_icon", "cancer_sprite"}};
        // Costs are written as "item,count": raising fate type 1 takes three of the item, changing
        // the sign takes one.
        spec.fates = {{1, std::to_string(Cost) + ",3"}};
        spec.changeConsume = std::to_string(Cost) + ",1";
        testing::AddStarSignConfig(items, spec);
        testing::AddStarSignStrings(items, {{"Constellation_4", "Cancer"},
                                            {"Constellation_12", "Pisces"},
                                            {"ConstellationText_12", "the fish"},
                                            {Page::DivineKey, "{0}/{1} every {2}"},
                                            {Fate::FateValueKey, "value {0}"}});
        items.Install();
        pb::PBEntity user;
        user.set_entity_id(1);
        user.mutable_position();
        user.set_star_sign(OwnSign);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, user);
        NetHandlerRegister::RegisterAllHandler();
        SingleBase<MsgCodeManager>::GetInstance()->Init();
        Connect();
    }
    // Builds the tree and shows the page. Call it once before any helper that looks up a path,
    // since root is null until then.
    Page* Open(runtime::BoxArray args = {}) {
        root = engine::GameObject::Create(Page::PanelName);
        testing::CodeItemSlot(testing::EnsureChild(root, Page::OwnSlotPath));
        testing::EnsureChild(root, Page::PicturePath);
        testing::EnsureChild(root, Page::DivineLabelPath)->AddComponent<UILabel>();
        testing::EnsureChild(root, Page::DivineButtonPath)->AddComponent<UIButton>();
        testing::EnsureChild(root, Page::DivineRedPointPath);
        // Fate slots are numbered from 0, and every slot gets the full set of parts, as the page
        // may show any of its states in any slot.
        for (int i = 0; i < Page::FateCount; ++i) {
            engine::GameObject* part = testing::EnsureChild(root, "Fates/Fate" + std::to_string(i));
            testing::CodeItemSlot(part);
            testing::EnsureChild(part, Fate::FillPath)->AddComponent<UISprite>()->set_height(FillHeight);
            // The raise cost is an item slot of its own inside the fate's slot, so its template id
            // can be read apart from the fate's texts.
            testing::CodeItemSlot(testing::EnsureChild(part, Fate::RaiseCostPath));
            testing::EnsureChild(part, Fate::RaiseButtonPath)->AddComponent<UIButton>();
            testing::EnsureChild(part, Fate::AwardButtonPath)->AddComponent<UIButton>();
            testing::EnsureChild(part, Fate::TakenPath);
            testing::EnsureChild(part, Fate::FillEffectPath)->AddComponent<UIParticleController>();
            testing::EnsureChild(part, Fate::FateEffectPath)->AddComponent<UIParticleController>();
        }
        testing::EnsureChild(root, Page::ShowChangePath)->AddComponent<UIButton>();
        testing::EnsureChild(root, Page::PointerPath);
        testing::EnsureChild(root, Page::ChangeNamePath)->AddComponent<UILabel>();
        testing::EnsureChild(root, Page::ChangeTextPath)->AddComponent<UILabel>();
        testing::EnsureChild(root, Page::ChangeSpritePath)->AddComponent<UISprite>();
        testing::CodeItemSlot(testing::EnsureChild(root, Page::ChangeCostPath));
        for (const char* path : Page::ClosePaths) testing::EnsureChild(root, path)->AddComponent<UIButton>();
        testing::EnsureChild(root, Page::ChangeButtonPath)->AddComponent<UIButton>();
        // Dial buttons are numbered from 1, like the signs themselves, unlike the fate slots.
        for (int j = 1; j <= Page::SignCount; ++j)
            testing::EnsureChild(root, "Change/Dial/Sign" + std::to_string(j))->AddComponent<UIButton>();
        root->SetActive(false);
        auto* page = root->AddComponent<Page>();
        // Must come between adding the component and activating the root: the page reads its
        // arguments when it starts, and later they would come too late to open the change view.
        page->args = std::move(args);
        root->SetActive(true);
        frames.Step();
        return page;
    }
    engine::GameObject* Child(const std::string& path) const { return ObjectCommon::GetChild(root, path); }
    template <class T>
    T* Get(const std::string& path) const {
        return ObjectCommon::GetChildComponent<T>(root, path);
    }
    void Press(const std::string& path) const { kit::EventDelegate::Execute(Get<UIButton>(path)->onClick); }
    // Has the same name as the type alias Fate. The two do not clash in Fate::FillPath, because a
    // name before :: is looked up among types and namespaces and a function is passed over.
    static std::string Fate(int i, const char* path) { return "Fates/Fate" + std::to_string(i) + "/" + path; }
    // Where the dial's pointer sends its up direction.
    engine::Vector3 PointerUp() const {
        // Compares a direction and not an angle, so 0 and 360 degrees count as the same. Turned
        // 120 degrees clockwise, (0, 1) becomes about (0.866, -0.5).
        return Child(Page::PointerPath)->transform()->localRotation() * engine::Vector3(0, 1, 0);
    }
    // Fates land in the slots in the order given. Besides the divinations left, the notice carries
    // a fixed 3 and 6, which is why the label reads "1/3 every 6" with one left.
    static void Fates(std::vector<pb::PBYunshi> fates, int left) {
        pb::PBMsgS2CStarSignYunshiNotify notify;
        for (auto& f : fates) *notify.add_yunshi() = f;
        Singleton<ConstellationManager>::GetInstance()->OnConstellationFateInfoNotice(notify.yunshi(), left, 3, 6);
    }

    engine::GameObject* root = nullptr;
};

// The argument true opens the change view straight away. The dial must then start on the user's
// own sign, and a press on another sign must move the pointer and redraw name, text and picture
// together.
TEST_F(OwnStarSignPanelTest, OpenedOnTheChangeViewTheDialPointsAtTheOwnSign) {
    Open(runtime::MakeBoxArray(true));
    ASSERT_TRUE(Child(Page::ChangePath)->activeSelf());
    EXPECT_EQ(Get<UIItemNormalScr>(Page::OwnSlotPath)->MemberValue(13), "Cancer");
    // Sign 4: 120 degrees clockwise.
    EXPECT_NEAR(PointerUp().x, std::sin(120.0 * M_PI / 180.0), 1e-4);
    EXPECT_NEAR(PointerUp().y, -0.5, 1e-4);
    EXPECT_EQ(Get<UIItemNormalScr>(Page::ChangeCostPath)->TplID(), Cost);

    // Sign 12 sits a full turn round, where the dial starts.
    Press("Change/Dial/Sign12");
    EXPECT_NEAR(PointerUp().x, 0.0, 1e-4);
    EXPECT_NEAR(PointerUp().y, 1.0, 1e-4);
    EXPECT_EQ(Get<UILabel>(Page::ChangeNamePath)->text(), "Pisces");
    EXPECT_EQ(Get<UILabel>(Page::ChangeTextPath)->text(), "the fish");
    // The picture's name is built from the sign number; the config of this test has an entry for
    // sign 4 only.
    EXPECT_EQ(Get<UISprite>(Page::ChangeSpritePath)->spriteName(), "constellation_12");

    // Not enough of the cost item: the manager refuses; the panel checks nothing itself.
    Press(Page::ChangeButtonPath);
    // Asking for at least 0 messages allows an empty result, which is what a refused request
    // should leave.
    EXPECT_TRUE(Sent(pb::ID_C2S_STAR_SIGN_CHANGE_REQUEST, 0).empty());
    Press(Page::ClosePaths[1]);
    EXPECT_FALSE(Child(Page::ChangePath)->activeSelf());
}

// Without arguments the change view opens only by its button.
TEST_F(OwnStarSignPanelTest, OpenedWithoutTheArgumentTheChangeViewStaysShut) {
    Open();
    EXPECT_FALSE(Child(Page::ChangePath)->activeSelf());
    Press(Page::ShowChangePath);
    EXPECT_TRUE(Child(Page::ChangePath)->activeSelf());
    // The own sign changed: the page redraws and the change view closes.
    Singleton<ConstellationManager>::GetInstance()->OnStarSignChangeNotify(1, 12);
    // Nobody pressed a close button: the change notice alone shuts the view.
    EXPECT_FALSE(Child(Page::ChangePath)->activeSelf());
    EXPECT_EQ(Get<UIItemNormalScr>(Page::OwnSlotPath)->MemberValue(13), "Pisces");
}

// One notice covers the three states of a fate: not full shows the raise, full shows the award
// with its button, and full but already taken shows the mark in place of the button.
TEST_F(OwnStarSignPanelTest, DivinationsAndFatesFollowTheFateNotice) {
    Open();
    EXPECT_FALSE(Child(Page::DivineRedPointPath)->activeSelf());
    // 100 is the full value, so 99 is the last one that still offers a raise. The final true marks
    // the third fate as taken.
    Fates({testing::MakeYunshi(1, 99), testing::MakeYunshi(2, 100), testing::MakeYunshi(3, 100, 0, true)}, 1);
    EXPECT_TRUE(Child(Page::DivineRedPointPath)->activeSelf()) << "one divination left";
    EXPECT_EQ(Get<UILabel>(Page::DivineLabelPath)->text(), "1/3 every 6");

    struct Row {
        int slot;
        bool raise, award, awardButton, taken;
    };
    for (const Row& r : {Row{0, true, false, false, false}, Row{1, false, true, true, false},
                         Row{2, false, true, false, true}}) {
        EXPECT_EQ(Child(Fate(r.slot, Fate::RaisePath))->activeSelf(), r.raise) << r.slot;
        EXPECT_EQ(Child(Fate(r.slot, Fate::AwardPath))->activeSelf(), r.award) << r.slot;
        // The button and the taken mark lie inside the award part, so they are compared only where
        // that part is shown.
        if (r.award) {
            EXPECT_EQ(Child(Fate(r.slot, Fate::AwardButtonPath))->activeSelf(), r.awardButton) << r.slot;
            EXPECT_EQ(Child(Fate(r.slot, Fate::TakenPath))->activeSelf(), r.taken) << r.slot;
        }
    }
    EXPECT_EQ(Get<UIItemNormalScr>(Fate(0, Fate::RaiseCostPath))->TplID(), Cost) << "the raise cost of fate type 1";
    EXPECT_NEAR(Get<UISprite>(Fate(0, Fate::FillPath))->fillAmount(), 0.99f, 1e-5);
    // The effect sits at the top of the filled part: 0.99 of a height of 200 puts it at y = 198.
    EXPECT_NEAR(Child(Fate(0, Fate::FillEffectPath))->transform()->localPosition().y, 0.99f * FillHeight, 1e-3);
    EXPECT_EQ(Get<UIItemNormalScr>("Fates/Fate1")->MemberValue(7), "value 100");

    // With no divinations left the red point has to go out again, so it follows every notice and
    // not just the first.
    Fates({}, 0);
    EXPECT_FALSE(Child(Page::DivineRedPointPath)->activeSelf());
}

TEST_F(OwnStarSignPanelTest, FateEffectsPlayForTheNamedSlotOrForAll) {
    Open();
    auto* events = MonoBehaviourSingle<ClientEventManager>::GetInstance();
    // Counts all recorded calls of each slot's fate effect. The counts add up over the test, so
    // each check below includes the plays before it.
    const auto plays = [&] {
        std::vector<std::size_t> counts;
        for (int i = 0; i < Page::FateCount; ++i)
            counts.push_back(Get<UIParticleController>(Fate(i, Fate::FateEffectPath))->calls.size());
        return counts;
    };
    events->PushEvent(ConstellationManager::FateEffectEvent, true, 0.0f, 2);
    EXPECT_EQ(plays(), (std::vector<std::size_t>{0, 0, 1, 0}));
    // There is no slot 7. An index outside the slots means all of them, so every count rises by
    // one, slot 2 from 1 to 2; -1 works the same way.
    events->PushEvent(ConstellationManager::FateEffectEvent, true, 0.0f, 7);
    EXPECT_EQ(plays(), (std::vector<std::size_t>{1, 1, 2, 1}));
    events->PushEvent(ConstellationManager::FateEffectEvent, true, 0.0f, -1);
    EXPECT_EQ(plays(), (std::vector<std::size_t>{2, 2, 3, 2}));
}

// Checks which presses reach the server. The award and the divination are sent; the raise is
// stopped by its cost.
TEST_F(OwnStarSignPanelTest, FateButtonsAskTheManager) {
    Open();
    // Type 5 is put in slot 0 so that type and slot differ: the award request must name the type,
    // 5, and not the slot, 0.
    Fates({testing::MakeYunshi(5, 100), testing::MakeYunshi(1, 10)}, 0);
    Press(Fate(0, Fate::AwardButtonPath));
    const auto awards = Sent(pb::ID_C2S_STAR_SIGN_ACTIVE_YUNSHI_REQUEST, 1);
    ASSERT_EQ(awards.size(), 1u);
    pb::PBMsgC2SStarSignActiveYunshiRequest award;
    award.ParseFromString(awards[0].body);
    EXPECT_EQ(award.yunshi_type(), 5);
    // Fate type 1 costs three of an item the bag does not hold: nothing is sent.
    Press(Fate(1, Fate::RaiseButtonPath));
    // The notice left no divinations, yet the press still sends its request: the page does not
    // hold it back.
    Press(Page::DivineButtonPath);
    ASSERT_EQ(Sent(pb::ID_C2S_STAR_SIGN_ZHANBU_REQUEST, 1).size(), 1u);
    // Checked last, after the later divination request has come in, so that a raise request sent
    // before it would have had its chance to show up.
    EXPECT_TRUE(Sent(pb::ID_C2S_STAR_SIGN_SHENGYUN_REQUEST, 0).empty());
}

}  // namespace
}  // namespace zt
