/*
 * Opens the guild's small dialogs one at a time and checks the cost they show, the notices they
 * raise and the requests they send. The fixture registers the panels and writes the costs into the
 * guild configuration as text, and Have sets what the player owns. A test then opens a dialog,
 * fills its input and clicks a button. The outcome is read from two places: the event log for
 * refusals and the server's received requests for what went through.
 */
#include "features/guild/panels/UIGuildCardPanel.h"
#include "features/guild/panels/UIGuildCreatePanel.h"
#include "features/guild/panels/UIGuildModifyDecalaraPanel.h"
#include "features/guild/panels/tests/GuildSidePanelTestSupport.h"
#include "features/items/CurrencyDataMgr.h"
#include "platform/engine/Color.h"
#include "platform/widgets/UIInput.h"
#include "protocol/messages/guild.pb.h"
#include "protocol/messages/guild_admin.pb.h"
#include "testing/GuildSidePanelBuilder.h"
#include "ui/widgets/UILabel.h"

// The guild's small dialogs: the founding and renaming costs in their bound
// currencies, what each sends, and the texts sent as typed.
namespace zt::guildsidetest {
namespace {

// These ids are the first number in the cost texts written by SetUp, so the constants and those
// texts must change together.
constexpr int SilverBind = 3, YuanBaoBind = 4;
// Each code is registered with its own number as its text, so an entry in the event log can be
// compared with these directly.
const char* const ShortSilver = "-50603";
const char* const ShortYuanBao = "-50605";

class GuildSmallDialogsTest : public GuildSidePanelTest {
public:
    void AddConfiguration(testing::ItemFixtureBuilder& items) override {
        GuildSidePanelTest::AddConfiguration(items);
        items.Item({.id = 1, .type = 202}).Item({.id = 2, .type = 203});
        items.Item({.id = SilverBind, .type = 206}).Item({.id = YuanBaoBind, .type = 207});
        items.MsgCode(-50603, ShortSilver).MsgCode(-50605, ShortYuanBao);
    }
    void SetUp() override {
        GuildSidePanelTest::SetUp();
        for (const char* name : {UIGuildCreatePanel::PanelName, UIGuildRenamePanel::PanelName,
                                 UIGuildModifyDecalaraPanel::PanelName, UIGuildPublishAdPanel::PanelName,
                                 UIGuildCardPanel::PanelName, UIGuildUploadImagePanel::PanelName})
            AddPanel(name, *testing::GuildSmallDialogPrefab(name));
        // A cost is written as item,count with entries split by a semicolon: "3,500" is 500 of
        // item 3, and "9,5;1,1" is two entries. A test that needs another cost must change it
        // before the dialog reads it on showing.
        ConfGuildBase* base = Config()->mutable_guild_base();
        base->set_guild_create_consume("3,500");
        base->set_guild_rename_consume("4,200");
        base->set_ad_cost_item("9,5;1,1");
    }
    // The unbound amounts are fixed at 0, so a cost that is accepted must have been covered by the
    // bound ones.
    static void Have(int silverBind, int yuanbaoBind) {
        pb::PBPlayerNumericalData data;
        data.set_silver(0);
        data.set_silver_bind(silverBind);
        data.set_yuanbao(0);
        data.set_yuanbao_bind(yuanbaoBind);
        Singleton<CurrencyDataMgr>::GetInstance()->UpdatePlayerCurrencyData(&data, true, 0);
    }
    static void Type(UIInput* input, const std::string& text) { input->set_value(text); }
};

TEST_F(GuildSmallDialogsTest, FoundingCostsBoundSilverAndAnEmptyNameIsRefused) {
    // The cases follow the order of the checks. Owning 300 of 500 is refused for silver although
    // the name is filled in. Owning exactly 500 is enough, so the empty name is refused next. The
    // last case passes both checks.
    struct Case {
        int owned;
        std::string name;
        bool red;
        std::vector<std::string> codes;
        bool sent;
    } cases[] = {
        {300, "Lanterns", true, {ShortSilver}, false},
        {500, "", false, {"50138"}, false},
        {500, "Lanterns", false, {}, true},
    };
    // A running total over the cases, since the server's record is not reset between them: 0, 0,
    // then 1.
    std::size_t sent = 0;
    guildtest::EventLog log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        Have(c.owned, 0);
        auto* dialog = Open<UIGuildCreatePanel>(UIGuildCreatePanel::PanelName);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->costLabel()->text(), "500");
        EXPECT_EQ(dialog->costLabel()->color(), c.red ? engine::Color::red() : engine::Color::black());
        Type(dialog->nameInput(), c.name);
        // Cleared just before the click, so that the codes compared below come from the click
        // alone.
        log.clear();
        Click(dialog->gameObject(), UIGuildCreatePanel::CreateButtonPath);
        EXPECT_EQ(log.codes, c.codes);
        sent += c.sent;
        const auto asked = Sent<pb::PBMsgC2SGuildCreateRequest>(pb::ID_C2S_GUILD_CREATE_REQUEST, sent);
        ASSERT_EQ(asked.size(), sent);
        if (c.sent) {
            EXPECT_EQ(asked.back().guild_name(), c.name);
            EXPECT_EQ(asked.back().image_id(), "");
        }
        // Closed so that the next case shows the dialog again after Have has set another amount.
        guildpanel::ShowPanel(UIGuildCreatePanel::PanelName, false);
    }
}

TEST_F(GuildSmallDialogsTest, ACostOfTwoEntriesLeavesTheLabelAndDisablesFounding) {
    Config()->mutable_guild_base()->set_guild_create_consume("3,500;4,1");
    // 1000 of each currency covers both entries, so the silence after the click cannot be due to a
    // shortage.
    Have(1000, 1000);
    auto* dialog = Open<UIGuildCreatePanel>(UIGuildCreatePanel::PanelName);
    ASSERT_NE(dialog, nullptr);
    // The marker text tells a label left alone from one rewritten with the same cost. OnShow is
    // called directly because the dialog is already open.
    dialog->costLabel()->set_text("untouched");
    dialog->OnShow();
    EXPECT_EQ(dialog->costLabel()->text(), "untouched");
    Type(dialog->nameInput(), "");
    guildtest::EventLog log;
    Click(dialog->gameObject(), UIGuildCreatePanel::CreateButtonPath);
    EXPECT_TRUE(log.codes.empty()) << "not even the empty-name code";
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_CREATE_REQUEST), 0u);
}

TEST_F(GuildSmallDialogsTest, RenamingCostsBoundYuanbaoAndSendsTheNameUnchecked) {
    Have(0, 100);
    auto* dialog = Open<UIGuildRenamePanel>(UIGuildRenamePanel::PanelName);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->costLabel()->text(), "200");
    EXPECT_EQ(dialog->nameInput()->value(), "") << "emptied on showing";
    guildtest::EventLog log;
    Click(dialog->gameObject(), UIGuildRenamePanel::RenameButtonPath);
    EXPECT_EQ(log.codes, std::vector<std::string>{ShortYuanBao});
    EXPECT_EQ(SentCount(pb::ID_C2S_GUILD_RENAME_REQUEST), 0u);

    // The amount changes while the dialog stays open, so the click has to check what is owned now
    // and not what was owned on showing. Exactly 200 is enough.
    Have(0, 200);
    Click(dialog->gameObject(), UIGuildRenamePanel::RenameButtonPath);
    const auto asked = Sent<pb::PBMsgC2SGuildRenameRequest>(pb::ID_C2S_GUILD_RENAME_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].newname(), "") << "an empty name is sent when renaming";
}

TEST_F(GuildSmallDialogsTest, DeclarationAndNoticeGoAsTypedAsTheDeclarationRequest) {
    // Set before the notice dialog opens, because that dialog fills its input from this text on
    // showing.
    guilds()->GetGuild()->UpdateLocalPublishAd("old notice");
    auto* declare = Open<UIGuildModifyDecalaraPanel>(UIGuildModifyDecalaraPanel::PanelName);
    ASSERT_NE(declare, nullptr);
    EXPECT_EQ(declare->textInput()->value(), guilds()->GetGuild()->get_declaration());
    const std::string longText(300, 'x');
    Type(declare->textInput(), longText);
    Click(declare->gameObject(), UIGuildModifyDecalaraPanel::ConfirmButtonPath);
    auto asked = Sent<pb::PBMsgC2SGuildDeclareRequest>(pb::ID_C2S_GUILD_DECLARE_REQUEST, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].declaration(), longText) << "no length check on the client";

    auto* notice = Open<UIGuildPublishAdPanel>(UIGuildPublishAdPanel::PanelName);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->textInput()->value(), "old notice");
    EXPECT_EQ(notice->costLabel()->text(), "5") << "the first entry's count";
    Type(notice->textInput(), "join us");
    Click(notice->gameObject(), UIGuildPublishAdPanel::ConfirmButtonPath);
    // Both dialogs send the same request type, so they share one list: index 0 is the declaration
    // and index 1 the notice.
    asked = Sent<pb::PBMsgC2SGuildDeclareRequest>(pb::ID_C2S_GUILD_DECLARE_REQUEST, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].declaration(), "join us");
    EXPECT_EQ(guilds()->GetGuild()->get_publishAd(), "old notice") << "the stored notice waits for the server";
}

TEST_F(GuildSmallDialogsTest, EveryDialogClosesByItsCloseButton) {
    for (const char* name : {UIGuildCreatePanel::PanelName, UIGuildRenamePanel::PanelName,
                             UIGuildModifyDecalaraPanel::PanelName, UIGuildPublishAdPanel::PanelName,
                             UIGuildCardPanel::PanelName, UIGuildUploadImagePanel::PanelName}) {
        SCOPED_TRACE(name);
        // The base type is enough here, as the loop checks nothing but opening, closing and the
        // number of requests.
        auto* dialog = Open<UIPanelBase>(name);
        ASSERT_NE(dialog, nullptr);
        // Taken after opening, so that only requests caused by closing would count.
        const std::size_t before = RequestsSent();
        Click(dialog->gameObject(), "CloseBtn");
        EXPECT_FALSE(Shown(name));
        EXPECT_EQ(RequestsSent(), before);
    }
}

}  // namespace
}  // namespace zt::guildsidetest
