#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/SingleManager.h"
#include "platform/runtime/Box.h"

namespace zt {

class ClientEvent;
class ConfChannelConfig;
class ConfMsgCodeEx;
class ConfMultiChannel;

// Turns return codes (the server's and the client's own) into what the
// player sees and hears, as the return-code table and the channel groups
// configure per code. Also the shared judgement of a response's code.
// Main thread only.
class MsgCodeManager : public SingleBase<MsgCodeManager> {
public:
    struct MsgInfo {
        int code = 0;
        runtime::BoxArray args;
    };

    static constexpr const char* ChannelConfigName = "ConfChannelConfig";
    static constexpr const char* MsgCodeSheetName = "ConfMsgCodeEx";
    static constexpr const char* BroadcastPanelName = "UIBroadcastPanel";

    // Client events raised by the presentations.
    static constexpr int EffectEvent = 101;
    static constexpr int AreaTipEvent = 103;
    static constexpr int DialogTipEvent = 104;
    static constexpr int HintTipEvent = 105;
    static constexpr int NoticeEvent = 107;
    static constexpr int DialogBoxTipEvent = 126;
    static constexpr int TelevisionEvent = 1214;
    static constexpr int ShowItemTipsEvent = 10100;

    // Reads the channel groups, installs the shared return-code handler and
    // listens for item-tip events. A second call reads the groups again.
    void Init() override;
    // Shows the next queued code when the queue is on (it never is so far).
    void DoUpdate(float deltaTime) override;

    // True for 0 (success); any other code is presented and answered with false.
    bool ParseReturnCode(int code, const runtime::BoxArray& args);
    // Presents a code; false when the table has no row for it.
    bool ParseMsg(int code, const runtime::BoxArray& args);
    template <class... Args>
        requires(!(sizeof...(Args) == 1 && (std::is_same_v<std::decay_t<Args>, runtime::BoxArray> && ...)))
    bool ParseMsg(int code, Args&&... args) {
        return ParseMsg(code, runtime::MakeBoxArray(std::forward<Args>(args)...));
    }
    // A ready text as a broadcast or a notice.
    void ParseMsg(const std::string& text, bool broadcast);
    // The formatted and expanded content of a code's row (text arguments
    // lose their reference markers first), or a text naming the code.
    std::string GetMsgContent(int code, const runtime::BoxArray& args);
    const ConfMsgCodeEx* GetMsgCode(int code);

    const ConfChannelConfig* channelConfig() const { return channelConfig_; }
    const std::vector<MsgInfo>& pendingCodes() const { return pendingCodes_; }

private:
    void ParseMsgAtOnce(const ConfMsgCodeEx& row, const runtime::BoxArray& args);
    const ConfMultiChannel* FindChannelGroup(const std::string& key) const;
    std::string ParseMsgContent(int id, const std::string& content, const runtime::BoxArray& args);

    void PlayBroadcast(const std::string& text);
    void PlayTelevation(const std::string& text);
    void PlayChat(int chatType, const std::string& text, bool showHud);
    void PlayNotice(const std::string& text);
    void PlayAreaTip(const std::string& text, float showTime);
    void PlayHintTip(const std::string& text, float showTime);
    void PlayDialogTip(int npcId, const std::string& npcIcon, const std::string& text, float showTime);
    void PlayDialogBoxTip(const std::string& text, float showTime);
    void ActionEffect(const std::string& effect, bool effectQueue, bool enableSetting);
    void ActionAudio(int audio);
    void ActionEvent(const std::string& events, const runtime::BoxArray& args);
    void ShowGetItemTips(const ClientEvent& event);

    const ConfChannelConfig* channelConfig_ = nullptr;
    bool queueEnabled_ = false;
    std::vector<MsgInfo> pendingCodes_;
    float queueTimer_ = 0.0f;
};

}  // namespace zt
