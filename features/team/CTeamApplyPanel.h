#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "ui/controls/UIListItem.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class UIListView;
class UIPlayerHead;
class UIPlayerHeadInfo;

// One application to the captain's team: the applicant's head and name, a
// selection mark, and the accept and reject buttons.
class CTeamApplyItem : public UIListItem {
public:
    static constexpr const char* SelectedPath = "Selected";
    static constexpr const char* HeadPath = "Head";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* OkBtnPath = "OkBtn";
    static constexpr const char* CancelBtnPath = "CancelBtn";

    CTeamApplyItem();
    ~CTeamApplyItem() override;

    void Awake() override;
    void OnInitItem() override;
    void OnClickOkBtn();
    void OnClickCancelBtn();

    int roleId = 0;
    engine::Ref<engine::GameObject> selectedMark;
    engine::Ref<UIPlayerHead> head;
    engine::Ref<UILabel> nameLabel;

private:
    std::unique_ptr<UIPlayerHeadInfo> headInfo;
};

// The applications to the captain's team, one row each in the manager's
// order, redrawn while open whenever the server answered a reply or the
// clearing of the list.
class CTeamApplyPanel : public UIPanelBase {
public:
    static constexpr const char* ListPath = "List";
    static constexpr const char* CloseBtnPath = "CloseBtn";
    static constexpr const char* ClearBtnPath = "ClearBtn";

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnShow() override;
    void OnClose() override;
    void HandleEvet(const ClientEvent& ev);
    void OnClickCloseBtn();
    void OnClickClearApplyBtn();

    engine::Ref<UIListView> listView;
};

}  // namespace zt
