#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
}

namespace zt {

class UILabel;
class UISprite;

// A treasure name written vertically, one character per label, in the
// layout of 3, 4 or 5 labels that fits it. Children under the plate's root:
// "Name3", "Name4", "Name5", each with "Char1", "Char2", ...
class TreasureNamePlate {
public:
    static constexpr int MinLength = 3, MaxLength = 5;

    void Find(engine::GameObject* root);
    // Nothing for an empty name; else every layout hidden and, for 3 to 5
    // characters, that layout shown with one character per label.
    void RefreshName(std::string_view name);
    // The characters of a UTF-8 text, each a whole code point.
    static std::vector<std::string> SplitCharacters(std::string_view text);

    engine::GameObject* layout(int length) const;
    UILabel* label(int length, int index) const;

private:
    std::array<engine::GameObject*, 3> roots_{};
    std::array<std::vector<UILabel*>, 3> labels_{{std::vector<UILabel*>(3), std::vector<UILabel*>(4),
                                                  std::vector<UILabel*>(5)}};
};

// The four state markers of a treasure, shared by the window and the list
// rows. Children: "Fight" and "RedPoint" (sprites), "CanUnlock" (label),
// "Locked" (sprite).
class TreasureStateMarkers {
public:
    void Find(engine::GameObject* root);
    // All hidden, then the ones the treasure's state asks for; false (and
    // nothing shown) when one of the four widgets is missing.
    bool Refresh(std::int32_t treasureId);

    UISprite* fight = nullptr;
    UISprite* redPoint = nullptr;
    UILabel* canUnlock = nullptr;
    UISprite* locked = nullptr;
};

}  // namespace zt
