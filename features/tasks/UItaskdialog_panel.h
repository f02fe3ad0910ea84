#pragma once

#include "features/tasks/TaskInfo.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class UILabel;
class ZtUIAvatar;

// The accept talk of a task: the accept NPC's model and name, the task's
// description and an accept button. Accepting leaves the panel open; the
// task messages close it once the server confirms.
class UItaskdialog_panel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "UItaskdialog_panel";
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* AcceptPath = "BtnAccept";
    static constexpr const char* ExitPath = "BtnExit";

    void OnStart() override;
    void OnShow() override;
    void OnClose() override { task_ = nullptr; }

    void OnClickAccept();
    void OnClickExit();

    const TaskInfoPtr& task() const { return task_; }
    ZtUIAvatar* avatar() const { return avatar_; }
    UILabel* nameLabel() const { return name_; }
    UILabel* contentLabel() const { return content_; }

private:
    TaskInfoPtr task_;
    ZtUIAvatar* avatar_ = nullptr;
    UILabel* name_ = nullptr;
    UILabel* content_ = nullptr;
};

}  // namespace zt
