#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zt {

namespace pb {
class PBMsgMail;
class PBMsgMailBrief;
}
class ConfMailInfo;
class UIButton;
class UIGrid;
class UIItemNormalScr;
class UILabel;

// The mail reading view: title, sender, time, body and the attachment's
// items of one mail, with one button that fetches the attachment or, with
// nothing to fetch, deletes the mail. System mails are built from their
// type's templates and the mail's arguments.
class CMailContentPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* TitlePath = "Title";
    static constexpr const char* SenderPath = "Sender";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* BodyPath = "Body";
    static constexpr const char* GridPath = "Items";
    static constexpr const char* SlotPath = "Items/Slot";
    static constexpr const char* ActionPath = "Action";
    static constexpr const char* ActionLabelPath = "Action/Label";
    static constexpr const char* ClosePath = "Close";
    static constexpr const char* DateFormat = "{0}-{1}-{2} {3}:{4}";
    static constexpr const char* FetchCaption = "MailFetch";
    static constexpr const char* DeleteCaption = "MailDelete";

    void Initialization();
    void Show(std::uint64_t mailId);
    void Hide();
    void OnClickCloseBtn() { Hide(); }
    void OnClickGetAwardBtn();
    std::uint64_t shownMailId() const { return mailId; }

    // The parts of a param ("a,b:c:t1" is body "a,b", sender "c", title
    // "t1"), and one part's arguments, each without reference markers.
    static std::vector<std::optional<std::string>> SplitParam(const std::string& param);
    static std::vector<std::string> Arguments(const std::string& part);
    // A template with its arguments put in, then expanded.
    static std::string Compose(const std::string& text, const std::vector<std::string>& arguments);

private:
    void ShowSystemInfo(const pb::PBMsgMail& content, const ConfMailInfo& info);
    void ShowSubjectInfo(const pb::PBMsgMailBrief& brief, const pb::PBMsgMail& content);
    void ShowTitle(const std::optional<std::string>& arguments, const pb::PBMsgMail& content, const ConfMailInfo& info);
    void ShowSender(const std::optional<std::string>& arguments, const std::string& sender);
    void ShowContent(const std::optional<std::string>& arguments, const pb::PBMsgMail& content, const ConfMailInfo& info);

    engine::Ref<UILabel> titleLabel, senderLabel, timeLabel, bodyLabel, actionLabel;
    engine::Ref<UIItemNormalScr> slotTemplate;
    engine::Ref<UIGrid> grid;
    engine::Ref<UIButton> actionButton, closeButton;
    std::uint64_t mailId = 0;
};

}  // namespace zt
