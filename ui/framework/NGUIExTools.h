#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Transform.h"

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIFont.h"

namespace zt {

// Tools over the widget kit that the game's interface code shares.
class NGUIExTools {
public:
    static constexpr const char* UILayerName = "UI";
    // Fills in a dynamic text by id; installed by whoever owns such texts.
    using GetDynString = std::function<bool(std::uint32_t id, std::string& text)>;

    // The engine layer of the interface, looked up by name on first use.
    static int uiLayer();
    static GetDynString& getDynString();

    static void SetButtonSoundPause(bool paused);
    static bool buttonSoundPaused();
    // Plays through the kit unless button sounds are paused; true when played.
    static bool PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch);

    // The longest prefix of `text` whose printed width stays below `width`:
    // colour tags "[rrggbb]" and "[-]" take no room, a newline ends it.
    static std::string GetSplitAtLength(const std::string& text, const UIFont* font, int width);
    // The same object, or one below it at any depth.
    // The widgets' bounds in `relativeTo`'s space, the height raised to
    // `lineHeight` or grown to its next multiple around a whole-unit centre.
    static engine::Bounds CalculateRelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content,
                                                        int lineHeight);
    static bool IsChild(const engine::GameObject* parent, const engine::GameObject* candidate);
};

}  // namespace zt
