/*
 * Turns a click on a label's link into a call of the shared handler. Awake fetches the label
 * through the installed reader, OnClick asks the same reader for the clicked target, splits it at
 * commas and parses the first field as the id. The reader and the handler are shared by all
 * components, and a click does nothing while either is unset.
 */
#include "richtext/strings/UILabelOnClickEvent.h"

#include <charconv>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/StaticState.h"

namespace zt {

namespace {

// A decimal 32-bit number as the runtime parses it: blanks around, a sign.
bool ParseId(const std::string& text, int& id, std::string& error) {
    std::size_t b = 0, e = text.size();
    while (b < e && (text[b] == ' ' || text[b] == '\t')) ++b;
    while (e > b && (text[e - 1] == ' ' || text[e - 1] == '\t')) --e;
    std::string digits = text.substr(b, e - b);
    // from_chars takes a leading '-' but no '+', so the plus is removed first: "+12" reads as 12.
    if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
    auto [end, code] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (code == std::errc::result_out_of_range) {
        error = "Value was either too large or too small for an Int32.";
        return false;
    }
    if (code != std::errc() || end != digits.data() + digits.size() || digits.empty()) {
        error = "Input string was not in a correct format.";
        return false;
    }
    return true;
}

UILabelOnClickEvent::LabelReader& Reader() {
    static UILabelOnClickEvent::LabelReader reader;
    return reader;
}

}  // namespace

void UILabelOnClickEvent::SetLabelReader(LabelReader reader) { Reader() = reader; }

UILabelOnClickEvent::DelegateEvent& UILabelOnClickEvent::handler() {
    static DelegateEvent shared = [] {
        // The hook only runs at a later reset, when shared is already built, so its call of
        // handler() does not re-enter this initialisation.
        engine::StaticState::AddResetHook([] { handler() = nullptr; });
        return DelegateEvent();
    }();
    return shared;
}

void UILabelOnClickEvent::Awake() {
    if (Reader().labelOn) label = Reader().labelOn(*this);
}

void UILabelOnClickEvent::OnClick() {
    if (!Reader().urlAtLastClick) return;
    const std::optional<std::string> url = Reader().urlAtLastClick(label);
    if (!url || url->empty()) return;
    std::vector<std::string> fields;
    // Empty fields are kept: "12,,b" gives "12", "" and "b", and "12," gives two fields, enough to
    // pass the count below.
    for (std::size_t start = 0;;) {
        const std::size_t comma = url->find(',', start);
        fields.push_back(url->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (fields.size() < 2 || fields[0].empty()) return;
    int id = 0;
    std::string error;
    if (!ParseId(fields[0], id, error)) {
        engine::Debug::LogError(fields[0] + " is no link event id: " + error);
        return;
    }
    if (id < 0) return;
    if (const DelegateEvent& call = handler()) call(id, fields);
}

}  // namespace zt
