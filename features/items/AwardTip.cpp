/*
 * Writes the text of one award notice and runs its timing. SetData picks a text method by the
 * award's kind; that method fills a static text and passes it to ShowMessage, which sets the label
 * and hands the text to MsgCodeManager without waiting for the delay. Update then counts the delay
 * down and StartMoving plays the tweens once. The owner must set its callbacks before the delay
 * ends, because StartMoving copies destroySelf into the position tween.
 */
#include "features/items/AwardTip.h"

#include "config/ConfClientSetting.h"
#include "config/XmlSheetConfigManager.h"
#include "config/ConfItemBase.h"
#include "config/ConfJianHunConfig.h"
#include "config/ConfTitle.h"
#include "core/ConfigTextFormat.h"
#include "core/services/ClientSettings.h"
#include "core/services/GameHost.h"
#include "features/items/PackPredefine.h"
#include "net/MsgCodeManager.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/Time.h"
#include "platform/widgets/TweenAlpha.h"
#include "platform/widgets/TweenPosition.h"
#include "platform/widgets/TweenScale.h"
#include "richtext/strings/StaticStringMgr.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// A delay set through this field lasts only until SetData, which overwrites it with the line's own
// delay.
ZT_SCRIPT(AwardTip, engine::MonoBehaviour) {
    t.Field("label", &AwardTip::label);
    t.Field("delay", &AwardTip::delay);
}

namespace {
std::string Text(std::string_view key) { return Singleton<StaticStringMgr>::GetInstance()->GetStaticString(0, key); }

// The search resumes after the inserted value, so a value that itself contains the marker is not
// expanded again and cannot keep the loop running.
void ReplaceAll(std::string& text, std::string_view marker, const std::string& value) {
    for (std::size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size()))
        text.replace(at, marker.size(), value);
}

const ConfItemBase* ItemRow(std::int32_t id) {
    return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(id, true);
}
}  // namespace

// For kinds 18 to 29 the star number is the kind minus 17: kind 18 gives star 1, kind 22 star 5
// and kind 29 star 12.
std::int32_t AwardTip::GetNumericalItemId(std::int32_t kind) {
    const ConfAwardSetting* s = services::ClientSettings().get_award_setting();
    if (!s) return 0;
    switch (kind) {
        case 1: return s->exp_id();
        case 4: return s->silver_id();
        case 5: return s->silver_bind_id();
        case 6: return s->yuanbao_id();
        case 7: return s->yuanbao_bind_id();
        case 8: return s->fashion_quality_id();
        case 10: return s->banggong_id();
        case 14: return s->camp_jungong_id();
        case 15: return s->camp_junxian_id();
        case 16: return s->killpoint_id();
        case 17: return s->zhangong_id();
        case 18: return s->soul_star1_id();
        case 19: return s->soul_star2_id();
        case 20: return s->soul_star3_id();
        case 21: return s->soul_star4_id();
        case 22: return s->soul_star5_id();
        case 23: return s->soul_star6_id();
        case 24: return s->soul_star7_id();
        case 25: return s->soul_star8_id();
        case 26: return s->soul_star9_id();
        case 27: return s->soul_star10_id();
        case 28: return s->soul_star11_id();
        case 29: return s->soul_star12_id();
        case 30: return s->judian_res_id();
        default: return 0;
    }
}

const char* AwardTip::GuildAwardKey(std::int32_t kind) {
    return kind == 12 ? "GuildAssets" : kind == 13 ? "GuildExp" : "";
}

// Which field of data counts depends on the kind: conf and count for items, id for titles, count
// for the rest. A kind outside these branches sets no text but still gets its id and delay. The
// waiting flag is not raised again here, so a line that has started moving does not wait a second
// time.
void AwardTip::SetData(const AwardTipData& data, std::int32_t lineId, float lineDelay) {
    const std::int32_t kind = data.type;
    if (kind == 3) {
        SetAwardItemTip(data.conf, data.count);
    } else if (kind == 6 || kind == 7 || kind == 8 || kind == 10 || kind == 16 || (kind >= 18 && kind <= 29)) {
        SetAwardTip(kind, data.count);
    } else if (kind == 11) {
        SetTitleAwardTip(kind, data.id);
    } else if (kind == 12 || kind == 13) {
        SetGuildAward(kind, data.count);
    }
    delay = lineDelay;
    id = lineId;
    elapsed = 0.0f;
}

// Without a row nothing is shown; a row without basic data is coloured as quality 0.
void AwardTip::SetAwardItemTip(const ConfItemBase* conf, std::int32_t count) {
    if (!conf) return;
    std::string text = Text(ItemTipKey);
    const std::int32_t quality = conf->item_basiscs() ? conf->item_basiscs()->item_class() : 0;
    ReplaceAll(text, ColorMarker, PackPredefine::GetClassColorCode(quality));
    if (conf->item_client()) ReplaceAll(text, NameMarker, conf->item_client()->ui_name());
    ReplaceAll(text, CountMarker, std::to_string(count));
    ShowMessage(text);
}

// Numerical awards are described by an item row too: the kind leads to a template id, and the row
// gives colour and name. An id of 0 or a missing row ends the method before any message is sent.
void AwardTip::SetAwardTip(std::int32_t kind, std::int32_t count) {
    const std::int32_t tplId = GetNumericalItemId(kind);
    if (tplId == 0) return;
    const ConfItemBase* row = ItemRow(tplId);
    if (!row) return;
    const std::int32_t quality = row->item_basiscs() ? row->item_basiscs()->item_class() : 0;
    const std::string name = row->item_client() ? row->item_client()->ui_name() : std::string();
    ShowMessage(FormatConfigText(Text(AmountTipKey), PackPredefine::GetClassColorCode(quality), name,
                                 std::to_string(count)));
}

void AwardTip::SetTitleAwardTip(std::int32_t kind, std::int32_t titleId) {
    if (kind != 11) return;
    const auto* title = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfTitle>(titleId, TitleSheetName, true);
    if (!title || !title->title_item()) return;
    // Only the first title node supplies the name; a title without nodes is announced with an
    // empty one.
    const auto& nodes = title->title_item()->title_node();
    const std::string name = nodes.empty() ? std::string() : nodes.front().name();
    ShowMessage(FormatConfigText(Text(TitleTipKey), PackPredefine::GetClassColorCode(title->quality_value()), name));
}

void AwardTip::SetGuildAward(std::int32_t kind, std::int32_t count) {
    std::string text = Text(GuildAwardKey(kind));
    ReplaceAll(text, ColorMarker, PackPredefine::GetClassColorCode(0));
    ReplaceAll(text, NameMarker, std::to_string(count));
    ShowMessage(text);
}

void AwardTip::SetAwardMoneyTip(std::int32_t count) {
    std::string text = Text(AmountTipKey);
    ReplaceAll(text, ColorMarker, PackPredefine::GetClassColorCode(0));
    ReplaceAll(text, NameMarker, std::to_string(count));
    ShowMessage(text);
}

void AwardTip::ShowMessage(const std::string& text) {
    text_ = text;
    if (label) label->set_text(text);
    SingleBase<MsgCodeManager>::GetInstance()->ParseMsg(NoticeCode, text);
}

// Starts the motion on the first call at which the summed frame time reaches the delay: with a
// delay of 0.6 and frames of 0.25, that is the third call, at 0.75.
void AwardTip::Update() {
    if (!waiting) return;
    elapsed += engine::Time::deltaTime();
    if (elapsed < delay) return;
    // Cleared before StartMoving runs its callback, so a nested Update returns early and the
    // motion cannot start twice.
    waiting = false;
    StartMoving();
}

void AwardTip::StartMoving() {
    engine::GameObject* go = gameObject();
    if (auto* rise = go->GetComponent<TweenPosition>()) {
        if (destroySelf) {
            // The callback holds copies of the id and the function, so it does not reach through
            // this line, which the call may destroy.
            const std::int32_t lineId = id;
            DestroySelf callback = destroySelf;
            rise->AddOnFinished(kit::EventDelegate::Callback([callback, lineId] { callback(lineId); }));
        }
        const engine::Vector3 at = go->transform()->localPosition();
        rise->from = at;
        // The configured to.y is a height above the line and becomes a position here: with to.y 80
        // and a line at -60, the rise ends at 20. Running this twice would add the offset twice,
        // and the line must already stand in its slot.
        rise->to.y += at.y;
        rise->PlayForward();
    }
    if (auto* fade = go->GetComponent<TweenAlpha>()) fade->PlayForward();
    if (auto* grow = go->GetComponent<TweenScale>()) grow->PlayForward();
    if (stepOneFinish) stepOneFinish();
}

// Also reports a line that is switched off before its rise ends. The running check keeps the panel
// from being called once the game host has stopped.
void AwardTip::OnDisable() {
    if (services::GameHost().running() && destroySelf) destroySelf(id);
}

}  // namespace zt
