/*
 * Declares the marriage window and the row type of its activity list. The window holds pointers to
 * children found once at start and rewrites them on each redraw, with the single and couple groups
 * taking turns. The rows are bound by the list, each with one configured activity, and act on
 * their own copy of it. The two types meet only through the list: the window adds boxed entries or
 * asks for a refresh, and never calls a row directly.
 */
#pragma once

#include <optional>

#include "config/PBMarryConfig.h"
#include "platform/engine/Object.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class ClientEvent;
class UILabel;
class UIListView;
class UISprite;
class ZtUIAvatar;

// The marriage window: a single player's own model with the way to the
// matchmaker, or the couple (husband left, wife right) with the stage icons,
// the wedding date, the time together and the intimacy; below, the
// configured activities.
class UImarry_panel : public UIPanelBase {
public:
    // The key CloseSelf passes to ShowPanel. It differs from the class name, so the two cannot be
    // swapped.
    static constexpr const char* PanelName = "UIMarryPanel";
    // These paths start at the panel's root and a slash goes one level down; they must match the
    // layout, or the lookup finds nothing and that part is skipped.
    static constexpr const char* ClosePath = "BtnClose";
    static constexpr const char* RulePath = "BtnRule";
    static constexpr const char* SinglePath = "Single";
    static constexpr const char* SingleAvatarPath = "Single/Avatar";
    static constexpr const char* SingleNamePath = "Single/Name";
    static constexpr const char* MatchmakerPath = "Matchmaker";
    // Lies inside the matchmaker group, so it disappears together with it for a married player.
    static constexpr const char* MatchmakerButtonPath = "Matchmaker/Btn";
    static constexpr const char* CouplePath = "Couple";
    static constexpr const char* LeftAvatarPath = "Couple/LeftAvatar";
    static constexpr const char* RightAvatarPath = "Couple/RightAvatar";
    static constexpr const char* LeftNamePath = "Couple/LeftName";
    static constexpr const char* RightNamePath = "Couple/RightName";
    static constexpr const char* LeftTypePath = "Couple/LeftType";
    static constexpr const char* RightTypePath = "Couple/RightType";
    static constexpr const char* WeddingPath = "Wedding";
    static constexpr const char* DatePath = "Wedding/Date";
    static constexpr const char* TogetherPath = "Wedding/Together";
    static constexpr const char* IntimacyPath = "Wedding/Intimacy";
    static constexpr const char* ListPath = "List";
    static constexpr const char* RowPath = "List/Row";
    // Static texts of group 23.
    static constexpr const char* DateKey = "MarryWeddingDate";
    // Receives days, then hours; the date text above receives year, month and day.
    static constexpr const char* TogetherKey = "MarryTogether";

    void OnStart() override;
    void OnShow() override { FlushUI(); }
    void OnClose() override;
    void OnRegisterEvent() override;

    void FlushUI();
    // Redraws everything, since new data may switch between the single and the couple layout.
    void MarryDataChanged(const ClientEvent&) { FlushUI(); }
    // Only the activity rows are redrawn; avatars and wedding texts wait for the next full redraw.
    void FreeGiftRedPointChanged(const ClientEvent&) { ShowListView(); }
    void OnFriendShipChanged(const ClientEvent&) { ShowListView(); }
    void ShowAvatar();
    void ShowDes();
    void UpdateMarryTogetherTime();
    void ShowListView();
    void OnClickSingletonDesBtn();
    void OnClickIntro();
    void CloseSelf();

    ZtUIAvatar* singleAvatar() const { return single_; }
    ZtUIAvatar* leftAvatar() const { return leftAvatar_; }
    ZtUIAvatar* rightAvatar() const { return rightAvatar_; }
    UILabel* singleName() const { return singleName_; }
    UILabel* leftName() const { return leftName_; }
    UILabel* rightName() const { return rightName_; }
    UISprite* leftType() const { return leftType_; }
    UISprite* rightType() const { return rightType_; }
    UILabel* dateLabel() const { return date_; }
    UILabel* togetherLabel() const { return together_; }
    UILabel* intimacyLabel() const { return intimacy_; }
    engine::GameObject* singleGroup() const { return singleGroup_.get(); }
    engine::GameObject* coupleGroup() const { return coupleGroup_.get(); }
    engine::GameObject* matchmakerGroup() const { return matchmaker_.get(); }
    engine::GameObject* weddingGroup() const { return wedding_.get(); }
    UIListView* list() const { return list_; }

private:
    // Found in OnStart and not owned; each stays null when its child is missing, so check before
    // use.
    ZtUIAvatar* single_ = nullptr;
    ZtUIAvatar* leftAvatar_ = nullptr;
    ZtUIAvatar* rightAvatar_ = nullptr;
    UILabel* singleName_ = nullptr;
    UILabel* leftName_ = nullptr;
    UILabel* rightName_ = nullptr;
    UISprite* leftType_ = nullptr;
    UISprite* rightType_ = nullptr;
    UILabel* date_ = nullptr;
    UILabel* together_ = nullptr;
    UILabel* intimacy_ = nullptr;
    // Held as Ref and fetched with get() at each use; the result may be null.
    engine::Ref<engine::GameObject> singleGroup_, coupleGroup_, matchmaker_, wedding_;
    UIListView* list_ = nullptr;
};

// One configured activity of the marriage window: its text, dot and button
// are operations of MarryManager named by the configuration.
class UIMarryActivityItem : public UIListItem {
public:
    // Relative to the row, not to the window.
    static constexpr const char* IconPath = "Icon";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* DesPath = "Des";
    static constexpr const char* ButtonPath = "Btn";
    static constexpr const char* ButtonLabelPath = "Btn/Label";
    static constexpr const char* RedPath = "Btn/Red";

    void Awake() override;
    void OnInitItem() override;
    void FlushRedPoint();
    void OnClickBtn();

    UILabel* nameLabel() const { return name_; }
    UILabel* desLabel() const { return des_; }
    UILabel* buttonLabel() const { return buttonLabel_; }
    engine::GameObject* redDot() const { return red_.get(); }

private:
    // Empty until OnInitItem has bound an entry; the dot and the button do nothing while it is.
    std::optional<ConfRuntime::PBMarryActivity> activity_;
    UISprite* icon_ = nullptr;
    UILabel* name_ = nullptr;
    UILabel* des_ = nullptr;
    UILabel* buttonLabel_ = nullptr;
    engine::Ref<engine::GameObject> red_;
};

}  // namespace zt
