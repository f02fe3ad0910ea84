#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "features/cutscene/DialogMgr.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfStoryBranch;
class ConfStoryItem;
class NewUIRichLabel;
class UIBranchItem;
class UIGrid;
class UILabel;
class ZtUIAvatar;

// The plot dialogue: the lines of the current dialogue of DialogMgr, one per
// tap, each with its speaker's name and model, text, voice, screen effect
// and branch buttons; the end hands the chosen task id (or 0) to the caller.
class CDialogPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = DialogMgr::PanelName;
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* GridPath = "Branches";
    static constexpr const char* TemplatePath = "BranchItem";
    static constexpr const char* NextPath = "Next";
    static constexpr const char* SkipPath = "Skip";
    // The speaker text of the player's own lines.
    static constexpr const char* PlayerSpeaker = "player";
    static constexpr int SpeakerFailedCode = -50100;

    // The panel while it is shown; null otherwise.
    static CDialogPanel* Shown();
    // True from the start of a dialogue until the panel hides; the AI reads it.
    inline static bool dialogOpen = false;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    void OnNextBtnClick();
    void OnSkipBtnClick();
    void OnBranchClick(std::int32_t targetIndex, std::int32_t taskId);
    void ShowDialogPanel();
    void ShowDialog(const ConfStoryItem* line);
    void SetSkipBtn(bool banSkip);
    void SetShake(std::int32_t shakeId);
    void ShowSpeaker(const std::string& speaker);
    void SetSpeakerNameAndContent(const ConfStoryItem& line);
    bool ShowBranch(const std::vector<ConfStoryBranch>* branches);
    void ResetFuncBtn();
    void AddBranchItem(const ConfStoryBranch& branch);
    UIBranchItem* CreateFuncBtn();
    void CacheFuncBtn(UIBranchItem* item);
    const ConfStoryItem* GetTargetStoryItem(std::int32_t index) const;
    void CloseDialogPanel();

    engine::Ref<NewUIRichLabel> contentLabel;
    engine::Ref<ZtUIAvatar> avatar;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<UIGrid> branchGrid;
    engine::Ref<UIBranchItem> branchTemplate;
    engine::Ref<engine::GameObject> skipButton;
    std::vector<engine::Ref<UIBranchItem>> freeButtons;
    std::vector<engine::Ref<UIBranchItem>> usedButtons;
    DialogMgr::DialogFinished finished;
    const std::vector<ConfStoryItem>* lines = nullptr;
    std::int32_t result = 0;
    std::int32_t nextIndex = 0;

private:
    // End of the shown dialogue; `hide` closes the panel too.
    void Finish(bool hide);
    bool closing_ = false;
};

}  // namespace zt
