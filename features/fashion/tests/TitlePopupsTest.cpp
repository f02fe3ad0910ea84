/*
 * Checks the small title displays by building the objects each one works on, adding the component
 * and reading back its labels, sprites and active flags. Time moves only when a test steps or runs
 * the FrameStepper, so the one-second notice and the one-frame icon delay can be observed at
 * chosen moments. The fixture's tests use the installed catalogue, while the two plain tests need
 * none: one sets text and sprite directly and the other builds its own title row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/effects/AttachedFxManager.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "features/fashion/TitleManager.h"
#include "features/fashion/UITitleAddPowerPanel.h"
#include "features/fashion/UITitleHeadInfoPanel.h"
#include "features/fashion/UITitleHubPanel.h"
#include "features/fashion/tests/TitleTestSupport.h"
#include "features/fashion/tests/TitleWindowTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UISprite.h"
#include "protocol/records/player.pb.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/TempDataRoot.h"
#include "ui/controls/UIListView.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "world/entities/EntityManager.h"
#include "world/entities/UserEntity.h"

// The new-title notice on the manual clock, the attribute-bonus pop-up and
// the head-up title element.
namespace zt {
namespace {

using namespace titletest;
using testing::EnsureChild;

class TitlePopupsTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // Title 12's one node names title 10, whose own list lacks it.
        InstallCatalogue({}, {{.id = 12, .nodes = {{555, "Stray"}}, .nodesTitleId = 10}});
        // The panel puts the power in place of {0}, so a power of 77 reads "power 77".
        StaticStringMgr::GetInstance()->AddStaticString(0, UITitleAddPowerPanel::PowerKey, "power {0}");
    }
    static void AddPlayer() {
        pb::PBEntity record;
        record.set_entity_id(1);
        record.mutable_position()->set_x(0);
        Singleton<EntityManager>::GetInstance()->AddEntity(0, 0, record);
    }
    testing::FrameStepper frames;
};

TEST_F(TitlePopupsTest, TheHubShowsTheLatestTitleForOneSecondAfterIt) {
    engine::GameObject* root = engine::GameObject::Create("TitleHub");
    EnsureChild(root, UITitleHubPanel::LabelPath)->AddComponent<UILabel>();
    auto* hub = root->AddComponent<UITitleHubPanel>();
    frames.Step();
    hub->ShowTitleHub(101);
    EXPECT_EQ(hub->label->text(), "[a020f0]Brave");
    frames.Run(0.5f);
    // The second call restarts the display time. At 1.2 s the first notice would be over, but the
    // object stays until one second after this call and is gone when the clock stands 1.1 s past
    // it.
    hub->ShowTitleHub(201);
    EXPECT_EQ(hub->label->text(), "[ff8000]Warlord");
    frames.Run(0.7f);
    EXPECT_TRUE(root->activeSelf()) << "1.2 s after the first, 0.7 s after the second";
    frames.Run(0.4f);
    EXPECT_FALSE(root->activeSelf());

    // The timer switched the object off, so it is switched on by hand before the next notices.
    root->SetActive(true);
    hub->ShowTitleHub(999);
    EXPECT_EQ(hub->label->text(), "[ff8000]Warlord") << "a node of no title leaves the label";
    // Node 555 leads to title 10, which gives the purple colour, but title 10 lists only nodes 101
    // and 102, so no name follows. The object still goes off within 1.1 s.
    hub->ShowTitleHub(555);
    EXPECT_EQ(hub->label->text(), "[a020f0]") << "a node outside its title's list: the colour alone";
    frames.Run(1.1f);
    EXPECT_FALSE(root->activeSelf());
}

TEST_F(TitlePopupsTest, TheBonusPopUpListsTheOwnedTitlesSumsAndThePower) {
    engine::GameObject* root = engine::GameObject::Create(UITitleAddPowerPanel::PanelName);
    EnsureChild(root, "Power")->AddComponent<UILabel>();
    EnsureChild(root, "List")->AddComponent<UIListView>();
    EnsureChild(root, "List/Grid");
    EnsureChild(root, "List/Row/Name")->AddComponent<UILabel>();
    EnsureChild(root, "List/Row/Value")->AddComponent<UILabel>();
    EnsureChild(root, "Bg")->AddComponent<UISprite>();
    pb::PBPlayerNumericalData numbers;
    numbers.set_title_power(77);
    // The power has to be in CurrencyDataMgr before the panel is added, since the first draw reads
    // it from there.
    CurrencyDataMgr::GetInstance()->UpdatePlayerCurrencyData(&numbers, true, 0);
    AddPlayer();
    // Title 10 has two catalogue entries and both are marked, yet its attributes count once: 100 +
    // 250 gives 350, not 700. The HP value "x" is no number and adds 0, but its row is still
    // listed.
    for (TitleInfo& info : *Titles()->GetTitleInfoListById(10)) info.set_HasGot(true);

    auto* popup = root->AddComponent<UITitleAddPowerPanel>();
    frames.Step();
    std::vector<std::string> rows;
    // Null and inactive instances are left out so that only the rows on show are compared.
    for (TitleAddPowerItem* row : popup->list->GetInstanceList<TitleAddPowerItem>())
        if (row && row->gameObject()->activeSelf())
            rows.push_back(row->nameLabel->text() + "=" + row->valueLabel->text());
    EXPECT_EQ(rows, (std::vector<std::string>{"Attack=350", "HP=0"})) << "100 and 250 under one name";
    EXPECT_EQ(popup->powerLabel->text(), "power 77");

    numbers.set_title_power(80);
    CurrencyDataMgr::GetInstance()->UpdatePlayerCurrencyData(&numbers, true, 0);
    // The event makes the panel read the power again. The label is checked with no frame stepped
    // in between, so the handler has to run inside PushEvent.
    MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(UITitleAddPowerPanel::TitlePowerChangedEvent,
                                                                      true, 0.0f);
    EXPECT_EQ(popup->powerLabel->text(), "power 80");

    // A row's text must split at exactly one colon.
    TitleAddPowerItem* first = popup->list->GetInstanceList<TitleAddPowerItem>().front();
    // Two colons give three parts, so the row rejects the text and keeps what it showed before.
    popup->list->ChangeItem(0, runtime::Box(std::string("a:b:c")));
    EXPECT_EQ(first->nameLabel->text(), "Attack");

    // The rows are built again when the panel is enabled, so switching the object off and on is
    // what picks up the lost ownership.
    for (TitleInfo& info : *Titles()->GetTitleInfoListById(10)) info.set_HasGot(false);
    root->SetActive(false);
    root->SetActive(true);
    EXPECT_EQ(popup->list->datas().size(), 0u) << "nothing owned: only the power";
}

TEST_F(TitlePopupsTest, TheHeadUpTitleShowsWhileTheEntityHasATitleOrANode) {
    struct Case {
        const char* what;
        int titleId, nodeId;
        bool shown;
    };
    // Raised before use, so the entities get ids 11 to 13 and no case finds the entity of an
    // earlier one.
    int id = 10;
    // Title 7 and node 5 have no row in the catalogue, so showing the element depends on an id
    // being nonzero and not on finding a title.
    for (const Case& c : {Case{"no title", 0, 0, false}, Case{"a node only", 0, 5, true},
                          Case{"a title only", 7, 0, true}, Case{"not in view", -1, -1, false}}) {
        SCOPED_TRACE(c.what);
        engine::GameObject* go = engine::GameObject::Create("TitleHead");
        // The element is hidden through its scale, not its active flag. Starting from 1 means that
        // a zero scale afterwards comes from Init.
        go->transform()->SetLocalScale(engine::Vector3(1, 1, 1));
        auto* head = go->AddComponent<UITitleHeadInfoPanel>();
        head->attach = go->AddComponent<AttachBase>();
        int entityId = 0;
        // The case out of view adds no entity and passes id 0 to Init, which must cope with
        // finding nothing.
        if (c.titleId >= 0) {
            pb::PBEntity record;
            record.set_entity_id(entityId = ++id);
            record.mutable_position()->set_x(0);
            record.set_title_id(c.titleId);
            record.set_title_child_id(c.nodeId);
            EntityBase* entity = Singleton<EntityManager>::GetInstance()->AddEntity(entityId, 1, record);
            ASSERT_NE(entity, nullptr);
            entity->set_TitleId(c.titleId);
            entity->set_TitleChildId(c.nodeId);
        }
        head->Init(entityId);
        EXPECT_EQ(go->transform()->localScale() != engine::Vector3(0, 0, 0), c.shown);
    }
}

TEST(TitleHeadTextTest, TextAndBackdropGoToTheInterfaceKitsElements) {
    engine::GameObject* go = engine::GameObject::Create("TitleHead");
    auto* head = go->AddComponent<UITitleHeadInfoPanel>();
    head->SetTitleText("ignored");  // no text element: nothing happens
    head->mTextTitleName = go->AddComponent<engine::UI::Text>();
    head->mImageTitleBackGround = go->AddComponent<engine::UI::Image>();
    head->SetTitleText("[ff8000]Warlord");
    head->SetTitleBackGround("frame_gold");
    EXPECT_EQ(head->mTextTitleName->text, "[ff8000]Warlord");
    EXPECT_EQ(head->mImageTitleBackGround->sprite, "frame_gold");
    engine::Object::DestroyImmediate(go);
}

}  // namespace
}  // namespace zt

namespace zt {
namespace {

// How a title looks by its name type: the text alone, the icon alone at
// its own size, or the text framed by the icon, re-fitted a frame later.
TEST(TitleLookTest, TheNameTypeChoosesTextIconOrFramedText) {
    // A plain TEST has no DataRootTest behind it, so the data root is created here and lasts for
    // the whole test.
    testing::TempDataRoot root;
    testing::FrameStepper frames;
    engine::GameObject* go = engine::GameObject::Create("TitleItem");
    titletest::TitleView(go);
    // The offsets are set before the component is added because it records them at that point, and
    // name type 2 puts them back later.
    ObjectCommon::GetChildComponent<UISprite>(go, UITitleItem::IconPath)->leftAnchor.absolute = -4;
    ObjectCommon::GetChildComponent<UISprite>(go, UITitleItem::IconPath)->rightAnchor.absolute = 4;
    auto* look = go->AddComponent<UITitleItem>();
    struct Case {
        int nameType;
        bool label, icon, iconEnabled;
    };
    // One item serves all three types, so each Flush has to undo the one before: type 0 switches
    // the icon's object off and type 1 must switch it on again. The text and the sprite name are
    // set in every case, even on the element that is hidden.
    for (const Case& c : {Case{0, true, false, true}, Case{1, false, true, true}, Case{2, true, true, false}}) {
        SCOPED_TRACE(c.nameType);
        ConfTitle row;
        row.set_id(60);
        row.set_name_type(c.nameType);
        row.set_icon("frame");
        ConfChildTitleNode node;
        node.set_title_node_id(601);
        node.set_name("Framed");
        row.mutable_title_item()->mutable_title_node()->push_back(node);
        TitleInfo entry;
        entry.set_TitleId(60);
        entry.set_TitleConf(&row);
        entry.set_NodeId(601);
        // Moves the anchor away from -4, so the type 2 check shows Flush restoring the offset and
        // not merely finding it untouched.
        look->icon->leftAnchor.absolute = 10;
        look->Flush(&entry);
        EXPECT_EQ(look->nameLabel->text(), "Framed");
        EXPECT_EQ(look->nameLabel->gameObject()->activeSelf(), c.label);
        EXPECT_EQ(look->icon->gameObject()->activeSelf(), c.icon);
        EXPECT_EQ(look->icon->spriteName(), "frame");
        EXPECT_EQ(look->icon->enabled(), c.iconEnabled);
        // Only type 2 leaves the sprite disabled after Flush, although its object is active; one
        // more frame has to pass before the icon can be seen.
        if (c.nameType == 2) {
            EXPECT_EQ(look->icon->leftAnchor.absolute, -4) << "the offsets found at start";
            EXPECT_EQ(look->icon->rightAnchor.absolute, 4);
            frames.Step();
            EXPECT_TRUE(look->icon->enabled()) << "enabled again on the next frame";
        }
    }
}

}  // namespace
}  // namespace zt
