#pragma once

#include <cstdint>
#include <vector>

#include "features/items/PackItem.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class ConfStoryItem;
class UIItemNormalScr;
class UILabel;
class UIListView;
class UIToggle;
class ZtUIAvatar;

// The hand-in at a task's commit NPC: the commit dialogue, stepped with the
// next button and starting over after its last line, and the bag items
// that meet the task's requirement, one of which is handed in.
class UImission_submit_item_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UImission_submit_item_panel";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* ListPath = "List";
    static constexpr const char* NextPath = "BtnNext";
    static constexpr const char* ExitPath = "BtnExit";
    static constexpr const char* SubmitPath = "BtnSubmit";
    static constexpr const char* AcquirePath = "BtnAcquire";
    static constexpr int EventItemSelected = 1012;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;

    void OnClickNext();
    void OnClickSubmit();
    void OnClickAcquire();
    void OnClickExit();

    std::int32_t taskId() const { return taskId_; }
    const PackItemPtr& selected() const { return selected_; }
    std::int32_t count() const { return count_; }
    int lineIndex() const { return lineIndex_; }
    UILabel* nameLabel() const { return name_; }
    UILabel* contentLabel() const { return content_; }
    UIListView* list() const { return list_; }
    ZtUIAvatar* avatar() const { return avatar_; }
    // The special effects and sounds the lines asked for, in order.
    std::vector<std::int32_t> playedShakes;
    std::vector<std::int32_t> playedAudio;

private:
    void OnItemSelected(const ClientEvent& event);
    void ShowCurrentLine();

    std::int32_t taskId_ = 0;
    PackItemPtr selected_;
    std::int32_t count_ = 0;
    const std::vector<ConfStoryItem>* lines_ = nullptr;
    int lineIndex_ = 0;
    UILabel* name_ = nullptr;
    UILabel* content_ = nullptr;
    ZtUIAvatar* avatar_ = nullptr;
    UIListView* list_ = nullptr;
};

// One bag item that can be handed in: a tap selects it, a second tap shows
// its tips.
class UISubmitItem : public UIListItem {
public:
    static constexpr const char* SlotPath = "Slot";

    void Awake() override;
    void OnInitItem() override;
    void SetSelect(bool selected) override;
    void OnClick();

    const PackItemPtr& item() const { return item_; }
    bool selected() const { return selected_; }

private:
    PackItemPtr item_;
    bool selected_ = false;
    UIItemNormalScr* slot_ = nullptr;
    UIToggle* toggle_ = nullptr;
};

}  // namespace zt
