/*
 * Checks the currency bar that a host window pulls in, and a cost node that colours its amount by
 * whether it can be paid. Both read the balances held by the CurrencyDataMgr singleton, which Have
 * overwrites, and both redraw when Raise39 pushes the change event. HostBar must succeed before a
 * test touches the bar, since the helpers use its pointer unchecked. Tip and detail clicks are
 * checked through ItemTipsManager, and tracking through the recorded native calls.
 */
#include <gtest/gtest.h>

#include "features/items/CCurrencyTopPanel.h"
#include "features/items/CurrencyDataMgr.h"
#include "features/items/ItemTipsManager.h"
#include "features/items/tests/BagTestSupport.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/WidgetScripts.h"
#include "protocol/records/player.pb.h"
#include "resources/runtime/UIResourceManager.h"
#include "richtext/strings/StaticStringMgr.h"
#include "shell/GameScripts.h"
#include "testing/EquipPromoteWindowBuilder.h"
#include "testing/FrameStepper.h"
#include "testing/ObjectTree.h"
#include "testing/ScriptedNativeFacade.h"
#include "ui/widgets/UILabel.h"

// The currency bar as a window's prefab attaches it, and the cost node.
namespace zt {
namespace {

using namespace bagtest;

// These are template ids; the item types 202, 203, 206 and 207 are given to them in SetUp.
constexpr int SilverId = 1, YuanBaoId = 2, SilverBindId = 3, YuanBaoBindId = 4;

class CurrencyBarTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        testing::DataRootTest::SetUp();
        // Both script sets are registered before a test builds a bar or a node.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        testing::ItemFixtureBuilder items = StandardItems();
        // Only silver and yuanbao get a group row. The two bound currencies have none, which is
        // why their tip and detail buttons open nothing below. At the exchange rate of 2, each
        // missing bound silver costs two silver.
        items.Item({.id = SilverId, .type = 202})
            .Item({.id = YuanBaoId, .type = 203})
            .Item({.id = SilverBindId, .type = 206})
            .Item({.id = YuanBaoBindId, .type = 207})
            .Group({.id = SilverId, .type = 202})
            .Group({.id = YuanBaoId, .type = 203})
            .SilverExchange({SilverBindId, SilverId, 2.0f, ""})
            .Install();
        Singleton<StaticStringMgr>::GetInstance()->AddStaticString(0, CurrencyDataMgr::TenThousandKey, "{0} wan");
    }
    // Sets all four balances at once. Zero is a real amount here, so leaving yuanbao out resets it
    // to 0 and does not keep an earlier value.
    static void Have(std::int64_t silver, std::int64_t silverBind, std::int32_t yuanbao = 0) {
        pb::PBPlayerNumericalData data;
        data.set_silver(silver);
        data.set_silver_bind(silverBind);
        data.set_yuanbao(yuanbao);
        data.set_yuanbao_bind(0);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    // A window object carrying MoneyPanelToAdd; the bar arrives on a later frame.
    CCurrencyTopPanel* HostBar() {
        // The prefab must be registered under this name before the component that asks for it is
        // added to the host.
        UIResourceManager::GetInstance()->RegisterPanelPrefab(MoneyPanelToAdd::BarPanelName,
                                                              testing::EquipPromoteWindowBuilder::CurrencyBar()->Make());
        host = engine::GameObject::Create("Window");
        host->AddComponent<MoneyPanelToAdd>();
        // Gives the bar up to ten frames to arrive and stops as soon as it is found. If it never
        // comes, the pointer stays null and the caller's assertion ends the test.
        for (int frame = 0; frame < 10 && !bar; ++frame) {
            frames.Step();
            bar = host->GetComponentInChildren<CCurrencyTopPanel>();
        }
        frames.Step();  // the bar starts
        return bar;
    }
    // Valid only after HostBar has returned a bar.
    std::string Shown(CCurrencyTopPanel::Currency which) const { return bar->amount(which)->text(); }
    // Listeners have run when this returns: the tests read labels right after it, without stepping
    // a frame.
    static void Raise39() {
        MonoBehaviourSingle<ClientEventManager>::GetInstance()->PushEvent(CCurrencyTopPanel::CurrencyChangedEvent, true,
                                                                          0.0f);
    }

    testing::FrameStepper frames;
    engine::GameObject* host = nullptr;
    CCurrencyTopPanel* bar = nullptr;
};

TEST_F(CurrencyBarTest, TheBarComesUnderItsHostAndRedrawsOn39OnlyWhileEnabled) {
    // Set before the bar exists, so its first drawing already shows these amounts: 1500000 / 10000
    // gives "150 wan", while 20 stays plain.
    Have(1500000, 20);
    ASSERT_TRUE(HostBar());
    EXPECT_EQ(bar->transform()->parent(), host->transform());
    EXPECT_EQ(Shown(CCurrencyTopPanel::Silver), "150 wan");
    EXPECT_EQ(Shown(CCurrencyTopPanel::SilverBind), "20");

    Have(30, 20);
    Raise39();
    EXPECT_EQ(Shown(CCurrencyTopPanel::Silver), "30");
    // While the bar is off the stored silver goes to 40, but the label keeps 30, its last drawn
    // amount.
    bar->gameObject()->SetActive(false);
    Have(40, 20);
    Raise39();
    EXPECT_EQ(Shown(CCurrencyTopPanel::Silver), "30") << "a hidden bar does not listen";
    // No event is pushed here, so the new text can only come from switching the bar on.
    bar->gameObject()->SetActive(true);
    EXPECT_EQ(Shown(CCurrencyTopPanel::Silver), "40") << "showing it again redraws";
}

TEST_F(CurrencyBarTest, TipButtonsOpenTheSmallTipsAtTheButtonAndTrackYuanbao) {
    // Created before the bar, so that native calls are recorded from the start.
    testing::ScriptedNativeFacade native;
    ASSERT_TRUE(HostBar());
    ItemTipsManager* tips = Singleton<ItemTipsManager>::GetInstance();
    UIEventListener::Get(bar->tipButton(CCurrencyTopPanel::YuanBao))->OnClick();
    EXPECT_EQ(tips->SmallTipsClickTplId, YuanBaoId);
    EXPECT_FLOAT_EQ(tips->Width, 40.0f);
    EXPECT_FLOAT_EQ(tips->Height, 30.0f);
    // Asserted, because the next line reads the last call and needs one to exist.
    ASSERT_EQ(native.CallsTo("RvTrackEvent").size(), 1u);
    EXPECT_NE(native.CallsTo("RvTrackEvent").back().arguments.at(1).find("40001"), std::string::npos);

    UIEventListener::Get(bar->tipButton(CCurrencyTopPanel::Silver))->OnClick();
    EXPECT_EQ(tips->SmallTipsClickTplId, SilverId);
    EXPECT_EQ(native.CallsTo("RvTrackEvent").size(), 1u) << "silver is not tracked";
    // The detail button files a request for the full tips, unlike the tip button, which sets the
    // small tips' template.
    UIEventListener::Get(bar->detailButton(CCurrencyTopPanel::Silver))->OnClick();
    ASSERT_FALSE(tips->requests().empty());
    EXPECT_EQ(tips->requests().back().itemId, SilverId);
    EXPECT_TRUE(tips->requests().back().showDropPanel) << "the full tips with the obtain paths";
    // A currency without listed templates opens nothing.
    const std::size_t asked = tips->requests().size();
    UIEventListener::Get(bar->detailButton(CCurrencyTopPanel::YuanBaoBind))->OnClick();
    // Compared with the earlier count, since the silver request is still in the list.
    EXPECT_EQ(tips->requests().size(), asked);
}

// Opening tips and tracking are independent: bound yuanbao lists no template, so its button opens
// nothing, yet the click is tracked as 40002.
TEST_F(CurrencyBarTest, EachTipButtonOpensItsCurrencysSmallTipsAndOnlyTheYuanbaoOnesTrack) {
    testing::ScriptedNativeFacade native;
    ASSERT_TRUE(HostBar());
    ItemTipsManager* tips = Singleton<ItemTipsManager>::GetInstance();
    struct Case {
        CCurrencyTopPanel::Currency which;
        int tips;           // 0: the currency lists no template, so nothing opens
        const char* track;  // the tracking event recorded, or none
    };
    const Case cases[] = {{CCurrencyTopPanel::Silver, SilverId, nullptr},
                          {CCurrencyTopPanel::SilverBind, 0, nullptr},
                          {CCurrencyTopPanel::YuanBao, YuanBaoId, "40001"},
                          {CCurrencyTopPanel::YuanBaoBind, 0, "40002"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(CCurrencyTopPanel::CurrencyPaths[c.which]);
        // Reset for each case, or the id left by the one before would show. After silver it holds
        // 1, while bound silver expects 0.
        tips->SmallTipsClickTplId = 0;
        // The recorded calls pile up over the loop, so each case checks the growth: one more when
        // a tracking event is expected, none otherwise.
        const std::size_t tracked = native.CallsTo("RvTrackEvent").size();
        UIEventListener::Get(bar->tipButton(c.which))->OnClick();
        EXPECT_EQ(tips->SmallTipsClickTplId, c.tips);
        const auto calls = native.CallsTo("RvTrackEvent");
        ASSERT_EQ(calls.size(), tracked + (c.track ? 1u : 0u));
        // Guards the search below, which must not be given a null string.
        if (c.track) {
            EXPECT_NE(calls.back().arguments.at(1).find(c.track), std::string::npos);
        }
    }
}

TEST_F(CurrencyBarTest, ANodeIsRedWhileItsCostCannotBePaidCountingExchangedSilver) {
    engine::GameObject* root = engine::GameObject::Create("Node");
    testing::EnsureChild(root, UICurrencyNode::IconPath)->AddComponent<UISprite>()->set_spriteName("prefab_icon");
    auto* label = testing::EnsureChild(root, UICurrencyNode::AmountPath)->AddComponent<UILabel>();
    // A colour that differs from red, so the two states can be told apart. It is set before the
    // node is added, and the colour read back from the node serves as the payable one.
    label->set_color(engine::Color(0.2f, 0.4f, 0.6f, 1.0f));
    auto* node = root->AddComponent<UICurrencyNode>();
    const engine::Color normal = node->normalColor();

    struct Case {
        const char* name;
        std::int64_t silver;
        bool red;
    };
    // The cost is 100 bound silver with 99 owned, so one is missing. At rate 2 that takes two
    // silver: with 2 the amount keeps its normal colour, with 0 it turns red.
    const Case cases[] = {{"one short, made up by two silver", 2, false}, {"one short without silver", 0, true}};
    const ConsumeInfo cost{SilverBindId, std::nullopt, 100};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Have(c.silver, 99);
        node->Flush(&cost);
        EXPECT_EQ(label->text(), "100");
        EXPECT_EQ(label->color(), c.red ? engine::Color::red() : normal);
        // Flush replaces the picture from the prefab with the one for the cost's currency.
        EXPECT_EQ(node->icon()->spriteName(), UICurrencyNode::SilverBindSprite);
    }
    // On 39 the node redraws by itself; without an entry it keeps its picture.
    Have(2, 99);
    // The last case left the label red. Two silver now cover the missing unit, and the colour
    // returns without another Flush, so the node remembers its cost.
    Raise39();
    EXPECT_EQ(label->color(), normal);
    node->icon()->set_spriteName("kept");
    node->Flush(nullptr);
    EXPECT_EQ(node->icon()->spriteName(), "kept");
    // Flushing without an entry leaves the amount as it was, too.
    EXPECT_EQ(label->text(), "100");
}

}  // namespace
}  // namespace zt
