/*
 * Turns a numeric message code into what the player sees and hears. A code comes in from the
 * network through the handler that Init installs, or from a direct ParseMsg call; its
 * configuration row then decides whether it is presented at once or waits for DoUpdate. Both ways
 * end in ParseMsgAtOnce, which formats the text, sends it to the channels of the row's group and
 * then starts the row's effect, sound and event. Output leaves through ClientEventManager events,
 * MsgCodePresenter or the sound service. Init has to run first, since without the channel
 * configuration no group is found.
 */
#include "net/MsgCodeManager.h"

#include <exception>

#include "config/ConfChannelConfig.h"
#include "config/ConfMsgCodeEx.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "core/ClientEventManager.h"
#include "core/services/Sound.h"
#include "net/MsgClientCode.h"
#include "net/MsgCodePresenter.h"
#include "net/NetManager.h"
#include "platform/engine/Debug.h"
#include "platform/runtime/Exceptions.h"
#include "platform/runtime/Number.h"
#include "platform/runtime/StringFormat.h"
#include "richtext/StringEnricherMgr.h"

namespace zt {

namespace {

// These numbers are compared with channel_type() of the configured channels, so changing one here
// sends configured messages elsewhere.
enum ChannelType {
    Broadcast = 1,
    Television = 2,
    Chat = 3,
    Notice = 4,
    Toast = 5,
    AreaTip = 6,
    HintTip = 7,
    DialogTip = 8,
    DialogBoxTip = 9,
};

ClientEventManager* Events() { return MonoBehaviourSingle<ClientEventManager>::GetInstance(); }

// Composite formatting into `out` as a string builder does it: the text
// before a broken placeholder stays in `out` when the error is thrown.
void AppendFormat(std::string& out, const std::string& format, const runtime::BoxArray& args) {
    const std::size_t length = format.size();
    std::size_t i = 0;
    while (i < length) {
        const char c = format[i];
        if (c == '}') {
            // A doubled brace stands for one literal brace, so "a}}b" appends "a}b"; a closing
            // brace on its own is an error.
            if (i + 1 < length && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw runtime::FormatException("Input string was not in a correct format.");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < length && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t close = format.find('}', i + 1);
        if (close == std::string::npos) throw runtime::FormatException("Input string was not in a correct format.");
        // The item is optional spaces, an index and a remainder that is passed on with the index
        // replaced by 0: "{2:0.0}" becomes "{0:0.0}" applied to args[2] alone.
        const std::string item = format.substr(i + 1, close - i - 1);
        std::size_t digits = 0;
        while (digits < item.size() && item[digits] == ' ') ++digits;
        const std::size_t start = digits;
        std::size_t index = 0;
        while (digits < item.size() && item[digits] >= '0' && item[digits] <= '9') {
            index = index * 10 + static_cast<std::size_t>(item[digits] - '0');
            // Stops before a long run of digits can wrap round to a small, valid index; the value
            // reached here then fails the range test below.
            if (index > 1000000) break;
            ++digits;
        }
        if (digits == start) throw runtime::FormatException("Input string was not in a correct format.");
        if (index >= args.size()) {
            throw runtime::FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
        }
        // Alignment and format string are the runtime's own composite formatting.
        out += runtime::Format("{0" + item.substr(digits) + "}", runtime::BoxArray{args[index]});
        i = close + 1;
    }
}

// A parameter of any kind as text, as the listeners read it.
std::string TextOf(const runtime::Box& value) {
    // Null, like a value whose formatting throws, becomes an empty string, which ShowGetItemTips
    // takes as no item.
    if (value.IsNull()) return {};
    if (const auto* text = value.Get<std::string>()) return *text;
    try {
        return runtime::Format("{0}", runtime::BoxArray{value});
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

void MsgCodeManager::Init() {
    channelConfig_ =
        XmlConfigManager::GetInstance()->TryGetEntityXmlByName<ConfChannelConfig>(ChannelConfigName, "MsgCodeManager");
    NetManager::returnCodeHandler =
        HandleReturnCodeDelegate(this, &MsgCodeManager::ParseReturnCode, "ParseReturnCode");
    // ActionEvent pushes this same event, so a row's item tip travels through the event manager
    // and comes back to this object.
    Events()->RegisterEvent(ShowItemTipsEvent, EventDelegate(this, &MsgCodeManager::ShowGetItemTips, "ShowGetItemTips"));
    SetInited(true);
}

void MsgCodeManager::DoUpdate(float deltaTime) {
    // The timer counts down only while the queue is enabled and a code is pending.
    if (!queueEnabled_ || pendingCodes_.empty()) return;
    queueTimer_ -= deltaTime;
    if (queueTimer_ > 0.0f) return;
    // Taken out before it is presented: a listener may call ParseMsg again and append to
    // pendingCodes_, which must not disturb the entry in use.
    MsgInfo next = std::move(pendingCodes_.front());
    pendingCodes_.erase(pendingCodes_.begin());
    const ConfMsgCodeEx* row = GetMsgCode(next.code);
    // A code without a row leaves the timer expired, so the next one gets its turn on the
    // following update.
    if (!row) return;
    ParseMsgAtOnce(*row, next.args);
    // The wait belongs to the code just shown and delays the one behind it: with a wait of 1.5 and
    // updates of 0.5, the third update from here presents the next code.
    queueTimer_ = static_cast<float>(row->wait_time());
}

bool MsgCodeManager::ParseReturnCode(int code, const runtime::BoxArray& args) {
    // Code 0 is success and shows nothing. Any other code gives false, whether or not it has a
    // row.
    if (code == 0) return true;
    ParseMsg(code, args);
    return false;
}

bool MsgCodeManager::ParseMsg(int code, const runtime::BoxArray& args) {
    const ConfMsgCodeEx* row = GetMsgCode(code);
    if (!row) {
        // The fallback is looked up directly instead of through ParseMsg, so a table that lacks
        // this row too ends here without recursion. It also bypasses the queue.
        if (const ConfMsgCodeEx* unknown = GetMsgCode(MsgClientCode::UnknownCode)) {
            ParseMsgAtOnce(*unknown, runtime::BoxArray{runtime::Box(code)});
        }
        return false;
    }
    if (queueEnabled_ && row->need_queue()) {
        // Only the code and its arguments wait; DoUpdate looks the row up again when the turn
        // comes.
        pendingCodes_.push_back({code, args});
        return true;
    }
    ParseMsgAtOnce(*row, args);
    return true;
}

// The text goes out as given, with no row, formatting, reference expansion or queue.
void MsgCodeManager::ParseMsg(const std::string& text, bool broadcast) {
    if (broadcast) {
        PlayBroadcast(text);
    } else {
        PlayNotice(text);
    }
}

// Returns the text without presenting the code, though a content that does not format still raises
// a notice in ParseMsgContent. An unknown code 42 gives "[message code 42]".
std::string MsgCodeManager::GetMsgContent(int code, const runtime::BoxArray& args) {
    const ConfMsgCodeEx* row = GetMsgCode(code);
    if (!row) return "[message code " + std::to_string(code) + "]";
    return ParseMsgContent(row->id(), row->content(), args);
}

const ConfMsgCodeEx* MsgCodeManager::GetMsgCode(int code) {
    // A lookup that throws is logged and becomes null, so callers have a single failure to test
    // for.
    try {
        return XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfMsgCodeEx>(code, MsgCodeSheetName, true);
    } catch (const std::exception& error) {
        engine::Debug::LogError("MsgCodeManager: row " + std::to_string(code) + " cannot be read: " + error.what());
        return nullptr;
    }
}

const ConfMultiChannel* MsgCodeManager::FindChannelGroup(const std::string& key) const {
    if (!channelConfig_) return nullptr;
    for (const ConfMultiChannel& group : channelConfig_->multi_channel()) {
        // When groups share a key, the first one wins.
        if (group.key() == key) return &group;
    }
    return nullptr;
}

void MsgCodeManager::ParseMsgAtOnce(const ConfMsgCodeEx& row, const runtime::BoxArray& args) {
    const ConfMultiChannel* group = FindChannelGroup(row.channel());
    if (!group) {
        // Without a group the row's effect, sound and event are skipped as well.
        PlayNotice("Message code " + std::to_string(row.id()) + ": channel '" + row.channel() + "' is not configured");
        return;
    }
    // Formatted once ahead of the loop, so a broken content raises one notice and not one per
    // channel.
    const std::string text = ParseMsgContent(row.id(), row.content(), args);
    for (const ConfChannelItem& item : group->channel()) {
        switch (item.channel_type()) {
        case Broadcast: PlayBroadcast(text); break;
        case Television: PlayTelevation(text); break;
        case Chat: PlayChat(item.chat_type(), text, item.show_hud()); break;
        case Notice: PlayNotice(text); break;
        case AreaTip: PlayAreaTip(text, row.show_time()); break;
        case HintTip: PlayHintTip(text, row.show_time()); break;
        case DialogTip: PlayDialogTip(row.npc_id(), row.npc_icon(), text, row.show_time()); break;
        case DialogBoxTip: PlayDialogBoxTip(text, row.show_time()); break;
        case Toast:
        default: break;
        }
    }
    // These run even when the text is empty and the channels showed nothing, so a row can consist
    // of a sound or an event alone.
    ActionEffect(row.effect(), row.effect_queue(), row.enable_setting());
    ActionAudio(row.audio());
    ActionEvent(row.events(), args);
}

std::string MsgCodeManager::ParseMsgContent(int id, const std::string& content, const runtime::BoxArray& args) {
    if (content.empty()) return {};
    // Without arguments the content is not formatted at all: "{0}" and doubled braces stay as
    // written.
    if (args.empty()) return SingleBase<StringEnricherMgr>::GetInstance()->EnrichString(content);
    // The arguments carry names of players, guilds and pets: they lose their
    // reference markers before they join the text, which is expanded after
    // (a configured reference may take an argument).
    runtime::BoxArray stripped;
    stripped.reserve(args.size());
    for (const runtime::Box& arg : args) {
        const auto* text = arg.Get<std::string>();
        // Only strings are rewritten. Other kinds keep their type, so a numeric format in the
        // placeholder still applies, and every argument keeps its index.
        stripped.push_back(text ? runtime::Box(StringEnricherMgr::StripReferenceMarkers(*text)) : arg);
    }
    // A builder of its own per call: a code presented from a listener of
    // another code's presentation cannot disturb this one.
    std::string formatted;
    try {
        AppendFormat(formatted, content, stripped);
    } catch (const std::exception& error) {
        // What was built before the error is still returned: "Got {0} of {5}" with the single
        // argument 3 raises this notice and yields "Got 3 of ".
        PlayNotice("Message code " + std::to_string(id) + " does not format: \"" + content + "\": " + error.what());
    }
    return SingleBase<StringEnricherMgr>::GetInstance()->EnrichString(formatted);
}

void MsgCodeManager::PlayBroadcast(const std::string& text) {
    // As in the other Play functions, empty text is dropped, so a row without content opens no
    // blank message.
    if (text.empty()) return;
    MsgCodePresenter().ShowBroadcast(text);
}

void MsgCodeManager::PlayTelevation(const std::string& text) {
    if (text.empty()) return;
    Events()->PushEvent(TelevisionEvent, true, 0.0f, text);
}

void MsgCodeManager::PlayChat(int chatType, const std::string& text, bool showHud) {
    if (text.empty()) return;
    MsgCodePresenter().ShowChat(chatType, text, showHud);
}

void MsgCodeManager::PlayNotice(const std::string& text) {
    if (text.empty()) return;
    Events()->PushEvent(NoticeEvent, true, 0.0f, text);
}

void MsgCodeManager::PlayAreaTip(const std::string& text, float showTime) {
    if (text.empty()) return;
    Events()->PushEvent(AreaTipEvent, true, 0.0f, text, showTime);
}

void MsgCodeManager::PlayHintTip(const std::string& text, float showTime) {
    if (text.empty()) return;
    Events()->PushEvent(HintTipEvent, true, 0.0f, text, showTime);
}

void MsgCodeManager::PlayDialogTip(int npcId, const std::string& npcIcon, const std::string& text, float showTime) {
    if (text.empty()) return;
    // Listeners read arguments by position: the text is third here, after the id and icon, but
    // first in the other tip events.
    Events()->PushEvent(DialogTipEvent, true, 0.0f, npcId, npcIcon, text, showTime);
}

void MsgCodeManager::PlayDialogBoxTip(const std::string& text, float showTime) {
    if (text.empty()) return;
    Events()->PushEvent(DialogBoxTipEvent, true, 0.0f, text, showTime);
}

void MsgCodeManager::ActionEffect(const std::string& effect, bool effectQueue, bool enableSetting) {
    if (effect.empty()) return;
    // Screen position 0 of the effect layer.
    Events()->PushEvent(EffectEvent, true, 0.0f, effect, 0, effectQueue, enableSetting);
}

void MsgCodeManager::ActionAudio(int audio) {
    if (audio == 0) return;
    services::Sound().playSound(audio);
}

void MsgCodeManager::ActionEvent(const std::string& events, const runtime::BoxArray& args) {
    if (events.empty()) return;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        // Splits "id:first:second" and keeps empty pieces: "12::a" gives "12", "" and "a". Even
        // without a colon there is one piece, so parts[0] exists below.
        const std::size_t colon = events.find(':', start);
        parts.push_back(events.substr(start, colon == std::string::npos ? std::string::npos : colon - start));
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    std::int32_t eventId = 0;
    if (!runtime::Int32::TryParse(parts[0], eventId)) return;
    if (eventId != ShowItemTipsEvent) {
        runtime::BoxArray parameters;
        // Configured parameters are passed as strings, even when they look like numbers; a
        // listener has to convert them.
        for (std::size_t i = 1; i < parts.size(); ++i) parameters.emplace_back(parts[i]);
        Events()->PushEventArray(eventId, true, 0.0f, std::move(parameters));
        return;
    }
    // An item tip can be pushed twice, first for the item named in the row and then for the
    // message's first argument: a configured 1001 with the argument 1002 pushes both, in that
    // order.
    if (parts.size() > 1) Events()->PushEvent(ShowItemTipsEvent, true, 0.0f, parts[1]);
    if (!args.empty()) Events()->PushEventArray(ShowItemTipsEvent, true, 0.0f, runtime::BoxArray{args[0]});
}

void MsgCodeManager::ShowGetItemTips(const ClientEvent& event) {
    if (!event.hasArms() || event.arms().empty()) return;
    const std::string text = TextOf(event.arms()[0]);
    std::int32_t itemId = 0;
    // The item identifier may arrive as a string from the row or as another type from the message
    // arguments, so it is parsed from text; anything that is not an integer is ignored.
    if (text.empty() || !runtime::Int32::TryParse(text, itemId)) return;
    MsgCodePresenter().ShowItemTips(itemId);
}

}  // namespace zt
