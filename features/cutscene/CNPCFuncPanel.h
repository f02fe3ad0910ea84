#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ConfFunctionItem;
class ConfNpcFunction;
class NPCEntity;
class NewUIRichLabel;
class TaskInfo;
class UIGrid;
class UILabel;
class UINPCFuncItem;
class UIWidget;
class ZtUIAvatar;

// What an NPC offers when the player talks to it: its name, model, text and
// voice above a column of buttons, first the tasks taken or handed in here,
// then its functions. Opened with [NPC entity id, function id to run by
// itself after a countdown (0: none)].
class CNPCFuncPanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "CNPCFuncPanel";
    static constexpr const char* TaskAwardPanelName = "UITaskAwardPanel";
    static constexpr const char* TemplatePath = "FuncItem";
    static constexpr const char* AvatarPath = "Avatar";
    static constexpr int NoNpcInfoCode = -50101;
    // The static-text group of the buttons of accepted disciple tasks.
    static constexpr int TaskAwardTextGroup = 3;
    static constexpr float CountdownSeconds = 3.0f;

    void OnStart() override;
    void OnShow() override;
    void OnClose() override;

    void ShowMultiFunc(const ConfNpcFunction& info, const std::vector<std::int32_t>& taskIds);
    void AutoExecuteFunc(std::int32_t funcId);
    void ResetFuncBtn();
    void ShowNpc(const ConfNpcFunction& info, std::int32_t count);
    std::int32_t AddTaskFunc(const std::vector<std::int32_t>& taskIds);
    std::int32_t AddNPCFunc(const ConfNpcFunction& info);
    std::int32_t AddTaskItem(const TaskInfo& task);
    std::int32_t AddFuncItem(const ConfFunctionItem& item);
    UINPCFuncItem* CreateFuncBtn();
    void CacheFuncBtn(UINPCFuncItem* item);
    void SetBgSize(std::int32_t count);
    void ShowName(std::int32_t sheetId);
    void ShowSpeaker(std::int32_t sheetId);
    void ShowContent(const std::string& text);
    static void PlayAudio(std::int32_t soundId);

    void OnNpcFunctionClick(std::int32_t funcId);
    void OnNpcTaskClick(std::int32_t taskId);
    void OnTaskAwardClick();
    void SetAutoFuncStateText(float elapsedSeconds);
    void OnAutoFuncState();
    // The countdown text of an automatic function's button.
    static std::string CountdownText(const std::string& name, int seconds);

    engine::Ref<UILabel> nameLabel;
    engine::Ref<NewUIRichLabel> contentLabel;
    engine::Ref<ZtUIAvatar> avatar;
    engine::Ref<UIWidget> background;
    engine::Ref<UIGrid> funcGrid;
    engine::Ref<UINPCFuncItem> funcItemTemplate;
    std::vector<engine::Ref<UINPCFuncItem>> funcItemPool;
    std::map<std::int32_t, engine::Ref<UINPCFuncItem>> funcButtons;
    std::int32_t curNpcId = 0;
    std::int32_t autoFuncId = 0;

    // The NPC shown, while it is in view.
    NPCEntity* curNpc() const;

private:
    void Close();
};

}  // namespace zt
