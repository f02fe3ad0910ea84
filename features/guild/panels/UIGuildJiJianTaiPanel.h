#pragma once

#include "features/guild/GuildController.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace engine {
class GameObject;
}

namespace zt {

class UIGrid;
class UILabel;
class UISprite;
class UITable;

// The JiJianTai window: the slots of the building's base stage in a
// two-column grid, the further stages below it, and the player's own guild
// contribution with a button that shows a fixed item's tips. The stages
// group sits as many row heights below its starting place as the base grid
// has rows.
class UIGuildJiJianTaiPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = GuildController::JiJianTaiPanelName;
    static constexpr const char* CloseButtonPath = "CloseBtn";
    static constexpr const char* DonateButtonPath = "Donate";
    static constexpr const char* DonateSpritePath = "Donate/Bg";
    static constexpr const char* ContributionPath = "Contribution";
    static constexpr const char* CurrencyPath = "Currency";
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* BaseGridPath = "Base/Grid";
    static constexpr const char* BaseRowPath = "Base/Row";
    static constexpr const char* StagesGroupPath = "Stages";
    static constexpr const char* StagesTablePath = "Stages/Table";
    static constexpr const char* StageRowPath = "Stages/Row";
    static constexpr const char* RowHeightPath = "Base/RowHeight";
    static constexpr engine::Vector3 StagesStart{-581.0f, 244.0f, 0.0f};
    // The item whose tips the contribution button shows.
    static constexpr const char* ContributionItemId = "213";

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void OnClose() override;

    void Initialization();
    void Show();
    void SetBasicProList();
    void SetAdditionPostion();
    void SetAdditionPro();
    void SetMyContribution();
    void OnClickMyDonate();
    void OnCloseButtonClicked();

    int baseRowCount() const { return baseRowCount_; }
    engine::Transform* stagesGroup() const;

private:
    void Refresh(const ClientEvent&) { Show(); }
    void OnCurrency(const ClientEvent&) { SetMyContribution(); }
    engine::IEnumerator DelayRepersiton();

    int baseRowCount_ = 0;
    UIGrid* baseGrid_ = nullptr;
    UITable* stagesTable_ = nullptr;
    engine::Ref<engine::GameObject> baseRow_, stageRow_, stagesGroup_;
    UILabel* contribution_ = nullptr;
    UISprite* donateSprite_ = nullptr;
    UISprite* rowHeight_ = nullptr;
};

}  // namespace zt
