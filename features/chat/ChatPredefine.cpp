/*
 * Parses and cleans the bracket markup of chat text. GetShowContent is the main path: it takes a
 * broadcast's text from the chat manager and, for speaker type 1, sends it through ParseContent
 * and then FilterRoleContent, which keeps honoured links and configured faces and makes other
 * opening brackets inert. The colour functions read a link's comma-separated parameters to choose
 * a label colour. The helpers work on string views into the caller's text, so that text must
 * outlive the pieces.
 */
#include "features/chat/ChatPredefine.h"

#include <algorithm>
#include <charconv>

#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "features/chat/ConfExpressionEx.h"
#include "features/chat/NewChatManager.h"
#include "features/items/PackPredefine.h"
#include "protocol/messages/chat.pb.h"

namespace zt {

namespace {

// The whole text has to be one number that fits an int: "-5" passes, while "", "+5", " 5", "12a"
// and an overflowing number fail.
bool ParseInt(std::string_view text, int& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// True for an empty list, so callers check the count as well.
bool AllInts(const std::vector<std::string_view>& values) {
    int unused = 0;
    return std::all_of(values.begin(), values.end(), [&](std::string_view v) { return ParseInt(v, unused); });
}

// A text too short for the prefix compares unequal, but at must not lie beyond the end, where
// compare throws.
bool StartsWith(std::string_view text, std::size_t at, std::string_view prefix) {
    return text.compare(at, prefix.size(), prefix) == 0;
}

void AppendInert(std::string& out, std::string_view text) {
    for (char c : text) {
        if (c == '[')
            out += ChatPredefine::InertBracket;
        else
            out += c;
    }
}

}  // namespace

// Empty pieces are kept, which keeps parameter positions fixed: "a,,b" gives three parts and ""
// gives one empty part. The parts point into text.
std::vector<std::string_view> ChatPredefine::Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
        if (at == std::string_view::npos) return parts;
        from = at + 1;
    }
}

std::map<std::uint8_t, bool>& ChatPredefine::ContentMap() {
    static std::map<std::uint8_t, bool> map;
    return map;
}

std::map<std::uint8_t, bool>& ChatPredefine::VoiceMap() {
    static std::map<std::uint8_t, bool> map;
    return map;
}

// A placeholder without a matching value stays as written: "{0}: {1}" with the single value "x"
// gives "x: {1}". Inserted values are not scanned for further placeholders.
std::string ChatPredefine::ReplacePlaceholders(std::string_view text, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '{') {
            const std::size_t close = text.find('}', i + 1);
            int index = -1;
            if (close != std::string_view::npos && ParseInt(text.substr(i + 1, close - i - 1), index) && index >= 0 &&
                static_cast<std::size_t>(index) < values.size()) {
                out += values[static_cast<std::size_t>(index)];
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

std::string ChatPredefine::GetEventParams(std::string_view text, int start) {
    if (start < 0 || static_cast<std::size_t>(start) > text.size()) return {};
    const std::size_t marker = text.find(OpenLinkMarker, static_cast<std::size_t>(start));
    if (marker == std::string_view::npos) return {};
    // The 3 is the length of the opening marker and has to change with it.
    const std::size_t a = marker + 3;
    const std::size_t b = text.find(']', a);
    if (b == std::string_view::npos) return {};
    return std::string(text.substr(a, b - a));
}

void ChatPredefine::GetChatEventColor(const std::string& text, engine::Color& color) {
    if (text.find(OpenLinkMarker) == std::string::npos) return;
    // Green is the fallback for every link; the steps below replace it only when an equipment link
    // leads to a configured item.
    color = LinkGreen;
    const std::string params = GetEventParams(text, 0);
    std::vector<std::string> values;
    for (std::string_view v : Split(params, ',')) values.emplace_back(v);
    if (values.size() < 3) return;
    int type = 0;
    // Just the low byte of the type is compared here, whereas IsHonouredLink compares the whole
    // number.
    if (!ParseInt(values[1], type) || (type & 0xFF) != LinkEquipment) return;
    ParseEquipEventColor(values, color);
}

void ChatPredefine::ParseEquipEventColor(const std::vector<std::string>& params, engine::Color& color) {
    int templateId = 0;
    // The template id is the seventh parameter. On each early return the caller's colour stays as
    // it was.
    if (params.size() < 7 || !ParseInt(params[6], templateId)) return;
    const ConfItemBase* item = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(templateId, true);
    if (!item || !item->item_basiscs()) return;
    color = PackPredefine::ParseColorByColorHex(PackPredefine::GetClassColorCode(item->item_basiscs()->item_class()));
}

// Decides by the event number which link type and how many parameters are accepted; an event not
// listed is refused. The equipment and recruit events need every value to be a number, while the
// position links may carry other text after the first two.
bool ChatPredefine::IsHonouredLink(std::string_view params) {
    // FilterRoleContent copies an accepted tag unchanged, so a bracket in its parameters would
    // reach the output as live markup.
    if (params.find('[') != std::string_view::npos) return false;
    const std::vector<std::string_view> values = Split(params, ',');
    int event = 0, type = 0;
    if (values.size() < 2 || !ParseInt(values[0], event) || !ParseInt(values[1], type)) return false;
    switch (event) {
        case EquipLinkEvent:
            return type == LinkEquipment && values.size() == 7 && AllInts(values);
        case TeamRecruitEvent:
            return type == LinkTeamRecruit && values.size() == 3 && AllInts(values);
        case 6929:
        case 10034:
        case FriendCardEvent:
            return type == LinkPosition && values.size() <= 10;
        default:
            return false;
    }
}

// A running total for each thread of the characters that searches have covered; it is not reset
// here.
std::size_t& ChatPredefine::ForwardFind::SearchedCharacters() {
    thread_local std::size_t searched = 0;
    return searched;
}

// Finds the first marker at or after a position and remembers the answer. As long as positions
// move forward, each stretch of text is searched about once per marker, so a long run of unmatched
// brackets does not cause a new scan to the end for each bracket.
std::size_t ChatPredefine::ForwardFind::From(std::size_t at) {
    // No marker starts between where the last search began and what it
    // found, so its answer holds for every position in between.
    if (from_ <= at && (found_ == std::string_view::npos || at <= found_)) return found_;
    from_ = at;
    found_ = text_.find(marker_, at);
    // Counts up to and including the marker's first character: a search from 2 that finds it at 5
    // adds 4.
    if (at < text_.size()) SearchedCharacters() += (found_ == std::string_view::npos ? text_.size() : found_ + 1) - at;
    return found_;
}

// Copies plain text through and decides at each '[' whether a complete link or face starts there.
// If so, the whole span is copied and skipped; if not, just that bracket is replaced, so "a[b"
// keeps its letters and loses only the live bracket.
std::string ChatPredefine::FilterRoleContent(std::string_view content) {
    std::string out;
    out.reserve(content.size() + 16);
    ForwardFind bracketAt(content, "["), closeAt(content, "]"), linkEndAt(content, CloseLinkMarker),
        faceEndAt(content, "[/I]");
    // The configured faces' markup, made at the first face tag.
    std::vector<std::string> faces;
    bool facesMade = false;
    std::size_t i = 0;
    while (i < content.size()) {
        const std::size_t bracket = bracketAt.From(i);
        if (bracket == std::string_view::npos) {
            out.append(content.substr(i));
            break;
        }
        out.append(content.substr(i, bracket - i));
        i = bracket;
        if (StartsWith(content, i, OpenLinkMarker)) {
            const std::size_t close = closeAt.From(i);
            // The closing marker is looked for after the opening tag's ']', so the link text
            // between them can't have a negative length.
            const std::size_t end = close == std::string_view::npos ? close : linkEndAt.From(close);
            if (end != std::string_view::npos && IsHonouredLink(content.substr(i + 3, close - i - 3))) {
                out.append(content.substr(i, close + 1 - i));
                // Markup inside the link's visible text is made inert, so a link can't contain a
                // face, a colour or another link.
                AppendInert(out, content.substr(close + 1, end - close - 1));
                out.append(CloseLinkMarker);
                i = end + 4;
                continue;
            }
        } else if (StartsWith(content, i, "[I=")) {
            const std::size_t end = faceEndAt.From(i);
            if (end != std::string_view::npos) {
                const std::string_view span = content.substr(i, end + 4 - i);
                if (!facesMade) {
                    facesMade = true;
                    if (const auto* list = ConfExpressionEx::GetConfFaceIconList())
                        for (const ConfFaceIcon& face : *list) faces.push_back(ConfExpressionEx::FaceMarkup(face));
                }
                // The span must equal a configured face's markup exactly; one that differs in any
                // character falls through and loses its bracket.
                if (std::find(faces.begin(), faces.end(), span) != faces.end()) {
                    out.append(span);
                    i = end + 4;
                    continue;
                }
            }
        }
        out += InertBracket;
        // Moves one character rather than past the rejected tag, so a valid link or face further
        // inside it is still found.
        ++i;
    }
    return out;
}

std::string ChatPredefine::GetShowContent(const pb::PBMsgChatBroadcast& message) {
    const std::string text = Singleton<NewChatManager>::GetInstance()->GetChatSystemContent(message);
    // Text from other speaker types is returned with its markup as the manager built it.
    if (message.speaker().speaker_type() != 1) return text;
    // ParseContent runs first so that the markup it produces also goes through the filter.
    return FilterRoleContent(ConfExpressionEx::ParseContent(text));
}

// Removes each tag from '[' to the next ']': "[ffd800]Bob[-]" gives "Bob". A '[' that is never
// closed is dropped alone, so "a[b" gives "ab".
std::string ChatPredefine::StripMarkup(std::string_view name) {
    std::string out;
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '[') {
            const std::size_t close = name.find(']', i);
            if (close != std::string_view::npos) i = close;
            continue;
        }
        out += name[i];
    }
    return out;
}

// Unlike StripMarkup this keeps what was typed: only '[' is replaced, since a tag can't open
// without it, and ']' stays.
std::string ChatPredefine::EscapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '[')
            out += InertBracket;
        else
            out += c;
    }
    return out;
}

}  // namespace zt
