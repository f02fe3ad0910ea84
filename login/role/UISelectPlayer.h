#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "protocol/records/role_list.pb.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UITab;
struct Gesture;

// The role selection of game state 4: the account's first three roles in
// three slots, the selected one's preview, the countdown of roles waiting to
// be deleted, and entering, creating, deleting and undeleting. The role list
// is the login manager's; it calls Init again after a delete answer.
class UISelectPlayer : public UIPanelBase {
public:
    static constexpr int SlotCount = 3;
    static constexpr float SelectedRowShift = 50.0f;
    static constexpr int PendingDeletionCode = -13802;
    static constexpr const char* TabPathPattern = "Roles/Role{0}";
    static constexpr const char* NameLabelPath = "Name";
    static constexpr const char* DeleteTimeLabelPath = "DeleteTime";
    static constexpr const char* FirstIconPath = "Icon";
    static constexpr const char* SecondIconPath = "Badge";
    // Buttons bound by path when the panel starts.
    static constexpr const char* EnterPath = "Enter";
    static constexpr const char* CreatePath = "Create";
    static constexpr const char* BackPath = "Back";
    static constexpr const char* DeletePath = "Delete";
    static constexpr const char* CancelDeletePath = "CancelDelete";
    static constexpr const char* CompanionPanelName = "UISelectRoleTopPanel";
    static constexpr const char* SceneAnchorName = "SelectRoleScene";
    static constexpr const char* NameLevelKey = "SelectRoleNameLevel";
    static constexpr const char* DeleteSuffixKey = "SelectRoleDeleteSuffix";
    static constexpr const char* DeleteTitleKey = "SelectRoleDeleteTitle";
    static constexpr const char* DeleteTextKey = "SelectRoleDeleteText";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;
    void OnRegisterEvent() override {}
    void OnRemove() override {}
    void Update() override;

    void Init();
    void InitLanguage();
    void UpdateHerosSelect();
    void selectRole(int slot);
    void setZhiyeShow();
    void UpdateDelTime();
    void OnRoleSelectClick(int slot) { selectRole(slot); }
    void OnEnterClick1() { selectRole(0); }
    void OnEnterClick2() { selectRole(1); }
    void OnEnterClick3() { selectRole(2); }
    void OnEnterClick() { EnterClick(); }
    void EnterClick();
    void onBack();
    void createRole();
    void deleteRole();
    void OnDeleteOK();
    void cancelDelete();
    void OnDragCharacter(const Gesture& gesture);
    // Occupations 1 to 4 have an icon in each of the two sets; others none.
    static std::string getZhiyeSprite(int occupation, bool firstSet);

    // The panel that started last; the login manager's delete answers use it.
    static UISelectPlayer* current();

    // Set on the prefab.
    std::vector<engine::Ref<engine::GameObject>> roleRows;
    std::vector<engine::Ref<engine::GameObject>> emptySlots;
    std::vector<engine::Ref<engine::GameObject>> occupationShows;
    engine::Ref<engine::GameObject> cancelDeleteObj;

    int selectedIndex() const { return selectIndex_; }
    const pb::AccountRole4Login* selectedRole() const { return selectedRole_ ? &*selectedRole_ : nullptr; }

private:
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    UITab* Tab(int slot) const;
    UILabel* DeleteLabel(int slot) const;

    engine::Ref<engine::GameObject> sceneAnchor_;
    int selectIndex_ = 0;
    // A copy: the login list may lose the role while it stays selected.
    std::optional<pb::AccountRole4Login> selectedRole_;
    float rowBaseX_ = 0.0f;
    std::array<engine::Ref<UITab>, SlotCount> tabs_;
    std::array<engine::Ref<UILabel>, SlotCount> deleteLabels_;
    std::int32_t tickAtInit_ = 0;
    int roleCount_ = 0;
};

}  // namespace zt
