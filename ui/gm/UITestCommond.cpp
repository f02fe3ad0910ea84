/*
 * Takes a line from the command panel, tries it as a local switch and hands the rest to the game
 * server. OnStart ties the browser to this panel, which is how a picked command arrives in the
 * input through SetCommand; nothing runs until OnSendCommond is called. RunLocalCommand decides
 * alone whether a line stays here: once it returns true, the line is not sent, even if the switch
 * had no effect.
 */
#include "ui/gm/UITestCommond.h"

#include <charconv>
#include <vector>

#include "core/DeveloperTools.h"
#include "core/ZtProfilerTools.h"
#include "core/services/GameCamera.h"
#include "platform/cutscene/DirectorRuntimeHelper.h"
#include "net/MsgCodeManager.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIInput.h"
#include "protocol/ids/core.pb.h"
#include "protocol/messages/core_messages.pb.h"
#include "ui/gm/GMInfoManager.h"
#include "ui/manager/ZtUIManager.h"

namespace zt {

namespace {

// Splits at each single space, empty pieces kept.
std::vector<std::string> SplitSpaces(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        // "a  b" with two spaces gives "a", "" and "b". Empty text gives one empty piece, so the
        // result has at least one element.
        pieces.push_back(text.substr(start, space == std::string::npos ? std::string::npos : space - start));
        if (space == std::string::npos) return pieces;
        start = space + 1;
    }
}

// Changes ASCII letters only; the bytes of other UTF-8 characters pass through as they are.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Switches of parts this client does not have yet: recognised, so they are
// never sent to the server, and reported.
constexpr const char* CutsceneKeyword = "playcutscene";
constexpr const char* HeadDebugKeyword = "headdebug";
constexpr const char* AllHudKeyword = "triggerallhud";
// "triggerallhud" does not contain this word, so it needs a keyword of its own.
constexpr const char* HudKeyword = "triggerhud";
constexpr const char* LocationKeyword = "gpsstart";

}  // namespace

void UITestCommond::OnStart() {
    if (!commondInfo) return;
    commondInfo->OnStart();
    // Without this link a picked command would close the browser and leave the input unchanged.
    commondInfo->testCommond = this;
}

void UITestCommond::OnDetailClick() {
    if (commondInfo) commondInfo->OpenDetailInfo();
}

void UITestCommond::SetCommand(const std::string& text) {
    if (!text.empty() && input) input->set_value(text);
}

void UITestCommond::OnSendCommond() {
    // This comes before the text is looked at, so it happens for an empty line too.
    ZtUIManager::GetInstance()->ShowPanel(gameObject()->name(), false);
    const std::string text = input ? input->value() : std::string();
    if (text.empty()) return;
    if (!RunLocalCommand(text)) SendGMCommand(text);
}

// The first matching rule wins. Some rules look for the keyword anywhere in the line, others want
// the line to be exactly the keyword, where one trailing space is enough to send it to the server.
bool UITestCommond::RunLocalCommand(const std::string& text) {
    const std::string lower = Lower(text);
    if (Contains(text, ExpKeyword)) {
        const auto pieces = SplitSpaces(text);
        // "showexp on" switches on and "showexp" with another second word switches off. With any
        // other number of pieces nothing changes, but the line still counts as local.
        if (pieces.size() == 2) GMInfoManager::GetInstance()->ShowEXP(pieces[1] == ExpOnWord);
    } else if (text == GridKeyword) {
        if (gridViewer_) gridViewer_();
    } else if (text == HeadInfoKeyword) {
        hideHeadDynamicInfo = !hideHeadDynamicInfo;
    } else if (text == SnapshotKeyword) {
        ZtProfilerTools::Take();
    } else if (text == CompareKeyword) {
        ZtProfilerTools::Compare();
    } else if (text == TrackTypesOnKeyword) {
        DirectorRuntimeHelper::SetUseRuntimeLists(true);
    } else if (text == TrackTypesOffKeyword) {
        DirectorRuntimeHelper::SetUseRuntimeLists(false);
    } else if (Contains(lower, MsgCodeKeyword)) {
        // The lowered line is passed on, so the message arguments arrive in lower case as well.
        OnParseMsgCode(lower);
    } else if (Contains(lower, CutsceneKeyword)) {
        engine::Debug::LogWarning("UITestCommond: cutscenes cannot be played from here yet");
    } else if (Contains(lower, CameraView2Keyword) || Contains(lower, CameraView1Keyword)) {
        // View 2 is tested first, so a line naming both views selects 2.
        services::CameraView().set_cameraView(Contains(lower, CameraView2Keyword) ? 2 : 1);
    } else if (Contains(lower, HeadDebugKeyword) || text == AllHudKeyword || Contains(text, HudKeyword) ||
               Contains(lower, LocationKeyword)) {
        engine::Debug::LogWarning("UITestCommond: \"" + text.substr(0, 64) + "\" is not available in this client");
    } else {
        return false;
    }
    return true;
}

void UITestCommond::SendGMCommand(const std::string& line) {
    // The check sits at the sending itself, so it also holds for callers that do not come through
    // the panel.
    if (!DeveloperToolsEnabled()) {
        engine::Debug::LogError("UITestCommond: debug commands are not part of this build");
        return;
    }
    pb::PBMsgC2SDebugCommand command;
    command.set_command(line);
    NetManager::GetInstance()->Send(pb::ID_CORE_CLIENT_DEBUG_COMMAND, command);
}

void UITestCommond::OnParseMsgCode(const std::string& text) {
    if (text.empty() || !Contains(text, MsgCodeKeyword)) return;
    std::string rest = text;
    // Each pass shortens the text, so the loop ends. "msgcode12 a b" becomes "12 a b": code 12
    // with the arguments "a" and "b".
    for (size_t at = rest.find(MsgCodeKeyword); at != std::string::npos; at = rest.find(MsgCodeKeyword))
        rest.erase(at, std::char_traits<char>::length(MsgCodeKeyword));
    const auto pieces = SplitSpaces(rest);
    int code = 0;
    const std::string& first = pieces.front();
    auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), code);
    // The first piece must be a whole number. In "msgcode 12" the space follows the keyword
    // directly, so that piece is empty and the line is refused.
    if (error != std::errc() || end != first.data() + first.size() || first.empty()) {
        engine::Debug::LogError("UITestCommond: \"" + first + "\" is not a return code");
        return;
    }
    runtime::BoxArray args;
    for (size_t i = 1; i < pieces.size(); ++i) args.push_back(runtime::Box(pieces[i]));
    // A failure while the message is handled is logged here and does not reach the caller.
    try {
        MsgCodeManager::GetInstance()->ParseMsg(code, args);
    } catch (const std::exception& failure) {
        engine::Debug::LogError(std::string("UITestCommond: ") + failure.what());
    }
}

ZT_SCRIPT(UITestCommond, UIPanelBase) {
    t.Field("input", &UITestCommond::input).Field("commondInfo", &UITestCommond::commondInfo);
    t.Method("OnSendCommond", &UITestCommond::OnSendCommond).Method("OnDetailClick", &UITestCommond::OnDetailClick);
}

}  // namespace zt
