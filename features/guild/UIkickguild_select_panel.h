/*
 * Declares a guild picker and its row, which are tied together by shared guild briefs. The panel
 * fills one list view from either the challenge manager's guild list or the controller's search
 * results, and each row holds on to its brief until go is clicked. The manager's header is
 * included in full because ShowGuildList names its nested List type.
 */
#pragma once

#include <memory>

#include "features/guild/GuildChallengeManager.h"
#include "platform/engine/Object.h"
#include "protocol/records/guild.pb.h"
#include "ui/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class UIInput;
class UILabel;
class UIListView;
class UISprite;

// One guild that may be challenged: emblem, name, level, strength and its
// helper's strength; go asks for the guild's taken times, whose answer opens
// the war book.
class UIKickGuildItem : public UIListItem {
public:
    static constexpr const char* FirstSpritePath = "First";
    static constexpr const char* EmblemPath = "Emblem";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* PowerPath = "Power";
    static constexpr const char* HelperPowerPath = "HelperPower";
    static constexpr const char* GoBtnPath = "BtnGo";
    static constexpr int LevelTextType = 19;
    static constexpr const char* LevelKey = "guild_level";
    // The level comes first and the word follows without a space, so level 5 gives "5" directly
    // followed by the word.
    static constexpr const char* LevelFormat = "{0}{1}";

    void Awake() override;
    void OnInitItem() override;
    void ShowGuildInfo(const pb::PBGuildBrief& brief);
    void OnGoBtnClick();

private:
    // Shared, not copied: it may point into the manager's list and then keeps that whole list
    // alive. It stays null until OnInitItem finds a brief.
    std::shared_ptr<const pb::PBGuildBrief> brief_;
    engine::Ref<UISprite> first_, emblem_;
    engine::Ref<UILabel> name_, level_, power_, helperPower_;
};

// The guilds the own guild may challenge, or those a search found.
class UIkickguild_select_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIkickguild_select_panel";
    static constexpr const char* InputPath = "Search/Input";
    static constexpr const char* SearchBtnPath = "Search/BtnSearch";
    static constexpr const char* ClearBtnPath = "Search/BtnClear";
    static constexpr const char* ExitBtnPath = "BtnExit";
    static constexpr const char* RefreshBtnPath = "BtnRefresh";
    static constexpr const char* ListPath = "List";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;

    // A null list is allowed and empties the view.
    void ShowGuildList(const GuildChallengeManager::List<pb::PBGuildBrief>& list);
    void ShowSearchList();
    void OnSearchBtnClick();
    void OnClearBtnClick();
    void OnRefreshBtnClick();
    void OnExitBtnClick();

private:
    void OnFreshGuildEvent(const ClientEvent&);
    // The event only signals that results are stored; ShowSearchList fetches them from the
    // controller.
    void OnFreshSearhEvent(const ClientEvent&) { ShowSearchList(); }

    engine::Ref<UIInput> input_;
    engine::Ref<UIListView> list_;
};

}  // namespace zt
