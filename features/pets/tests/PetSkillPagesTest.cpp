/*
 * Drives the pet skill window against a loopback server: tests fill the bag, pick a slot by
 * pushing the event its icon would send, and check which page is shown and what its widgets say.
 * Clicks on buttons turn into requests that are read back from the fake server, and the server's
 * answers are delivered through the connection so that the registered handlers switch the page.
 * The pet manager and the event manager are singletons shared by the window and the tests. A
 * changed bag or pet reaches a page at its next showing or, for the bag, when event 19 is pushed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/skills/SkillData.h"
#include "combat/skills/SkillDataManager.h"
#include "core/ClientEventManager.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/PackPredefine.h"
#include "features/items/UIItemNormalScr.h"
#include "features/pets/PetSkillLeftUI.h"
#include "features/pets/PetSkillRightAtlasUI.h"
#include "features/pets/PetSkillRightLearnUI.h"
#include "features/pets/PetSkillRightLevelUpUI.h"
#include "features/pets/PetSkillRightUpdateUI.h"
#include "features/pets/UIPetSkillPanel.h"
#include "features/pets/UserPetMgr.h"
#include "features/pets/tests/LoopbackRecords.h"
#include "features/pets/tests/PetSkillWindowTestSupport.h"
#include "features/pets/tests/PetTestSupport.h"
#include "net/NetHandlerRegister.h"
#include "net/NetManager.h"
#include "net/tests/LoopbackConnection.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/ids/possessions.pb.h"
#include "protocol/messages/pet.pb.h"
#include "protocol/messages/pet_skill.pb.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "shell/ZtGame.h"
#include "testing/CompanionConfigBuilder.h"
#include "testing/FakeGameServer.h"
#include "testing/FrameStepper.h"
#include "testing/PetSkillWindowBuilder.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIParticleController.h"

// The skill window's atlas, learning and upgrade pages: which books each
// offers, the learn round trip, the book slots with their success rate, and
// the level-up and forget requests on the wire.
namespace zt {
namespace {

using Panel = UIPetSkillPanel;
using Learn = PetSkillRightLearnUI;
using Row = PetSkillRightLearnTemplate;
using Atlas = PetSkillRightAtlasUI;
using LevelUp = PetSkillRightLevelUpUI;
using pettest::PetSkillSlot;

constexpr int PetId = 50;
constexpr int ShopEvent = 7001;
// The upgrade books, the level-up cost item and the forget fragments.
constexpr int UpgradeBook = 9801, FullSkillUpgradeBook = 9802, CostItem = 9701, Fragment = 9901;
constexpr int BagItemType = 5;
constexpr int PassiveSkill = 901, ActiveSkill = 902;
// Skills of the level-up cases, one per rate text; not in the family.
constexpr int RateSkill = 971;
// The index matters: text i belongs to skill RateSkill + i, so "100%" at index 4 is skill 975.
// Entry n of a text is the rate with n books placed; the empty and non-numeric texts are there for
// the fallback to 0.
const std::vector<std::string> RateTexts = {"30%,60%,100%", "30%,60%,70%,80%", "", "abc", "100%", "30%,,100%"};
constexpr int NoForgetEntrySkill = 990;

// The family's books 0 to 11: 0 teaches skill 901 (passive slots), 1 skill
// 902 (active slots); book k of 2 to 11 is item 9601 + k teaching 951 + k,
// for passive slots except book 5.
int BookItem(int k) { return k == 0 ? 9501 : k == 1 ? 9502 : 9601 + k; }
// For example, book 5 is item 9606 and teaches 956. The last book teaches 962, so the family stays
// below the rate skills that begin at 971.
int BookSkill(int k) { return k == 0 ? PassiveSkill : k == 1 ? ActiveSkill : 951 + k; }
bool PassiveBook(int k) { return k != 1 && k != 5; }

// The pet has skill 901 at level 1 in slot 2 and 902 at its last level 3 in slot 3.
class PetSkillPagesTest : public testing::DataRootTest {
public:
    void SetUp() override {
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::CompanionConfigBuilder config;
        // The second number is the slot's kind, and it runs opposite to the kind of the books
        // below: slots 1 and 2 have 2 and take passive books, whose kind is 1, while slots 0 and 3
        // have 1 and take active books of kind 2.
        std::vector<testing::PetSkillSlotSpec> slots = {{0, 1, 1}, {1, 2, 1}, {2, 2, 1}, {3, 1, 1}};
        for (int id = 4; id < 10; ++id) slots.push_back({id, 1 + id % 2, 5});
        config.Pet({7, {{1, "Novice", 2, "", {}}, {5, "Sage", 5, "", {}}}}).PetSkillSlots(slots);
        // An upgrade draws on two entries. The rates come from the current level's entry but the
        // cost from the next one's, which is why level 1 names no cost and the step from 1 to 2
        // still asks for one CostItem. The third number is the count of fragments handed back on
        // forgetting: 2 at level 1.
        const std::vector<testing::PetSkillLevelSpec> levels = {
            {1, "30%,60%,100%", 2, ""}, {2, "50%", 4, std::to_string(CostItem) + ",1"}, {3, "", 6, ""}};
        for (int k = 0; k < 12; ++k) {
            testing::PetSkillBookSpec book{BookItem(k), BookSkill(k), PassiveBook(k) ? 1 : 2, 10, "Skill " + std::to_string(k)};
            book.itemType = BagItemType;
            book.itemClass = 3;
            book.bookName = "Book " + std::to_string(k);
            if (k == 0) {
                book.levels = levels;
                book.upgradeBook = std::to_string(UpgradeBook);
                book.bookFragment = std::to_string(Fragment);
            }
            if (k == 1) book.upgradeBook = std::to_string(FullSkillUpgradeBook);
            config.PetSkillBook(book);
        }
        for (std::size_t i = 0; i < RateTexts.size(); ++i) {
            testing::PetSkillBookSpec skill{0, RateSkill + static_cast<int>(i), 1, 10, "Rate " + std::to_string(i)};
            skill.levels = {{1, RateTexts[i], 2, ""}, {2, "", 0, std::to_string(CostItem) + ",1"}, {3, "", 0, ""}};
            skill.upgradeBook = std::to_string(UpgradeBook);
            config.PetSkillBook(skill);
        }
        // Its entries start at level 2 while SetPet puts the skill at level 1, so a lookup for the
        // pet's level finds none.
        testing::PetSkillBookSpec noEntry{0, NoForgetEntrySkill, 1, 10, "Odd"};
        noEntry.levels = {{2, "", 1, ""}, {3, "", 1, ""}};
        config.PetSkillBook(noEntry);
        config.Item(UpgradeBook, BagItemType, "Tome")
            .Item(FullSkillUpgradeBook, BagItemType, "Tome B")
            .Item(CostItem, BagItemType, "Coin")
            .Item(Fragment, BagItemType, "Fragment")
            .NoticeCode(-50504, "short {0}")
            .NoticeCode(LevelUp::NoBookCode, "no book placed")
            .NoticeCode(PetSkillLeftIconUI::LearnedCode, "learned {0}")
            .NoticeCode(50527, "raised {0}")
            .Install();
        StaticStringMgr* strings = Singleton<StaticStringMgr>::GetInstance();
        // The shop button takes its event id from this text, so it has to match the handler
        // registered for ShopEvent below.
        strings->AddStaticString(20, Learn::ShopEventKey, std::to_string(ShopEvent));
        strings->AddStaticString(20, LevelUp::RateKey, "rate {0}");
        strings->AddStaticString(20, LevelUp::NoBookRateKey, "no books");
        strings->AddStaticString(20, LevelUp::ConfirmKey, "upgrade with {0}?");
        strings->AddStaticString(0, LevelUp::ConfirmCancelKey, "cancel");
        strings->AddStaticString(20, LevelUp::ConfirmOkKey, "upgrade");
        strings->AddStaticString(20, LevelUp::ForgetTitleKey, "forget");
        strings->AddStaticString(20, LevelUp::ForgetDescKey, "you get back");
        strings->AddStaticString(0, LevelUp::ForgetCancelKey, "keep");
        strings->AddStaticString(0, LevelUp::ForgetOkKey, "forget it");
        ClientEventManager* events = ClientEventManager::GetInstance();
        // Prompts are caught as event 107 with the text as parameter 0, so tests compare the
        // finished text with its placeholders filled in.
        events->RegisterEvent(107, EventDelegate([this](const ClientEvent& e) {
                                  std::string text;
                                  e.GetParameter(0, text);
                                  prompts.push_back(text);
                              }));
        events->RegisterEvent(ShopEvent, EventDelegate([this](const ClientEvent&) { ++shopEvents; }));
        testing::PetSkillWindowBuilder::Install(ui);
        ui.Panel(UserPetMgr::PetPanelName, 5);
        ui.Prefab(UserPetMgr::PetPanelName, "UIPanelBase");
        ui.DialogPanel();
        ui.InitManager();
        // The page choice and the current slot live outside the fixture, so what an earlier test
        // left in them could decide the first page here.
        UIPetSkillPanel::rightUIType() = 0;
        pets()->ResetCurrentSlotId();
        NetHandlerRegister::RegisterAllHandler();
        net = MonoBehaviourSingle<NetManager>::GetInstance();
        marker.Install(net);
        // A failed connection ends SetUp, and gtest then skips the test body but still runs
        // TearDown.
        ASSERT_TRUE(testing::ConnectToLoopback(net, frames, server));
        SetPet(PassiveSkill);
    }
    // This runs before the fixture's members are destroyed, so the net manager goes while the
    // server and the frame stepper it was connected through still exist.
    void TearDown() override { testing::DestroyNetManager(); }

    // The pet with `passiveSkill` at level 1 in slot 2.
    static void SetPet(int passiveSkill) {
        // The notice goes straight to the pet manager and not over the connection, so a test can
        // choose a slot right after the call. Slot 3 holds skill 902 at level 3 whichever passive
        // skill is passed.
        const pb::PBMsgS2CPetNotify notice = pettest::SkillWindowPet{PetId, passiveSkill, 1, ActiveSkill, 3}.Notice();
        pets()->OnlineNotifyPet(&notice);
    }
    static void Bag(const std::vector<testing::GridSpec>& grids) {
        pettest::InitBag(grids);
        // Event 19 makes an open page redraw with the new bag. Tests call pettest::InitBag alone
        // when the redraw should come from the next slot choice or page opening.
        ClientEventManager::GetInstance()->PushEvent(19, true, 0.0f);
    }
    Panel* Open() { return pettest::OpenSkillWindow(frames); }
    // As a click on the slot's icon asks for it.
    static void ChooseSlot(int slot) {
        // A slot without data counts as empty, like one whose skill id is 0. The learned event
        // leads to the upgrade page, the empty one to the learning page.
        const pb::PBMsgPetSkillSlot* data = pets()->GetSkillBySlot(slot);
        const int event = data && data->skill_id() > 0 ? Panel::EventLearnedSlotClicked : Panel::EventEmptySlotClicked;
        ClientEventManager::GetInstance()->PushEvent(event, true, 0.0f, slot);
    }
    static std::vector<bool> Pages(Panel* panel) { return pettest::ShownSkillPages(panel); }
    // Pages are numbered 1 for the atlas, 2 for learning and 3 for upgrading. Comparing the whole
    // vector also catches two pages shown at once.
    static std::vector<bool> Page(int page) { return pettest::OnlySkillPage(page); }
    // The learning rows the grid lays out, in its order: their book ids.
    static std::vector<int> OfferedBooks(Learn* learn) {
        std::vector<int> books;
        for (engine::Transform* child : learn->get_grid()->GetChildList())
            books.push_back(child->gameObject()->GetComponent<Row>()->GetPetSkillBook()->tplId);
        return books;
    }
    static std::vector<std::string> OfferedNames(Learn* learn) {
        std::vector<std::string> names;
        for (engine::Transform* child : learn->get_grid()->GetChildList()) names.push_back(child->name());
        return names;
    }
    static LevelUp* View(Panel* panel) { return panel->get_updateUI()->get_levelUpUI(); }
    static std::vector<int> PlacedBooks(LevelUp* view) {
        std::vector<int> placed;
        for (UIItemNormalScr* slot : view->get_bookItems()) placed.push_back(slot->TplID());
        return placed;
    }
    static std::string LabelText(LevelUp* view, const char* path) {
        UILabel* label = ObjectCommon::GetChildUILabel(view->gameObject(), path);
        // A dash stands for a hidden label, including one hidden through a parent, which keeps it
        // apart from a label shown with empty text. The path has to exist, as the label is used
        // without a null check.
        return label->gameObject()->activeInHierarchy() ? label->text() : "-";
    }
    static void Click(engine::Component* owner, const char* path) {
        ZtUIEventListener::Get(ObjectCommon::GetChild(owner->gameObject(), path))->OnClick();
    }
    static void ClickObject(engine::Component* c) { ZtUIEventListener::Get(c->gameObject())->OnClick(); }
    template <class T>
    std::vector<T> Sent(int id, std::size_t atLeast) {
        // The server's records pile up over a test, so the result holds earlier requests too.
        // Tests pass 0 to show that none has arrived and the expected count when they need one.
        return testing::SentRecords<T>(server, id, atLeast);
    }
    static UserPetMgr* pets() { return Singleton<UserPetMgr>::GetInstance(); }
    static DialogBoxManager* dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
    static const std::vector<ItemTipsManager::TipsRequest>& tips() {
        return Singleton<ItemTipsManager>::GetInstance()->requests();
    }
    static std::string SkillName(int serverSkill) {
        auto skill = Singleton<SkillDataManager>::GetInstance()->GetSkillDataByServerSkillID(PetId, serverSkill);
        return skill ? skill->GetClassColorSkillName() : "?";
    }

    testing::FakeGameServer server;
    testing::FrameStepper frames;
    testing::UiPanelFixture ui;
    NetManager* net = nullptr;
    pettest::DeliveryMarker marker;
    std::vector<std::string> prompts;
    int shopEvents = 0;
};

TEST_F(PetSkillPagesTest, LearningPageOffersTheFirstTenBooksThatFitTheSlotAndTeachSomethingNew) {
    Bag({{.pos = 0, .tpl = BookItem(2), .num = 3}});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Learn* learn = panel->get_learnUI();
    EXPECT_TRUE(learn->get_templates().empty()) << "the rows come with the first showing";

    // The limit of ten is applied before the filter. For slot 1 the rows stand for books 0 to 9,
    // of which 0 is learned and 1 and 5 are active, leaving seven; had the filter come first,
    // books 10 and 11 would have filled two of the free rows.
    struct Case {
        int slot;
        std::vector<int> books;
    } cases[] = {
        // Book 0 teaches the learned 901, books 10 and 11 lie past the ten rows.
        {1, {BookItem(2), BookItem(3), BookItem(4), BookItem(6), BookItem(7), BookItem(8), BookItem(9)}},
        // Book 1 teaches the learned 902.
        {0, {BookItem(5)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ChooseSlot(c.slot);
        EXPECT_EQ(Pages(panel), Page(2));
        EXPECT_EQ(learn->get_templates().size(), 10u);
        // Ready turns false again with each showing, as the second case checks after the first was
        // ready. The grid places its rows during the next frame, so their order is read after a
        // step.
        EXPECT_FALSE(learn->UIIsReady()) << "not before the grid has laid out";
        frames.Step();
        EXPECT_TRUE(learn->UIIsReady());
        EXPECT_EQ(OfferedBooks(learn), c.books);
        std::vector<std::string> names;
        for (std::size_t i = 1; i <= c.books.size(); ++i) names.push_back(std::to_string(i));
        EXPECT_EQ(OfferedNames(learn), names) << "the shown rows are numbered from 1";
    }

    // A row shows its book's name and icon, grey when none is owned, and never a buy button.
    ChooseSlot(1);
    frames.Step();
    std::vector<Row*> rows;
    for (engine::Transform* child : learn->get_grid()->GetChildList()) rows.push_back(child->gameObject()->GetComponent<Row>());
    for (std::size_t i : {0u, 1u}) {
        SCOPED_TRACE(i);
        Row* row = rows[i];
        EXPECT_EQ(ObjectCommon::GetChildUILabel(row->gameObject(), Row::NamePath)->text(), i == 0 ? "Book 2" : "Book 3");
        EXPECT_EQ(row->get_bookItem()->MemberValue(1), "book_" + std::to_string(BookItem(i == 0 ? 2 : 3)));
        EXPECT_EQ(row->get_bookItem()->MemberGray(1), i != 0);
        EXPECT_FALSE(ObjectCommon::GetChild(row->gameObject(), Row::BuyBtnPath)->activeSelf());
    }

    // The book icon opens its tips, with the obtain paths only when none is owned.
    ClickObject(rows[0]->get_bookItem());
    ClickObject(rows[1]->get_bookItem());
    ASSERT_GE(tips().size(), 2u);
    // The third value is the one that asks for the obtain paths: false for the owned book 2, true
    // for the missing book 3.
    EXPECT_EQ(tips()[tips().size() - 2], (ItemTipsManager::TipsRequest{BookItem(2), false, false, false, false}));
    EXPECT_EQ(tips().back(), (ItemTipsManager::TipsRequest{BookItem(3), false, true, false, false}));

    // Choosing moves the selection; the page redraws on a bag change.
    ClickObject(rows[0]);
    ClickObject(rows[1]);
    EXPECT_FALSE(ObjectCommon::GetChild(rows[0]->gameObject(), Row::SelectPath)->activeSelf());
    EXPECT_TRUE(ObjectCommon::GetChild(rows[1]->gameObject(), Row::SelectPath)->activeSelf());
    EXPECT_EQ(learn->get_selectedBook()->tplId, BookItem(3));
    // Ownership is swapped between the two rows, and the same row pointers are read afterwards
    // without a frame step: the redraw happens inside the event and refreshes the existing rows.
    Bag({{.pos = 0, .tpl = BookItem(3), .num = 1}});
    EXPECT_FALSE(rows[1]->get_bookItem()->MemberGray(1));
    EXPECT_TRUE(rows[0]->get_bookItem()->MemberGray(1));
}

TEST_F(PetSkillPagesTest, LearningSendsTheChosenBookAndTheAnswerShowsTheUpgradePageWithTheEffect) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    Learn* learn = panel->get_learnUI();
    ChooseSlot(1);
    frames.Step();

    Click(learn, Learn::LearnBtnPath);
    EXPECT_TRUE(prompts.empty()) << "nothing without a chosen book";
    ClickObject(learn->get_grid()->GetChild(0)->gameObject()->GetComponent<Row>());
    Click(learn, Learn::LearnBtnPath);
    EXPECT_EQ(prompts, std::vector<std::string>{"short " + std::to_string(BookItem(2))});
    ASSERT_FALSE(tips().empty());
    EXPECT_EQ(tips().back(), (ItemTipsManager::TipsRequest{BookItem(2), false, true, false, false}));
    EXPECT_TRUE((Sent<pb::PBMsgC2SPetLearnSkillReq>(pb::ID_C2S_PET_LEARN_SKILL_REQ, 0).empty()));

    prompts.clear();
    // The bag event redraws the page but the chosen book stays chosen, so the next click needs no
    // new selection.
    Bag({{.pos = 0, .tpl = BookItem(2), .num = 1}});
    Click(learn, Learn::LearnBtnPath);
    const auto sent = Sent<pb::PBMsgC2SPetLearnSkillReq>(pb::ID_C2S_PET_LEARN_SKILL_REQ, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].pet_id(), PetId);
    // The request names the skill the book teaches, 953, and not the book item 9603.
    EXPECT_EQ(sent[0].skill_id(), BookSkill(2));
    EXPECT_EQ(sent[0].slot_id(), 1);
    EXPECT_EQ(Pages(panel), Page(2)) << "nothing changes before the answer";

    pb::PBMsgS2CPetLearnSkillRes answer;
    answer.set_pet_id(PetId);
    *answer.mutable_skill_slot() = PetSkillSlot(1, true, 2, BookSkill(2), 1);
    // Pages and labels are read after a confirmed delivery, since the answer travels through the
    // connection before a handler sees it.
    ASSERT_TRUE(marker.Deliver(server, frames, pb::ID_S2C_PET_LEARN_SKILL_RES, answer.SerializeAsString()));
    EXPECT_EQ(Pages(panel), Page(3));
    EXPECT_EQ(pets()->currentSlotId, 1);
    EXPECT_EQ(LabelText(View(panel), LevelUp::NamePath), SkillName(BookSkill(2)));
    UIParticleController* effect = panel->get_leftUI()->get_iconList().at(1)->get_learnEffect();
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(prompts, std::vector<std::string>{"learned " + SkillName(BookSkill(2))});
}

TEST_F(PetSkillPagesTest, ShopButtonRunsItsEventAndClosesThePetWindow) {
    ZtUIManager* manager = SingleBase<ZtUIManager>::GetInstance();
    // The pet window has to be visible first, or the final check would hold without the button
    // having closed anything.
    manager->ShowPanel(UserPetMgr::PetPanelName, true);
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(manager->IsPanelVisible(UserPetMgr::PetPanelName));
    ChooseSlot(1);
    Click(panel->get_learnUI(), Learn::ShopBtnPath);
    EXPECT_EQ(shopEvents, 1);
    EXPECT_TRUE(frames.StepUntil([&] { return !manager->IsPanelVisible(UserPetMgr::PetPanelName); }));
}

TEST_F(PetSkillPagesTest, AtlasShowsEveryBookMarkedByItsSlotKindAndGreysWhatIsNeitherLearnedNorOwned) {
    Bag({{.pos = 0, .tpl = BookItem(3), .num = 1}});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ClientEventManager::GetInstance()->PushEvent(Panel::EventOpenFamily, true, 0.0f);
    EXPECT_EQ(Pages(panel), Page(1));
    Atlas* atlas = panel->get_atlasUI();
    std::vector<engine::Transform*> entries = atlas->get_grid()->GetChildList();
    ASSERT_EQ(entries.size(), 12u) << "the atlas is not held to ten";
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        auto* item = entries[static_cast<std::size_t>(k)]->gameObject()->GetComponent<UIItemNormalScr>();
        // Skills 901 and 902 belong to books 0 and 1 and are learned, and book 3 is in the bag;
        // those three are in full colour, the other nine grey.
        const bool learned = k < 2, full = learned || k == 3;
        EXPECT_EQ(item->MemberVisible(Atlas::MemberLearned), learned);
        EXPECT_EQ(item->MemberVisible(Atlas::MemberPassive), PassiveBook(k));
        EXPECT_EQ(item->MemberVisible(Atlas::MemberActive), !PassiveBook(k));
        const UIItemMemberInfo* icon = item->GetMemberInfo(1);
        EXPECT_EQ(icon->widget->gameObject()->GetComponent<UISprite>()->color(),
                  full ? engine::Color::white() : engine::Color::gray());
        // The level shown is 1 even for book 1, whose skill the pet has at level 3.
        EXPECT_EQ(item->MemberValue(4), "1") << "the skill at level 1";
    }

    // A book arriving shows its skill in full colour at the next showing.
    pettest::InitBag({{.pos = 0, .tpl = BookItem(4), .num = 1}});
    ClientEventManager::GetInstance()->PushEvent(Panel::EventOpenFamily, true, 0.0f);
    auto colour = [&](int k) {
        auto* item = atlas->get_grid()->GetChild(k)->gameObject()->GetComponent<UIItemNormalScr>();
        return item->GetMemberInfo(1)->widget->gameObject()->GetComponent<UISprite>()->color();
    };
    EXPECT_EQ(colour(4), engine::Color::white());
    EXPECT_EQ(colour(3), engine::Color::gray());
}

TEST_F(PetSkillPagesTest, BookSlotsTakeTheFewestBooksForASureLevelUpAndTheButtonAsksBelowIt) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    const std::string tome = PackPredefine::GetClassColorCode(0) + "Tome[-]";
    // rateText is an index into RateTexts, owned the books in the bag and placed those expected in
    // the slots. With 30, 60 and 100 three of six books are enough; with 30, 60, 70 and 80 four go
    // in. The button asks when the rate is below 100 and fewer than four books are placed. In
    // "30%,,100%" the empty middle entry keeps its place, so two books have rate 0 and three have
    // 100.
    struct Case {
        std::size_t rateText;
        int owned;
        int placed;
        std::string rate;
        bool asks;
    } cases[] = {
        {0, 6, 3, "rate 100", false},
        {0, 1, 1, "rate 30", true},
        // Four books are the most: they go without asking, even at 80.
        {1, 4, 4, "rate 80", false},
        {1, 6, 4, "rate 80", false},
        {4, 3, 1, "rate 100", false},
        // No rate, or a rate that is no number: every owned book, rate 0.
        {2, 2, 2, "rate 0", true},
        {3, 3, 3, "rate 0", true},
        {5, 2, 2, "rate 0", true},
        {5, 3, 3, "rate 100", false},
    };
    // Counts the requests of all cases so far, because the server's records are not emptied
    // between them.
    std::size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(RateTexts[c.rateText] + " with " + std::to_string(c.owned));
        const int skill = RateSkill + static_cast<int>(c.rateText);
        SetPet(skill);
        // Five of the cost item are more than a case needs, so the cost doesn't stand in the way.
        // InitBag raises no bag event here; ChooseSlot then draws the page with the new pet and
        // bag.
        pettest::InitBag({{.pos = 0, .tpl = UpgradeBook, .num = c.owned}, {.pos = 1, .tpl = CostItem, .num = 5}});
        ChooseSlot(2);
        ASSERT_EQ(Pages(panel), Page(3));
        LevelUp* view = View(panel);
        std::vector<int> placed(4, 0);
        for (int i = 0; i < c.placed; ++i) placed[static_cast<std::size_t>(i)] = UpgradeBook;
        EXPECT_EQ(PlacedBooks(view), placed);
        EXPECT_EQ(view->get_bookNum(), c.placed);
        EXPECT_EQ(LabelText(view, LevelUp::RatePath), c.rate);

        dialogs()->Clear();
        Click(view, LevelUp::LevelUpBtnPath);
        if (c.asks) {
            EXPECT_EQ(dialogs()->strMessageInfo(), "upgrade with " + tome + "?");
            EXPECT_EQ(dialogs()->strLeftButtonInfo(), "cancel");
            EXPECT_EQ(dialogs()->strRightButtonInfo(), "upgrade");
            EXPECT_EQ((Sent<pb::PBMsgC2SPetUpgradeSkillReq>(pb::ID_C2S_PET_UPGRADE_SKILL_REQ, 0).size()), sent);
            dialogs()->TriggerFun(DialogBoxManager::Right);
        } else {
            EXPECT_EQ(dialogs()->strMessageInfo(), "");
        }
        const auto requests = Sent<pb::PBMsgC2SPetUpgradeSkillReq>(pb::ID_C2S_PET_UPGRADE_SKILL_REQ, sent + 1);
        ASSERT_EQ(requests.size(), ++sent);
        EXPECT_EQ(requests.back().pet_entity_id(), PetId);
        EXPECT_EQ(requests.back().skill_id(), skill);
        EXPECT_EQ(requests.back().slot_id(), 2);
        EXPECT_EQ(requests.back().book_id(), UpgradeBook);
        // The count is that of the placed books: with six in the bag and rates 30, 60 and 100 it
        // is 3.
        EXPECT_EQ(requests.back().book_count(), c.placed);
    }
    EXPECT_TRUE(prompts.empty());
}

TEST_F(PetSkillPagesTest, TakingBooksOutAndPuttingThemBackFollowTheBag) {
    pettest::InitBag({{.pos = 0, .tpl = UpgradeBook, .num = 6}, {.pos = 1, .tpl = CostItem, .num = 5}});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ChooseSlot(2);
    LevelUp* view = View(panel);
    ASSERT_EQ(view->get_bookNum(), 3);

    ClickObject(view->get_bookItems()[0]);
    // The emptied slot leaves a gap, and the rate follows the number of books left, not their
    // places: two books give 60.
    EXPECT_EQ(PlacedBooks(view), (std::vector<int>{0, UpgradeBook, UpgradeBook, 0}));
    EXPECT_EQ(view->get_bookNum(), 2);
    EXPECT_EQ(LabelText(view, LevelUp::RatePath), "rate 60");
    EXPECT_TRUE(view->get_bookItems()[0]->MemberVisible(LevelUp::MemberEmpty));
    EXPECT_FALSE(view->get_bookItems()[0]->MemberVisible(LevelUp::MemberIcon));

    // An empty slot fills all of them again.
    ClickObject(view->get_bookItems()[3]);
    // The click starts the filling over from the bag, so the gap at slot 0 closes while slot 3,
    // the one clicked, stays empty because three books already reach 100.
    EXPECT_EQ(PlacedBooks(view), (std::vector<int>{UpgradeBook, UpgradeBook, UpgradeBook, 0}));
    EXPECT_EQ(LabelText(view, LevelUp::RatePath), "rate 100");

    // Without books: nothing placed, the second rate text, and the buttons tell why.
    pettest::InitBag({{.pos = 1, .tpl = CostItem, .num = 5}});
    ChooseSlot(2);
    EXPECT_EQ(PlacedBooks(view), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(LabelText(view, LevelUp::RatePath), "no books");
    prompts.clear();
    ClickObject(view->get_bookItems()[1]);
    EXPECT_EQ(prompts, std::vector<std::string>{"short " + std::to_string(UpgradeBook)});
    EXPECT_EQ(tips().back(), (ItemTipsManager::TipsRequest{UpgradeBook, false, true, false, false}));
    Click(view, LevelUp::LevelUpBtnPath);
    EXPECT_EQ(prompts.back(), "no book placed");

    // Books but not the level's cost: the cost's shortage, nothing sent.
    pettest::InitBag({{.pos = 0, .tpl = UpgradeBook, .num = 3}});
    ChooseSlot(2);
    // The cost of going to level 2 is 1 of item 9701, red because the bag holds none. The three
    // books would give a rate of 100, so it is the cost that stops the request.
    EXPECT_EQ(LabelText(view, LevelUp::CostPath), "1");
    EXPECT_EQ(ObjectCommon::GetChildUILabel(view->gameObject(), LevelUp::CostPath)->color(), engine::Color::red());
    Click(view, LevelUp::LevelUpBtnPath);
    EXPECT_EQ(prompts.back(), "short " + std::to_string(CostItem));
    EXPECT_TRUE((Sent<pb::PBMsgC2SPetUpgradeSkillReq>(pb::ID_C2S_PET_UPGRADE_SKILL_REQ, 0).empty()));
}

TEST_F(PetSkillPagesTest, AnUpgradeAnswerRedrawsThePageForTheSlotAtItsNewLevel) {
    pettest::InitBag({{.pos = 0, .tpl = UpgradeBook, .num = 6}, {.pos = 1, .tpl = CostItem, .num = 5}});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ChooseSlot(2);
    LevelUp* view = View(panel);
    Click(view, LevelUp::LevelUpBtnPath);
    ASSERT_EQ((Sent<pb::PBMsgC2SPetUpgradeSkillReq>(pb::ID_C2S_PET_UPGRADE_SKILL_REQ, 1).size()), 1u);

    pb::PBMsgS2CPetUpgradeSkillRes answer;
    answer.set_pet_entity_id(PetId);
    *answer.mutable_skill_slot() = PetSkillSlot(2, true, 2, PassiveSkill, 2);
    ASSERT_TRUE(marker.Deliver(server, frames, pb::ID_S2C_PET_UPGRADE_SKILL_RES, answer.SerializeAsString()));
    EXPECT_EQ(Pages(panel), Page(3));
    EXPECT_EQ(LabelText(view, LevelUp::CurLevelPath), "2");
    EXPECT_EQ(LabelText(view, LevelUp::NextLevelPath), "3");
    // Level 2's rates name one book only: four books have no rate, so all four go in at 0.
    EXPECT_EQ(view->get_bookNum(), 4);
    EXPECT_EQ(LabelText(view, LevelUp::RatePath), "rate 0");
    EXPECT_EQ(prompts, std::vector<std::string>{"raised Skill 0"});
}

TEST_F(PetSkillPagesTest, LastLevelShowsTheFullStateAndALowerSkillShowsItsLevelsAgain) {
    pettest::InitBag({{.pos = 0, .tpl = FullSkillUpgradeBook, .num = 2}});
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    LevelUp* view = View(panel);
    // The order matters: slot 3 is at its last level and hides the level pairs, then slot 2 has to
    // bring them back. The bag holds two of skill 902's upgrade book and none of 901's, hence two
    // filled slots in the first case and none in the second.
    struct Case {
        int slot;
        std::string name, level, next, power, nextPower, full, fullPower;
        std::vector<int> placed;
        bool passiveMark;
    } cases[] = {
        {3, SkillName(ActiveSkill), "-", "-", "-", "-", "3", "30", {FullSkillUpgradeBook, FullSkillUpgradeBook, 0, 0}, false},
        // After a full state the level labels show again.
        {2, SkillName(PassiveSkill), "1", "2", "10", "20", "-", "-", {0, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        ChooseSlot(c.slot);
        EXPECT_EQ(LabelText(view, LevelUp::NamePath), c.name);
        EXPECT_EQ(LabelText(view, LevelUp::CurLevelPath), c.level);
        EXPECT_EQ(LabelText(view, LevelUp::NextLevelPath), c.next);
        EXPECT_EQ(LabelText(view, LevelUp::CurPowerPath), c.power);
        EXPECT_EQ(LabelText(view, LevelUp::NextPowerPath), c.nextPower);
        EXPECT_EQ(LabelText(view, LevelUp::FullLevelPath), c.full);
        EXPECT_EQ(LabelText(view, LevelUp::FullPowerPath), c.fullPower);
        EXPECT_EQ(PlacedBooks(view), c.placed) << "the slots are filled from the bag in both states";
        auto* skill = ObjectCommon::GetChildComponent<UIItemNormalScr>(view->gameObject(), LevelUp::SkillItemPath);
        EXPECT_EQ(skill->MemberVisible(LevelUp::MemberPassive), c.passiveMark);
        EXPECT_EQ(skill->MemberVisible(LevelUp::MemberActive), !c.passiveMark);
    }
}

TEST_F(PetSkillPagesTest, ForgettingListsTheFragmentsOfTheLevelAndTheAnswerShowsTheLearningPage) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ChooseSlot(2);
    LevelUp* view = View(panel);
    Click(view, LevelUp::ForgetBtnPath);
    EXPECT_EQ(dialogs()->strTitleText(), "forget");
    EXPECT_EQ(dialogs()->strCostDescText(), "you get back");
    EXPECT_EQ(dialogs()->strCancelBtnText(), "keep");
    EXPECT_EQ(dialogs()->strOkBtnText(), "forget it");
    ASSERT_TRUE(dialogs()->ConsumeConfirmItemList());
    ASSERT_EQ(dialogs()->ConsumeConfirmItemList()->size(), 1u);
    EXPECT_EQ(dialogs()->ConsumeConfirmItemList()->front().itemId, Fragment);
    // 2 is the fragment count of level 1's entry; levels 2 and 3 would give 4 and 6.
    EXPECT_EQ(dialogs()->ConsumeConfirmItemList()->front().count, 2);
    EXPECT_TRUE((Sent<pb::PBMsgC2SPetForgetSkillRequest>(pb::ID_C2S_PET_SKILL_FORGET_REQUEST, 0).empty()));
    dialogs()->TriggerGainConfirmFun(DialogBoxManager::ConfirmOk);
    const auto sent = Sent<pb::PBMsgC2SPetForgetSkillRequest>(pb::ID_C2S_PET_SKILL_FORGET_REQUEST, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].pet_id(), PetId);
    EXPECT_EQ(sent[0].slot_id(), 2);

    pb::PBMsgS2CPetForgetSkillResponse answer;
    answer.set_pet_id(PetId);
    answer.set_slot_id(2);
    // The forget answer carries no skill, just the pet and the slot. The slot stays the current
    // one, now empty, so the learning page opens for slot 2.
    ASSERT_TRUE(marker.Deliver(server, frames, pb::ID_S2C_PET_SKILL_FORGET_RESPONSE, answer.SerializeAsString()));
    EXPECT_EQ(Pages(panel), Page(2));
    EXPECT_EQ(pets()->currentSlotId, 2);

    // A skill whose level has no level-up entry opens no dialog.
    SetPet(NoForgetEntrySkill);
    ChooseSlot(2);
    // The first forget left its title in the dialog manager, and without clearing it the check
    // below would read that old text even though no new dialog opened.
    dialogs()->Clear();
    Click(view, LevelUp::ForgetBtnPath);
    EXPECT_EQ(dialogs()->strTitleText(), "");
}

// Whether the game is running or stopping when the page goes.
class PetSkillLearnPageDestroyTest : public PetSkillPagesTest, public ::testing::WithParamInterface<bool> {};

// The page must give up its event handlers when destroyed, in a running game and in one that is
// stopping alike, which is why both values of the parameter go through the same steps.
TEST_P(PetSkillLearnPageDestroyTest, ADestroyedLearningPageIsNeverCalledAgain) {
    Panel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ChooseSlot(1);
    ZtGame::set_running(GetParam());
    // Destroy is deferred to the frame's end, so the step after it is what frees the page.
    engine::Object::Destroy(panel->get_learnUI()->gameObject());
    frames.Step();
    // The flag is global, so it is set back for the events below and for later tests.
    ZtGame::set_running(true);
    // Under the sanitizers a handler still registered would touch the freed page here.
    pettest::InitBag({{.pos = 0, .tpl = BookItem(2), .num = 1}});
    // An open learning page redraws on a bag change, so a leftover handler would be called by this
    // event.
    ClientEventManager::GetInstance()->PushEvent(19, true, 0.0f);
    frames.Step();
}

// Bool() runs the test twice, with false for a stopping game and true for a running one.
INSTANTIATE_TEST_SUITE_P(RunningOrStopping, PetSkillLearnPageDestroyTest, ::testing::Bool());

}  // namespace
}  // namespace zt
