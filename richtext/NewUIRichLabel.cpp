/*
 * Maps points on a label to the event texts of its links and passes font changes to registered
 * callbacks. Link areas have to be added after the text is set, since a changed text drops them.
 * The callback list is shared by the whole class and emptied on a static-state reset.
 */
#include "richtext/NewUIRichLabel.h"

#include "platform/engine/ScriptRegistry.h"
#include "platform/engine/StaticState.h"
#include "platform/engine/Transform.h"

namespace zt {

void NewUIRichLabel::set_text(std::string text) {
    if (text != UILabel::text()) links_.clear();
    UILabel::set_text(std::move(text));
}

void NewUIRichLabel::AddLink(engine::Rect localArea, std::string eventText) {
    links_.push_back({localArea, std::move(eventText)});
}

std::string NewUIRichLabel::GetEventAtPosition(const engine::Vector3& worldPosition) const {
    const engine::Vector3 local = transform()->InverseTransformPoint(worldPosition);
    // Where two areas overlap, the one added first wins.
    for (const LinkArea& link : links_)
        if (link.area.Contains(local)) return link.eventText;
    return {};
}

std::vector<NewUIRichLabel::FontRefresher>& NewUIRichLabel::fontRefreshers() {
    static std::vector<FontRefresher> list = [] {
        engine::StaticState::AddResetHook([] { fontRefreshers().clear(); });
        return std::vector<FontRefresher>();
    }();
    return list;
}

void NewUIRichLabel::OnRichLabelFontChanged(engine::Font* font) {
    // Iterating over a copy lets a refresher add or remove entries without breaking this loop.
    const std::vector<FontRefresher> refreshers = fontRefreshers();
    for (const FontRefresher& refresh : refreshers)
        if (refresh) refresh(font);
}

ZT_SCRIPT(NewUIRichLabel, UILabel) {}

}  // namespace zt
