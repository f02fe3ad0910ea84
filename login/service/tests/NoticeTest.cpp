/*
 * Checks the notices from download to display. The first fixture runs the whole service chain
 * against a loopback server, then makes notice requests while frames are stepped in pace with real
 * time, and records the game time of each loaded event. A plain test covers how the list is parsed
 * and how long content is cut. The second fixture leaves the network out: it puts a parsed list
 * straight into NoticeManager, opens the panel and clicks its tabs and buttons through their event
 * listeners. In both, the work happens during stepped frames, so checks come after a wait or a few
 * pumps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/ClientEventManager.h"
#include "login/service/NoticeList.h"
#include "login/service/NoticeManager.h"
#include "login/service/ServiceManager.h"
#include "login/service/UInotice_panel.h"
#include "platform/engine/Application.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/UIToggle.h"
#include "platform/widgets/WidgetScripts.h"
#include "richtext/NewUIRichLabel.h"
#include "shell/GameScripts.h"
#include "testing/FrameStepper.h"
#include "testing/LoginDataSet.h"
#include "testing/LoginScreensBuilder.h"
#include "testing/LoopbackHttpServer.h"
#include "testing/LoopbackWait.h"
#include "testing/TempDataRoot.h"
#include "testing/UiPanelFixture.h"
#include "ui/controls/UIListView.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/manager/ZtUIManager.h"
#include "ui/widgets/UILabel.h"

namespace zt {
namespace {

using testing::LoginDataSet;

// Each content text is derived from its title, so a test can tell from the panel's text which
// notice is shown. Ids and titles go into the XML unescaped and must not contain quotes,
// ampersands or angle brackets.
std::string Notices(const std::vector<std::pair<std::string, std::string>>& idAndTitle) {
    std::string xml = "<notice_list>";
    for (const auto& [id, title] : idAndTitle)
        xml += "<content id=\"" + id + "\" type=\"1\" title=\"" + title + "\" content=\"text of " + title + "\"/>";
    return xml + "</notice_list>";
}

// A loaded service chain whose update-control document names the loopback
// server's notice address, with the packaged notice copy in the streaming folder.
class NoticeTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The data set needs the server's port for the addresses it writes, and both the packaged
        // files and the served answers must be in place before the chain starts.
        data = std::make_unique<LoginDataSet>(server.port(), 9000);
        data->WriteStreaming(engine::Application::streamingAssetsPath());
        data->Serve(server);
        // The callback reports 1 after the packaged files and 0 once the server list is in; 0
        // alone counts as ready.
        bool ready = false;
        ServiceManager::instance()->StartLoadServiceConf(
            ServiceManager::ServiceDelegate([&ready](int code) { ready = ready || code == 0; }));
        ASSERT_TRUE(Run([&] { return ready; }));
        ClientEventManager::GetInstance()->RegisterEvent(NoticeManager::NoticeEvent, onNotice);
    }

    static NoticeManager* notices() { return NoticeManager::GetInstance(); }
    // Tests write or delete this file to decide whether the fallback can succeed.
    static std::filesystem::path Packaged() {
        return std::filesystem::path(engine::Application::streamingAssetsPath()) / NoticeManager::PackedNoticeName;
    }

    // Frames until `done` holds or the time is up. The game's clock never runs
    // ahead of real time, so the requests' one-second limits, counted in game
    // time, give the loopback server at least a real second however busy the
    // machine.
    bool Run(const std::function<bool()>& done, float maxGameSeconds = 60.0f) {
        using Clock = std::chrono::steady_clock;
        const float until = engine::Time::time() + maxGameSeconds;
        // A second limit in real time ends the wait even when the game clock, which may lag
        // behind, has not reached its own limit.
        const auto realUntil = Clock::now() + 2 * testing::LoopbackWait;
        auto last = Clock::now();
        while (!done()) {
            if (engine::Time::time() >= until || Clock::now() >= realUntil) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const auto now = Clock::now();
            const float real = std::chrono::duration<float>(now - last).count();
            last = now;
            // A stall of 200 ms moves the game on by just 50 ms. The lower bound does not make the
            // game run ahead, because the loop has slept for at least 1 ms.
            frames.Step(std::clamp(real, 0.001f, 0.05f));
        }
        return true;
    }
    // The word "none" stands for a missing or empty list, so table rows can compare a plain title
    // in all cases.
    std::string FirstTitle() const {
        const NoticeList* list = notices()->NoticeListInfo();
        return list && !list->m_ContentInfo.empty() ? list->m_ContentInfo[0]->m_Title : std::string("none");
    }

    testing::LoopbackHttpServer server;
    std::unique_ptr<LoginDataSet> data;
    testing::FrameStepper frames;
    std::vector<float> loadedAt;
    EventDelegate onNotice = EventDelegate([this](const ClientEvent& event) {
        // The same event name carries tab clicks and rebuilds too, so the kind is checked. The
        // stored times serve both to count the events and to measure how long a request took.
        if (event.GetParameter<int>(0) == NoticeLoaded) loadedAt.push_back(engine::Time::time());
    });
};

TEST_F(NoticeTest, EachRemoteOutcomeFallsBackToThePackagedCopyOnlyOnFailure) {
    using Serve = std::function<void(testing::LoopbackHttpServer&)>;
    // One row sets what the server answers, whether a packaged copy exists, and the title and
    // event expected from that pair. Different titles for the two sources show which one was used.
    struct Case {
        const char* name;
        Serve remote;
        bool packaged;
        const char* title;  // "none": no list
        bool loaded;
        // Game seconds from the request to the event, at least.
        float atLeast = 0.0f;
    };
    const std::string path = LoginDataSet::NoticePath;
    const Case cases[] = {
        {"remote good", [&](auto& s) { s.Answer(path, LoginDataSet::NoticeListXml("Remote")); }, true, "Remote", true},
        // A garbled answer is a failure: the packaged copy is read.
        {"remote unparsable", [&](auto& s) { s.Answer(path, "<notice_list><content"); }, true, "Packaged", true},
        // Two silent attempts of one second each, then the packaged copy.
        {"remote silent", [&](auto& s) { s.Silent(path); }, true, "Packaged", true, 2.0f},
        {"remote failing", [&](auto& s) { s.Fail(path); }, true, "Packaged", true},
        {"both failing", [&](auto& s) { s.Fail(path); }, false, "none", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh manager for each row keeps the list and the shown state of the previous row out
        // of this one.
        NoticeManager::ResetInstance();
        loadedAt.clear();
        c.remote(server);
        if (c.packaged) {
            // The stream is a temporary and closes at the end of this statement, so the file is
            // complete before the request is made.
            std::ofstream(Packaged(), std::ios::trunc) << LoginDataSet::NoticeListXml("Packaged");
        } else {
            std::filesystem::remove(Packaged());
        }
        const float asked = engine::Time::time();
        notices()->Request();
        if (c.loaded) {
            ASSERT_TRUE(Run([&] { return !loadedAt.empty(); }));
            // For the silent server this asks for at least 2 seconds, two attempts of one second
            // each, and the next check for less than 3.5.
            EXPECT_GE(loadedAt[0] - asked, c.atLeast);
            // One second per attempt, far below the service configuration's thirty.
            EXPECT_LT(loadedAt[0] - asked, c.atLeast + 1.5f);
            EXPECT_TRUE(notices()->IsShowVIew());
        } else {
            // The condition never holds, so this simply lets 4 game seconds pass, enough for two
            // timed-out attempts, to show that no event comes late.
            Run([] { return false; }, 4.0f);
            EXPECT_TRUE(loadedAt.empty());
            EXPECT_FALSE(notices()->IsShowVIew());
        }
        EXPECT_EQ(FirstTitle(), c.title);
        // Another half second gives a surplus event the chance to appear before the count is
        // checked.
        Run([] { return false; }, 0.5f);
        EXPECT_LE(loadedAt.size(), 1u) << "one event per request";
    }
}

TEST_F(NoticeTest, AFailedLoadKeepsTheListInHand) {
    // This list is the one that must survive the failures below.
    ASSERT_TRUE(notices()->LoadServerList(Notices({{"1", "kept"}})));
    // The four texts fail in different ways: nothing at all, the accessor's failure message, XML
    // that breaks off, and well-formed XML with the wrong root element.
    for (const std::string& text : {std::string(), std::string("HTTP request failed: 500"), std::string("<notice"),
                                    std::string("<server_list/>")}) {
        EXPECT_FALSE(notices()->LoadServerList(text)) << text;
        EXPECT_EQ(FirstTitle(), "kept") << text;
    }
    // Marked as shown before the newer list arrives, so that the load has the opportunity to undo
    // the mark and is seen not to.
    notices()->SetIsShowen();
    ASSERT_TRUE(notices()->LoadServerList(Notices({{"2", "newer"}})));
    EXPECT_FALSE(notices()->IsShowVIew()) << "once shown, a later list does not open the panel again";
}

TEST(NoticeListTest, IdsReadAsNumbersAndLongContentIsCutAtACharacter) {
    // 70 KiB of two-byte characters behind one single byte: the cut falls inside a character.
    std::string content = "x";
    while (content.size() < 70 * 1024) content += "\xC3\xA9";
    // The first entry has an empty type and the second an id that is not a number; both are
    // expected to read as 0 and not to make the load fail.
    auto list = NoticeList::Load("<notice_list><content id=\"7\" type=\"\" title=\"t\" content=\"" + content +
                                 "\"/><content id=\"seven\"/></notice_list>");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->m_ContentInfo.size(), 2u);
    const ContentInfo& first = *list->m_ContentInfo[0];
    EXPECT_EQ(first.ContentId(), 7);
    EXPECT_EQ(first.TypeId(), 0);
    EXPECT_EQ(list->m_ContentInfo[1]->ContentId(), 0);
    ASSERT_LE(first.m_Content.size(), NoticeList::MaxContentBytes);
    // Keeping a two-byte character whole costs at most one byte, so the length is either the limit
    // or one less.
    EXPECT_GT(first.m_Content.size(), NoticeList::MaxContentBytes - 2);
    EXPECT_EQ(first.m_Content, content.substr(0, first.m_Content.size())) << "a prefix of the text";
    // A9 is the second byte of the character; a split one would leave C3 at the end.
    EXPECT_EQ(first.m_Content.back(), '\xA9') << "ends with a whole character";
}

// The notice panel over a list put in place by the test.
class NoticePanelTest : public testing::DataRootTest {
protected:
    void SetUp() override {
        // The scripts are registered and the panel and its prefab are declared before the manager
        // is initialised, so that it can build the panel by name.
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Kit, &RegisterWidgetScripts);
        engine::ScriptRegistry::Register(engine::ScriptOrigin::Game, &RegisterGameUiScripts);
        panels.Panel(UInotice_panel::PanelName, 2);
        panels.Prefab(UInotice_panel::PanelName, *testing::LoginScreensBuilder::NoticePanel());
        panels.InitManager();
    }
    static void SetList(const std::string& xml) { NoticeManager::GetInstance()->SetNoticeList(NoticeList::Load(xml)); }
    void Show(bool show = true) {
        ZtUIManager::GetInstance()->ShowPanel(UInotice_panel::PanelName, show);
        // Showing the panel and building its rows takes frames, so a few are pumped before a test
        // looks at the result.
        for (int i = 0; i < 3; ++i) panels.Pump();
    }
    UInotice_panel* panel() const {
        return dynamic_cast<UInotice_panel*>(ZtUIManager::GetInstance()->GetPanel(UInotice_panel::PanelName));
    }
    std::vector<NoticeTagItem*> Tabs() const {
        std::vector<NoticeTagItem*> tabs;
        // The cast is unchecked and relies on the panel filling this list with NoticeTagItem rows
        // alone.
        for (UIListItem* row : panel()->tabList()->items()) tabs.push_back(static_cast<NoticeTagItem*>(row));
        return tabs;
    }
    // Returns the titles in row order, so a comparison checks both which tabs are lit and that no
    // other is.
    std::vector<std::string> TitlesOn() const {
        std::vector<std::string> on;
        for (NoticeTagItem* tab : Tabs())
            if (tab->toggle && tab->toggle->value()) on.push_back(tab->titleLabel->text());
        return on;
    }
    std::string Content() const { return panel()->contentLabel()->text(); }

    testing::UiPanelFixture panels;
};

TEST_F(NoticePanelTest, TheFirstPresentNoticeIsShownAndATabChoosesAnother) {
    SetList(Notices({{"5", "first"}, {"6", "second"}, {"7", "third"}}));
    // A list whose first entry is missing starts at the first present one.
    auto list = NoticeList::Load(Notices({{"5", "first"}, {"6", "second"}, {"7", "third"}}));
    // The slot is emptied but not removed, so the list still has three entries and the indices of
    // the others do not move.
    list->m_ContentInfo[0].reset();
    NoticeManager::GetInstance()->SetNoticeList(std::move(list));
    Show();
    ASSERT_NE(panel(), nullptr);
    ASSERT_EQ(Tabs().size(), 2u);
    // Index 1 is the place in the list; the same notice sits in row 0 of the tabs.
    EXPECT_EQ(panel()->selectedIndex(), 1);
    EXPECT_EQ(Content(), "text of second");
    EXPECT_EQ(TitlesOn(), std::vector<std::string>{"second"});

    // Row 1 holds the third notice, list index 2. The click travels as an event back to the panel,
    // which updates index, id and text.
    Tabs()[1]->GetComponent<ZtUIEventListener>()->Click();
    EXPECT_EQ(panel()->selectedIndex(), 2);
    EXPECT_EQ(panel()->selectedId(), 7);
    EXPECT_EQ(Content(), "text of third");

    // Reopened, the panel keeps the notice last read.
    Show(false);
    // The rows are rebuilt on showing, but the remembered index 2 is still valid in the unchanged
    // list, so it is not reset to the first notice.
    Show();
    EXPECT_EQ(Content(), "text of third");
}

TEST_F(NoticePanelTest, EveryTabOfTheSelectedIdLightsUp) {
    // The first notice is selected and gives the id 3. The second shares that id and lights up
    // with it, while the third has id 4 and stays off.
    SetList(Notices({{"3", "a"}, {"3", "b"}, {"4", "c"}}));
    Show();
    EXPECT_EQ(TitlesOn(), (std::vector<std::string>{"a", "b"}));
}

TEST_F(NoticePanelTest, AShorterListThanTheRememberedIndexFallsBackToItsFirstNotice) {
    SetList(Notices({{"1", "a"}, {"2", "b"}, {"3", "c"}}));
    Show();
    // This leaves index 2 remembered, which the one-entry list set below does not have.
    Tabs()[2]->GetComponent<ZtUIEventListener>()->Click();
    ASSERT_EQ(Content(), "text of c");
    Show(false);
    SetList(Notices({{"9", "only"}}));
    Show();
    // Index 2 is past the end of a list of one, so the selection is reset and the first present
    // notice, index 0 with id 9, takes its place.
    EXPECT_EQ(panel()->selectedIndex(), 0);
    EXPECT_EQ(panel()->selectedId(), 9);
    EXPECT_EQ(Content(), "text of only");
    EXPECT_EQ(TitlesOn(), std::vector<std::string>{"only"});
}

TEST_F(NoticePanelTest, ContentKeepsItsMarkupAndLinksAndTheCloseButtonsHideThePanel) {
    const std::string markup = "[F=#ff0000]red[/F] [E=12,a]a link[/E]";
    // The list is written out here because the helper would replace the content with a text made
    // from the title.
    SetList("<notice_list><content id=\"1\" title=\"t\" content=\"" + markup + "\"/></notice_list>");
    Show();
    EXPECT_EQ(Content(), markup);
    for (const char* path : {UInotice_panel::ClosePath, UInotice_panel::BackPath}) {
        SCOPED_TRACE(path);
        // The previous pass closed the panel, so it is opened again for the next button.
        Show();
        ASSERT_TRUE(ZtUIManager::GetInstance()->IsPanelShown(UInotice_panel::PanelName));
        // The click goes through the listener on the button itself, so the test also covers the
        // binding of both paths in Initialization.
        panel()->transform()->Find(path)->gameObject()->GetComponent<ZtUIEventListener>()->Click();
        panels.Pump();
        EXPECT_FALSE(ZtUIManager::GetInstance()->IsPanelShown(UInotice_panel::PanelName));
    }
}

}  // namespace
}  // namespace zt
