#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Box.h"
#include "platform/widgets/BetterList.h"

namespace engine {
struct Color32;
struct Vector2;
struct Vector3;
}  // namespace engine

namespace zt {

class ExUIRichFont;
class ExUIRichStyle;
class UIFont;
class UIWidget;

// What the layout-based rich text shares: the font choice for a piece, text
// widths, disc-shaped images, and the application's two callbacks: the font
// resolver and the handler of taps on links (the other rich label family
// reports its links through the same handler).
class ExUIRichCommon {
public:
    // The argument is the link's values (std::vector<std::string>), or null.
    using OnEventClick = void (*)(int eventId, const runtime::Box& argument);
    using DelegateGetFont = std::function<std::shared_ptr<UIFont>(const std::string& fontName)>;
    using Params = std::optional<std::vector<std::string>>;

    static void SetOnEventClick(OnEventClick handler);
    static OnEventClick onEventClick() { return onEventClick_; }
    static void SetDelegateGetFont(DelegateGetFont resolver);
    static const DelegateGetFont& delegateGetFont();

    // The style's frame `index` font when it has that frame, else the rich font's base font.
    static const UIFont* GetFontInfo(const ExUIRichStyle* style, const ExUIRichFont* richFont, int index);
    // Pixels of the first `length` UTF-16 units of `text`.
    static int GetStringWidth(std::string_view text, int length, const UIFont* font);
    static int GetStringWidth(std::u16string_view text, int length, const UIFont* font);
    // A post-fill handler: a simple sprite's quad becomes an inscribed
    // ellipse of 18 quads (72 vertices); other sprites keep their geometry.
    static void ChangeSimpleSpriteToCircle(UIWidget* widget, int bufferOffset, BetterList<engine::Vector3>* vertices,
                                           BetterList<engine::Vector2>* uvs, BetterList<engine::Color32>* colours);

    // False without an installed handler.
    static bool SendGameEvent(int id, const Params& parameters);
    // "id,param,param…"; false (with a warning) for an id that is no number.
    static bool SendGameEvent(std::string_view text);
    // Split at every ','; none for an empty text.
    static Params GetGameEventParamList(std::string_view text);

private:
    inline static OnEventClick onEventClick_ = nullptr;
};

}  // namespace zt
