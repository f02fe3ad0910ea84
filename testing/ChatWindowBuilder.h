#pragma once

#include <string>

#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"

namespace zt {
class UILabel;
}

namespace zt::testing {

// The chat window's object trees as their prefabs bring them, under the
// child paths the chat classes name. Every label prints with one dynamic
// font of size `FontSize` (ASCII advances half of it, lines `FontSize`
// apart), so widths and heights can be worked out by hand.
class ChatWindowBuilder {
public:
    static constexpr int FontSize = 20;
    static constexpr int PlayButtonWidth = 40;

    static engine::FontPtr Font();
    // A label of the builder's font on the object.
    template <class Label>
    static Label* AddLabel(engine::GameObject* object);

    // One chat row (inactive when `active` is false, as a template).
    static engine::GameObject* ChatRow(engine::GameObject* parent, const std::string& name = "Row", bool active = true);
    // One member row.
    static engine::GameObject* MemberRow(engine::GameObject* parent, const std::string& name = "Row", bool active = true);
};

}  // namespace zt::testing
