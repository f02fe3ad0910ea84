#pragma once

#include "core/ClientEventManager.h"
#include "platform/engine/StaticState.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class PetSkillLeftUI;
class PetSkillRightDescUI;
class PetSkillRightAtlasUI;
class PetSkillRightLearnUI;
class PetSkillRightUpdateUI;

// The pet skill window: the pet's ten skill slots on the left and one of
// four pages on the right, chosen by the slot clicks and the pet answers.
class UIPetSkillPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UIPetSkillPanel";
    static constexpr const char* LeftPath = "Left";
    static constexpr const char* DescPath = "Desc";
    static constexpr const char* AtlasPath = "Atlas";
    static constexpr const char* LearnPath = "Learn";
    static constexpr const char* UpdatePath = "Update";
    static constexpr const char* HelpBtnPath = "HelpBtn";
    static constexpr int HelpRuleId = 12;

    enum Page { PageDesc = 0, PageAtlas = 1, PageLearn = 2, PageUpdate = 3 };

    static constexpr int EventOpenFamily = 5006;
    static constexpr int EventEmptySlotClicked = 5007;
    static constexpr int EventLearnedSlotClicked = 5008;
    static constexpr int EventSlotChosen = 5011;
    static constexpr int EventLeftRefresh = 5023;
    static constexpr int EventPlayLearnEffect = 5025;

    // The page the right side shows at the next refresh. One value for the
    // whole process, there before the window was ever opened, so the pet
    // manager and the pet messages can set it and a reopened window shows
    // the page last chosen.
    static int& rightUIType() {
        static int value = [] {
            engine::StaticState::AddResetHook([] { rightUIType() = 0; });
            return 0;
        }();
        return value;
    }

    void OnStart() override;
    void OnShow() override { RefreshUI(); }
    void OnRegisterEvent() override;
    bool IsInit() override;

    void RefreshUI();
    void ShowRightUI(int type, int slotId);
    void OnHelpClick();

    PetSkillLeftUI* get_leftUI() const { return leftUI; }
    PetSkillRightDescUI* get_descUI() const { return descUI; }
    PetSkillRightAtlasUI* get_atlasUI() const { return atlasUI; }
    PetSkillRightLearnUI* get_learnUI() const { return learnUI; }
    PetSkillRightUpdateUI* get_updateUI() const { return updateUI; }

private:
    static int SlotOf(const ClientEvent& ev);

    PetSkillLeftUI* leftUI = nullptr;
    PetSkillRightDescUI* descUI = nullptr;
    PetSkillRightAtlasUI* atlasUI = nullptr;
    PetSkillRightLearnUI* learnUI = nullptr;
    PetSkillRightUpdateUI* updateUI = nullptr;
};

}  // namespace zt
