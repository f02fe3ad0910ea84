/*
 * Shared base for the guild window tests: it registers the guild window's prefab, the windows
 * opened from it and their texts, then joins the player's guild. Its helpers drive the panel
 * manager and wait until a window is visible and initialised, or gone, so a test can read the
 * result straight after the call. Titles are changed by rewriting the server script and asking for
 * the data again, not by editing the client's state.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/chat/NewChatManager.h"
#include "features/guild/panels/GuildPanelCommon.h"
#include "features/guild/tests/GuildTestSupport.h"
#include "platform/engine/GameObject.h"
#include "richtext/strings/StaticStringMgr.h"
#include "testing/GuildPanelBuilder.h"
#include "ui/ZtUIEventListener.h"
#include "ui/dialogs/DialogBoxManager.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt::guildpaneltest {

using guildtest::OwnGuild;
using guildtest::OwnRole;

// The guild test with the guild windows' prefabs and texts, the windows
// they open registered by name, and the player's guild joined (unless the
// player starts without one).
class GuildPanelTest : public guildtest::GuildTest {
public:
    // Above the guild window's layer, so a window opened from it leaves it open.
    static constexpr int SubWindowLayer = 3;

    // The order matters: panels and texts are registered before Join, so whatever joining triggers
    // finds them in place.
    void SetUp() override {
        guildtest::GuildTest::SetUp();
        for (const char* name : {GuildController::RenamePanelName, GuildController::DeclarePanelName, "RankUIPanel",
                                 GuildController::JuBaoTreePanelName, GuildController::EditMemberPanelName,
                                 GuildController::SettingPanelName, GuildController::LicencePanelName,
                                 GuildController::BossPanelName, GuildController::GuardianPanelName,
                                 GuildController::CreatePanelName, "UIkickguild_main_panel",
                                 "UIguildbattle_main_panel", "UIactivitydetail_panel"})
            panels.Panel(name, SubWindowLayer);
        // Only the guild window gets its full prefab; the windows above are registered by name and
        // layer, enough to test whether they were opened.
        panels.Prefab(GuildController::GuildPanelName, *testing::GuildPanelPrefab());
        auto* texts = Singleton<StaticStringMgr>::GetInstance();
        for (auto [kind, key, text] : std::initializer_list<std::tuple<int, const char*, const char*>>{
                 {0, "GuildMemberCount", "{0}/{1}"},
                 {0, "GuildNoAnnouncement", "no announcement"},
                 {0, "GuildLeaveMessage", "wait {0} hours"},
                 {0, "GuildLeaveTitle", "leave"},
                 {0, "GuildRecruitMessage", "join {0}"},
                 {0, "GuildBuildingLevel", "Lv {0}"},
                 {0, "GuildIdPrefix", "ID "},
                 {18, "GuildMemberOnline", "online"},
             })
            texts->AddStaticString(kind, key, text);
        // With an own guild number of 0 the join is skipped and the player starts without a guild.
        if (ownGuildId) Join();
    }

    // The player holds `title` from the next guild information answer on.
    void BecomeTitle(int title) {
        script.SetGuild(OwnGuild, "Lanterns", testing::FiveGuildMembers(OwnRole, title));
        GuildMsgHandler::SendGuildInfoRequest();
        // The guild may still be missing while the answer is on its way, so it is tested before
        // its title is read.
        Until([&] { return guilds()->GetGuild() && guilds()->GetGuild()->get_selfTitle() == title; });
        GuildMsgHandler::SendGuildMemberRequest();
        // The member list comes in an answer of its own, so the title in the player's entry is
        // awaited separately. Otherwise a page could still draw the old one.
        Until([&] {
            const GuildMemberPtr own = guilds()->GetGuild()->GetMemberByRoleId(OwnRole);
            return own && own->title() == title;
        });
    }

    template <class T>
    T* Visible(const char* name) {
        auto* ui = SingleBase<ZtUIManager>::GetInstance();
        // Gives null when the window is hidden, and also when the panel is not of the requested
        // type.
        return ui->IsPanelVisible(name) ? dynamic_cast<T*>(ui->GetPanel(name)) : nullptr;
    }
    template <class T>
    T* Open(const char* name, const runtime::BoxArray& args = {}) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, true, {}, args);
        // Visibility alone is not enough, since a panel can be shown before its initialisation has
        // finished.
        Until([&] { return Visible<T>(name) && Visible<T>(name)->IsInit(); });
        return Visible<T>(name);
    }
    void Close(const char* name) {
        SingleBase<ZtUIManager>::GetInstance()->ShowPanel(name, false);
        Until([&] { return !SingleBase<ZtUIManager>::GetInstance()->IsPanelVisible(name); });
    }
    static void Click(engine::GameObject* root, const char* path = "") {
        engine::GameObject* button = *path ? ObjectCommon::GetChild(root, path) : root;
        // In a helper this ends only Click itself; the test is marked as failed but carries on
        // after the call.
        ASSERT_NE(button, nullptr) << path;
        ZtUIEventListener::Get(button)->onClick(button);
    }
    static std::string FromPanel(const char* name) {
        const auto* info = SingleBase<ZtUIManager>::GetInstance()->GetPanelInfo(name);
        // A panel unknown to the manager gives an empty name, so a comparison fails without a
        // crash.
        return info ? info->fromPanel : "";
    }
    static DialogBoxManager* dialogs() { return Singleton<DialogBoxManager>::GetInstance(); }
};

}  // namespace zt::guildpaneltest
