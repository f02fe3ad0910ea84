#pragma once

#include <memory>
#include <string>

#include "platform/engine/Font.h"
#include "platform/engine/GameObject.h"
#include "testing/PrefabBuilder.h"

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

    // The message window as its prefab brings it, inactive: the root carries
    // the message window's panel, its two tabs and its mail page (list of
    // mail rows, reading view, the two one-key buttons; hidden), "ChatRoot"
    // the chat page's slide (from
    // (0, 0) to (0, SlideHeight)), "ChatRoot/ChatPage" the chat window with
    // its content panel tree, its horn input (hidden) and, under the root,
    // the bottom drawer (background `DrawerHeight` high). Lists clip a
    // 600 × `ClipHeight` region from their top edge.
    static constexpr int DrawerHeight = 200, SlideHeight = 300, ClipHeight = 600;
    static engine::GameObject* MessageWindow();
    // The same window as a prefab of registered scripts (the demo's bundle):
    // the trees the window's classes look up, labels without a font.
    static std::unique_ptr<PrefabBuilder> MessageWindowPrefab();
    static engine::GameObject* ChatPage(engine::GameObject* window);

    // The HUD's chat: one mini-chat row; the mini-chat settings panel
    // (inactive, a settings row template with a toggle); the horn marquee
    // (inactive, its strip `HornWidth` wide).
    static constexpr int HornWidth = 560;
    static engine::GameObject* MiniChatRow(engine::GameObject* parent, const std::string& name = "Row", bool active = true);
    static engine::GameObject* MiniChatSettings();
    // The voice input overlay with its recording and cancel looks.
    static engine::GameObject* VoiceInputPanel();
    static std::unique_ptr<PrefabBuilder> VoiceInputPanelPrefab();
    static engine::GameObject* HornMarquee();
    // The HUD's chat strip (inactive): box, clip with a mini-chat row
    // template, arrow, buttons, the private button with its portrait.
    static engine::GameObject* HudChatStrip();
    // As prefabs of registered scripts (the demo's bundles): the HUD's chat
    // strip, a panel of its own; the horn marquee's tree on `node` of the HUD.
    static std::unique_ptr<PrefabBuilder> HudChatStripPrefab();
    static void HornMarqueePrefab(PrefabNode& node);
};

}  // namespace zt::testing
