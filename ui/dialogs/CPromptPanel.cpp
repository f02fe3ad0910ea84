/*
 * Shows short prompt texts one after another as lines that move up and fade, and turns award
 * notices into such texts. Texts wait in pendingTexts; Update takes one per interval, gives it a
 * line and pushes the older lines one step further. A line that is done comes back through
 * RemoveInformation and is kept in freeLines for reuse. Award notices enter through AddAwardInfo,
 * where SetData builds the wording, sends it as a message and returns it for the same queue.
 */
#include "ui/dialogs/CPromptPanel.h"

#include <algorithm>

#include "config/ConfItemBase.h"
#include "config/ConfTitle.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ConfigTextFormat.h"
#include "features/items/AwardTipData.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenPosition.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/controls/UIFeedbackInfo.h"
#include "ui/dialogs/AwardTexts.h"
#include "ui/widgets/ObjectCommon.h"

namespace zt {

ZT_SCRIPT(CPromptPanel, engine::MonoBehaviour) { t.Field("lineInterval", &CPromptPanel::lineInterval); }

namespace {
std::string Text(std::string_view key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

// The search goes on behind the inserted value, so a value that contains the marker cannot loop:
// replacing "a" with "aa" in "bab" gives "baab" and continues at 3. The marker must not be empty,
// as an empty one matches everywhere.
void ReplaceAll(std::string& text, std::string_view marker, const std::string& value) {
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

const ConfItemBase* ItemRow(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(id, true);
}

// A row without its basic part counts as class 0, so callers still get a valid argument for the
// colour code.
std::int32_t ClassOf(const ConfItemBase& row) { return row.item_basiscs() ? row.item_basiscs()->item_class() : 0; }
std::string NameOf(const ConfItemBase& row) { return row.item_client() ? row.item_client()->ui_name() : std::string(); }

bool Contains(const std::vector<engine::Ref<UIFeedbackInfo>>& lines, const UIFeedbackInfo* line) {
    return std::any_of(lines.begin(), lines.end(), [line](const auto& l) { return l.get() == line; });
}
}  // namespace

void CPromptPanel::Start() {
    lineTemplate = ObjectCommon::AddChildComponent<UIFeedbackInfo>(gameObject(), TemplatePath);
    // The template only lends its look; it never shows itself.
    if (lineTemplate) lineTemplate->gameObject()->SetActive(false);
    transform()->SetLocalPosition(engine::Vector3(0.0f, PanelY, 0.0f));
}

// Only queues the text; Update shows it when its turn comes. Empty texts are dropped here, so
// AddAwardInfo can pass on the result of SetData unchecked.
void CPromptPanel::OnAddFeedbackInfo(const std::string& text) {
    if (text.empty()) return;
    pendingTexts.push_back(text);
}

// Reuses the line returned last and skips references whose line is gone. A new copy is made only
// when no spare is left; without a template the result is null.
UIFeedbackInfo* CPromptPanel::TakeLine() {
    while (!freeLines.empty()) {
        engine::Ref<UIFeedbackInfo> line = freeLines.back();
        freeLines.pop_back();
        if (line) return line.get();
    }
    if (!lineTemplate) return nullptr;
    UIFeedbackInfo* clone = engine::Instantiate(lineTemplate.get(), transform());
    if (clone) ++clonedLines;
    return clone;
}

void CPromptPanel::Update() {
    // At most one text per interval: with lineInterval 0.5 and the last line shown at 10.0, the
    // next one comes at 10.5 or later.
    if (engine::Time::time() < lastLineTime + lineInterval || pendingTexts.empty()) return;
    const std::string text = pendingTexts.front();
    pendingTexts.pop_front();
    UIFeedbackInfo* line = TakeLine();
    if (!line) return;

    engine::Transform* at = line->transform();
    at->SetParent(transform(), false);
    // A reused line still stands where its last move ended, so it goes back to the origin before
    // it climbs again.
    at->SetLocalPosition(engine::Vector3::zero());
    at->SetLocalScale(engine::Vector3::one());
    line->gameObject()->SetActive(true);
    // The line may finish after the panel is gone, so the callback holds a reference it can test
    // instead of a bare this.
    line->onRemove = [self = engine::Ref<CPromptPanel>(this)](UIFeedbackInfo* done) {
        if (self) self->RemoveInformation(done);
    };
    line->Reset(lineTemplate.get());
    // The newest line goes to the front, so a line's index is its age; the loop below relies on
    // that for height and fading.
    shownLines.insert(shownLines.begin(), engine::Ref<UIFeedbackInfo>(line));
    line->Init(text);

    // Hiding a line removes it from the shown list, so walk a copy.
    const std::vector<engine::Ref<UIFeedbackInfo>> shown = shownLines;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        UIFeedbackInfo* each = shown[i].get();
        if (!each) continue;
        if (static_cast<int>(i) > FadingLine) {
            each->OnHideInfoFinished();
            continue;
        }
        // The move lasts one interval, so a line has reached its place by the time the next text
        // may push it on.
        TweenPosition::Begin(each->gameObject(), lineInterval,
                             engine::Vector3(0.0f, LineHeight * static_cast<float>(i + 1), 0.0f));
        if (static_cast<int>(i) == FadingLine) each->FinishedInfo(false);
    }
    lastLineTime = engine::Time::time();
}

void CPromptPanel::RemoveInformation(UIFeedbackInfo* line) {
    if (!line) return;
    // References whose line no longer exists are swept out in the same pass.
    std::erase_if(shownLines, [line](const engine::Ref<UIFeedbackInfo>& l) { return !l || l.get() == line; });
    // A line forgotten by CloseAllInfos reports again when its fade ends;
    // listed twice it would be handed out for two texts at once.
    if (!Contains(freeLines, line)) freeLines.emplace_back(line);
}

// Hands the shown lines back, oldest first, so the newest is the first to be reused. Texts still
// in pendingTexts are kept and will be shown.
void CPromptPanel::CloseAllInfos() {
    const std::vector<engine::Ref<UIFeedbackInfo>> shown = shownLines;
    for (auto it = shown.rbegin(); it != shown.rend(); ++it) RemoveInformation(it->get());
}

void CPromptPanel::AddAwardInfo() {
    IAwardTexts& notices = AwardTexts();
    while (const AwardTipData* first = notices.FirstNormal()) {
        // Copied because first points into the queue, whose oldest entry is removed next. That
        // removal is also what lets the loop end.
        const AwardTipData notice = *first;
        notices.RemoveFirstNormal();
        OnAddFeedbackInfo(SetData(notice));
    }
    while (const AwardTipData* first = notices.FirstBetter()) {
        const AwardTipData notice = *first;
        notices.RemoveFirstBetter();
        OnAddFeedbackInfo(SetData(notice));
    }
    // A presentation may touch the list; the rare-award display empties it later.
    const std::vector<AwardTipData>* waiting = notices.ExcellentList();
    if (!waiting || waiting->empty()) return;
    const std::vector<AwardTipData> excellent = *waiting;
    // Called for the message alone: the returned text is not queued, so valuable awards get no
    // prompt line here.
    for (const AwardTipData& notice : excellent) SetData(notice);
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(ExcellentCode, runtime::BoxArray{});
}

// Picks the wording by type: 3 is an item, 11 a title, 12 and 13 guild awards, and 4 to 8, 10, 16
// and 18 to 29 are amounts. Other types, such as 9 or 17, give an empty text and send no message.
std::string CPromptPanel::SetData(const AwardTipData& notice) {
    const std::int32_t type = notice.type;
    std::string text;
    if (type == 3) {
        text = SetAwardItemTip(notice.conf, notice.count);
    } else if ((type >= 4 && type <= 8) || type == 10 || type == 16 || (type >= 18 && type <= 29)) {
        text = SetAwardTip(type, notice.count);
    } else if (type == 11) {
        text = SetTitleAwardTip(type, notice.id);
    } else if (type == 12 || type == 13) {
        text = SetGuildAward(type, notice.count);
    }
    // An empty text would show the message code with nothing in it.
    if (!text.empty()) ShowMessage(text);
    return text;
}

void CPromptPanel::ShowMessage(const std::string& text) {
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(MessageCode, text);
}

std::string CPromptPanel::SetAwardItemTip(const ConfItemBase* item, std::int32_t count) {
    if (!item || !item->item_basiscs()) {
        engine::Debug::LogError("CPromptPanel: an item award of " + std::to_string(count) + " has no item record");
        return {};
    }
    std::string text = Text(ItemTipKey);
    ReplaceAll(text, ColorMarker, AwardTexts().ClassColorCode(item->item_basiscs()->item_class()));
    if (item->item_client()) ReplaceAll(text, NameMarker, item->item_client()->ui_name());
    ReplaceAll(text, CountMarker, std::to_string(count));
    return text;
}

std::string CPromptPanel::SetAwardTip(std::int32_t awardType, std::int32_t count) {
    const std::int32_t itemId = AwardTexts().NumericalItemId(awardType);
    if (itemId == 0) return {};
    const ConfItemBase* row = ItemRow(itemId);
    if (!row) return {};
    const std::string icon = AwardTexts().MoneyRichLabel(row, MoneyIconSize);
    const std::string colour = AwardTexts().ClassColorCode(ClassOf(*row));
    // The two texts take different arguments: colour, name and amount without an icon, and the
    // icon ahead of those three with one. Their placeholders must follow that order.
    if (icon.empty()) return FormatConfigText(Text(AmountTipKey), colour, NameOf(*row), std::to_string(count));
    return FormatConfigText(Text(AmountIconTipKey), icon, colour, NameOf(*row), std::to_string(count));
}

std::string CPromptPanel::SetTitleAwardTip(std::int32_t awardType, std::int32_t titleId) {
    if (awardType != 11) return {};
    const auto* title = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(
        titleId, AwardTexts().TitleSheetName(), true);
    // A title without its item part gives no text, whereas one with an empty node list is still
    // announced, with an empty name.
    if (!title || !title->title_item()) return {};
    const auto& nodes = title->title_item()->title_node();
    const std::string name = nodes.empty() ? std::string() : nodes.front().name();
    return FormatConfigText(Text(TitleTipKey), AwardTexts().ClassColorCode(title->quality_value()), name);
}

std::string CPromptPanel::SetGuildAward(std::int32_t awardType, std::int32_t count) {
    const std::int32_t itemId = AwardTexts().NumericalItemId(awardType);
    if (itemId == 0) return {};
    const ConfItemBase* row = ItemRow(itemId);
    if (!row) return {};
    // The row serves only to find the icon; the colour is that of quality 0, whatever the row's
    // own class is. Icon and colour form one argument, the amount the second.
    const std::string lead = AwardTexts().MoneyRichLabel(row, MoneyIconSize) + AwardTexts().ClassColorCode(0);
    return FormatConfigText(Text(AwardTexts().GuildAwardKey(awardType)), lead, std::to_string(count));
}

}  // namespace zt
