/*
 * Sorts a tap on a rich-text label into a link event or a plain click, and passes presses on
 * without looking for a link.
 */
#include "ui/manager/EventOnClick.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/widgets/UICamera.h"
#include "richtext/ExUIRichCommon.h"
#include "richtext/NewUIRichLabel.h"

namespace zt {

void EventOnClick::OnClick() {
    auto* label = GetComponent<NewUIRichLabel>();
    if (!label) return;
    const std::string event = label->GetEventAtPosition(UICamera::lastWorldPosition());
    if (event.empty()) {
        if (onClick) onClick(gameObject());
        return;
    }
    // Empty pieces are kept: "12,a,,b" gives id 12 and the arguments "a", "" and "b".
    std::vector<std::string> pieces;
    for (size_t start = 0;;) {
        const size_t comma = event.find(',', start);
        pieces.push_back(event.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    // A first piece that is no whole number is id 0, which raises nothing.
    int eventId = 0;
    const std::string& idText = pieces.front();
    // The number must fill the whole piece. "12x" stores 12 before the parse stops at the x, so
    // the id has to be set back to 0.
    if (auto [end, error] = std::from_chars(idText.data(), idText.data() + idText.size(), eventId);
        error != std::errc() || end != idText.data() + idText.size())
        eventId = 0;
    // The id travels separately, so the handler gets only the pieces after it.
    pieces.erase(pieces.begin());
    if (eventId != 0 && ExUIRichCommon::onEventClick())
        ExUIRichCommon::onEventClick()(eventId, runtime::Box(std::move(pieces)));
}

void EventOnClick::OnPress(bool pressed) {
    if (GetComponent<NewUIRichLabel>() && onPress) onPress(gameObject(), pressed);
}

}  // namespace zt
