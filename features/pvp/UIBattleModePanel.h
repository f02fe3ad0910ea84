/*
 * Declares a row that switches between a normal and a selected look, and the panel that keeps one
 * such row for each fight-mode button. Rows know nothing of modes: the panel turns a mode number
 * into a text key and tells the row which look to take.
 */
#pragma once

#include <array>
#include <string>

#include "core/ClientEventManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "protocol/enums/entity.pb.h"
#include "ui/UIPanelBase.h"

namespace zt {

class UILabel;
class UISprite;

using EFightMode = pb::EFightMode;

// The look of one fight-mode row: the mode's name, normal or selected.
class UIBattleModeItem : public engine::MonoBehaviour {
public:
    static constexpr const char* NormalLabelPath = "Normal";
    static constexpr const char* SelectedLabelPath = "Selected";
    // {0}: 1 to 4.
    static constexpr const char* SelectedSpritePathFormat = "SelectedSprite{0}";

    void Awake() override;
    // Both calls take a text key, not the text; the name is looked up in
    // UIBattleModePanel::TextGroup.
    void SetSelect(const std::string& nameKey);
    void Reset(const std::string& nameKey);

    engine::Ref<UILabel> normalLabel, selectedLabel;
    std::array<engine::Ref<UISprite>, 4> selectedSprites;

private:
    void Find();
    // True after the first Find, whether or not the children were there.
    bool found = false;
};

// Picks the player's fight mode; the server applies it and broadcasts the
// new mode, which redraws the rows.
class UIBattleModePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIBattleModePanel";
    static constexpr const char* PeaceBtnPath = "BtnPeace";
    static constexpr const char* CampBtnPath = "BtnCamp";
    static constexpr const char* GroupBtnPath = "BtnGroup";
    static constexpr const char* SlaughterBtnPath = "BtnSlaughter";
    static constexpr const char* CloseBtnPath = "BtnClose";
    static constexpr const char* DescLabelPath = "Desc";
    static constexpr int ModeChangeEvent = 7002;
    // Group 0: the name and the description of mode n (1 to 4).
    static constexpr int TextGroup = 0;
    // The keys are built from the enum's number: mode 3 gives "FightModeName3" and
    // "FightModeDesc3". Renumbering the enum would pick other texts.
    static std::string NameKey(int mode) { return "FightModeName" + std::to_string(mode); }
    static std::string DescKey(int mode) { return "FightModeDesc" + std::to_string(mode); }

    void OnStart() override;
    void OnShow() override;
    void OnRegisterEvent() override;
    void Flush();
    void OnBtnPeaceClick();
    void OnBtnCampClick();
    void OnBtnGroupClick();
    void OnBtnSlaughterClick();
    void OnBtnCloseClick();
    void OnBattleModeChange(const ClientEvent& event);

    engine::Ref<engine::GameObject> peaceBtn, campBtn, groupBtn, slaughterBtn, closeBtn;
    // Filled in OnStart; an item whose button wasn't found stays empty, so go through ItemOf and
    // check for null.
    engine::Ref<UIBattleModeItem> peaceItem, campModeItem, groupItem, slaughterItem;
    engine::Ref<UILabel> modeDescLabel;

private:
    void Choose(EFightMode mode);
    UIBattleModeItem* ItemOf(int mode) const;
};

}  // namespace zt
