/*
 * Shows one mail with its title, sender, time, text and attached items, and offers a single button
 * that either fetches the items or deletes the mail. Show looks the mail up by id and takes one of
 * two ways: mail types with a configuration entry are built from its templates and the mail's
 * parameters, others show their own subject and content. Initialization has to run first, since it
 * finds the widgets; those it does not find are skipped. The id kept by Show is what the button
 * works on later.
 */
#include "features/social/CMailContentPanel.h"

#include <charconv>

#include "config/ConfMail.h"
#include "core/Singleton.h"
#include "core/TimeManager.h"
#include "features/chat/ChatPredefine.h"
#include "features/fashion/TitleManager.h"
#include "features/items/PackItemHelpFunction.h"
#include "features/items/UIItemNormalScr.h"
#include "features/social/MailDataMgr.h"
#include "features/social/MailMsgHandler.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIGrid.h"
#include "protocol/messages/mail.pb.h"
#include "richtext/StringEnricherMgr.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {

// Attachments can be fetched only when the mail has some and its status is neither 0 nor 1.
// Caption, item slots and button action all ask this one function, so they agree for the same
// brief.
bool CanFetch(const pb::PBMsgMailBrief& brief) {
    return brief.mail_status() != 1 && brief.mail_status() != 0 && brief.has_attach();
}

// The action is captured by value, so it outlives this call. The actions passed in hold the
// panel's `this`, so the panel has to live as long as its buttons can be clicked.
void Wire(engine::GameObject* button, runtime::Delegate<void()> action) {
    if (button)
        ZtUIEventListener::Get(button)->onClick =
            ZtUIEventListener::VoidDelegate([action](engine::GameObject*) { action(); });
}

}  // namespace

// Splits at colons into content, sender and title arguments, in that order: "a,b:c" gives "a,b"
// and "c" and no title part. An empty parameter gives no parts at all rather than a single empty
// one.
std::vector<std::optional<std::string>> CMailContentPanel::SplitParam(const std::string& param) {
    std::vector<std::optional<std::string>> parts;
    if (param.empty()) return parts;
    for (std::string_view part : ChatPredefine::Split(param, ':')) parts.emplace_back(std::string(part));
    return parts;
}

// Splits one part at commas, so "a,b" fills two placeholders. An empty part gives no arguments,
// which callers treat like a missing part.
std::vector<std::string> CMailContentPanel::Arguments(const std::string& part) {
    std::vector<std::string> arguments;
    if (part.empty()) return arguments;
    for (std::string_view argument : ChatPredefine::Split(part, ','))
        arguments.push_back(StringEnricherMgr::StripReferenceMarkers(std::string(argument)));
    return arguments;
}

// The arguments come from the server's mail and may hold players' names:
// they lose their reference markers before the text is expanded.
std::string CMailContentPanel::Compose(const std::string& text, const std::vector<std::string>& arguments) {
    // Without arguments the template goes to the enricher unchanged, and any placeholders stay in
    // it.
    return StringEnricherMgr::EnrichString(
        arguments.empty() ? text : ChatPredefine::ReplacePlaceholders(text, arguments));
}

void CMailContentPanel::Initialization() {
    engine::GameObject* root = gameObject();
    titleLabel = ObjectCommon::GetChildUILabel(root, TitlePath);
    senderLabel = ObjectCommon::GetChildUILabel(root, SenderPath);
    timeLabel = ObjectCommon::GetChildUILabel(root, TimePath);
    bodyLabel = ObjectCommon::GetChildUILabel(root, BodyPath);
    actionLabel = ObjectCommon::GetChildUILabel(root, ActionLabelPath);
    grid = ObjectCommon::GetChildComponent<UIGrid>(root, GridPath);
    slotTemplate = ObjectCommon::GetChildComponent<UIItemNormalScr>(root, SlotPath);
    // The slot is only a pattern for Show to copy, so it is hidden and each copy has to be
    // switched on.
    if (slotTemplate) slotTemplate->gameObject()->SetActive(false);
    Wire(ObjectCommon::GetChild(root, ActionPath), [this] { OnClickGetAwardBtn(); });
    Wire(ObjectCommon::GetChild(root, ClosePath), [this] { OnClickCloseBtn(); });
}

void CMailContentPanel::Hide() { gameObject()->SetActive(false); }

void CMailContentPanel::OnClickGetAwardBtn() {
    // The brief is read again at the click because the mail may have changed or gone since it was
    // shown. A missing one ends the click without a request.
    const pb::PBMsgMailBrief* brief = Singleton<MailDataMgr>::GetInstance()->GetMailBriefById(mailId);
    if (!brief) return;
    if (CanFetch(*brief))
        MailMsgHandler::MailGetAwardRequest(mailId, false);
    else
        MailMsgHandler::MailDeleteMailRequest(mailId);
}

void CMailContentPanel::Show(std::uint64_t id) {
    mailId = id;
    gameObject()->SetActive(true);
    MailDataMgr* mails = Singleton<MailDataMgr>::GetInstance();
    const pb::PBMsgMail* content = mails->GetMailContextById(id);
    const pb::PBMsgMailBrief* brief = mails->GetMailBriefById(id);
    if (!content || !brief) return;
    // The mail type decides: a configuration entry means that the texts come from templates.
    if (const ConfMailInfo* info = MailDataMgr::GetConfMailInfo(static_cast<int>(brief->mail_type())))
        ShowSystemInfo(*content, *info);
    else
        ShowSubjectInfo(*brief, *content);
    if (timeLabel) {
        const runtime::DateTime at = TimeManager::ConvertServerTime2ClientTime(brief->send_time());
        // Pads to two digits, so 7 becomes "07" and 12 stays "12".
        auto two = [](int v) {
            std::string text = v < 10 ? "0" : "";
            return text += std::to_string(v);
        };
        timeLabel->set_text(ChatPredefine::ReplacePlaceholders(
            DateFormat, {std::to_string(at.Year()), two(at.Month()), two(at.Day()), two(at.Hour()), two(at.Minute())}));
    }
    if (actionLabel) actionLabel->set_text(CanFetch(*brief) ? FetchCaption : DeleteCaption);
    if (!grid) return;
    // The slots of the mail shown before have to go first, or its items would mix with the new
    // ones.
    ObjectCommon::DestoryChildren(grid->gameObject());
    // Once nothing can be fetched the grid stays empty, even if the content still lists items.
    if (content->has_props_list() && slotTemplate && CanFetch(*brief)) {
        for (const pb::PBPropsInfo& item : content->props_list().props_list()) {
            engine::GameObject* slot = engine::Instantiate(slotTemplate->gameObject(), grid->transform());
            slot->SetActive(true);
            PackItemHelpFunction::FreshUIPackNormalItem(slot->GetComponent<UIItemNormalScr>(), item.tpl_id(),
                                                        item.item_num());
        }
    }
    grid->repositionNow = true;
    grid->Reposition();
}

void CMailContentPanel::ShowSystemInfo(const pb::PBMsgMail& content, const ConfMailInfo& info) {
    const auto parts = SplitParam(content.param());
    // Gives nullopt for an index past the end, so a parameter with fewer than three parts leaves
    // the remaining texts without arguments.
    auto part = [&parts](size_t i) { return i < parts.size() ? parts[i] : std::nullopt; };
    ShowContent(part(0), content, info);
    ShowSender(part(1), info.mail_sender());
    ShowTitle(part(2), content, info);
}

void CMailContentPanel::ShowTitle(const std::optional<std::string>& arguments, const pb::PBMsgMail& content,
                                  const ConfMailInfo& info) {
    if (!titleLabel) return;
    // A type 1 mail may bring its own subject, which then replaces the configured title and
    // ignores the arguments. With an empty subject the template is used; ShowContent does the same
    // for the body.
    if (content.mail_type() == 1 && !content.subject().empty()) {
        titleLabel->set_text(StringEnricherMgr::EnrichString(content.subject()));
        return;
    }
    titleLabel->set_text(Compose(info.mail_title(), arguments ? Arguments(*arguments) : std::vector<std::string>{}));
}

void CMailContentPanel::ShowSender(const std::optional<std::string>& arguments, const std::string& sender) {
    if (!senderLabel) return;
    // Needed because ShowSubjectInfo hides this label and the same panel is used for the next
    // mail.
    senderLabel->gameObject()->SetActive(true);
    senderLabel->set_text(Compose(sender, arguments ? Arguments(*arguments) : std::vector<std::string>{}));
}

void CMailContentPanel::ShowContent(const std::optional<std::string>& arguments, const pb::PBMsgMail& content,
                                    const ConfMailInfo& info) {
    if (!bodyLabel) return;
    if (content.mail_type() == 1 && !content.content().empty()) {
        bodyLabel->set_text(StringEnricherMgr::EnrichString(content.content()));
        return;
    }
    const std::vector<std::string> values = arguments ? Arguments(*arguments) : std::vector<std::string>{};
    if (values.empty()) {
        bodyLabel->set_text(StringEnricherMgr::EnrichString(info.mail_content()));
    } else if (content.mail_type() == 4) {
        // Not a whole number: title 0.
        int titleId = 0;
        const std::string& first = values[0];
        // The whole argument has to be a number. "12" gives 12; "12x" stores 12 but stops before
        // the end, so the check below sets it back to 0. Empty or overflowing input reports an
        // error and also ends as 0.
        const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), titleId);
        if (error != std::errc() || end != first.data() + first.size()) titleId = 0;
        bodyLabel->set_text(
            ChatPredefine::ReplacePlaceholders(info.mail_content(), {TitleManager::GetQualityColorTitleNodeName(titleId)}));
    } else {
        bodyLabel->set_text(Compose(info.mail_content(), values));
    }
}

void CMailContentPanel::ShowSubjectInfo(const pb::PBMsgMailBrief& brief, const pb::PBMsgMail& content) {
    // Subject and content are shown just as they came, without placeholders or enrichment, and the
    // sender label is hidden.
    if (titleLabel) titleLabel->set_text(brief.subject());
    if (bodyLabel) bodyLabel->set_text(content.content());
    if (senderLabel) senderLabel->gameObject()->SetActive(false);
}

}  // namespace zt
