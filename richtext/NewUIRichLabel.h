#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Rect.h"
#include "platform/engine/Vector3.h"
#include "ui/widgets/UILabel.h"

namespace zt {

// Rich-text label of the newer kind. Until its markup is laid out here, the
// links it shows are areas in the label's local space with their event text.
class NewUIRichLabel : public UILabel {
public:
    struct LinkArea {
        engine::Rect area;
        std::string eventText;
    };

    // An empty text clears the label; the links go with the old text.
    void set_text(std::string text);
    void AddLink(engine::Rect localArea, std::string eventText);
    // The colour its links are drawn in.
    engine::Color eventColor = engine::Color::white();
    // The event text of the link under the world position; empty off every link.
    std::string GetEventAtPosition(const engine::Vector3& worldPosition) const;

    // The plain label's font-texture handler hands every rebuilt font on to
    // the rich labels through here.
    using FontRefresher = std::function<void(engine::Font*)>;
    // Whatever refreshes rich labels drawn with a font.
    static std::vector<FontRefresher>& fontRefreshers();
    static void OnRichLabelFontChanged(engine::Font* font);

private:
    std::vector<LinkArea> links_;
};

}  // namespace zt
