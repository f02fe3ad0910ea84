/*
 * Fills the name plate and the state markers of a treasure. Both classes work in two steps: Find
 * looks up the child widgets under a root and caches the pointers, and the refresh methods then
 * work on those pointers alone. A name is split into characters, and their count picks the layout.
 * The markers take their state from the treasure controller at the time of the call.
 */
#include "features/growth/treasure/TreasureNamePlate.h"

#include "features/growth/treasure/TreasureController.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Utf16.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"

namespace zt {

namespace {
void SetActive(engine::Component* widget, bool active) {
    if (widget) widget->gameObject()->SetActive(active);
}
}  // namespace

// Layouts are stored at length minus MinLength, so "Name4" lands in slot 1 with labels
// "Name4/Char1" to "Name4/Char4". The children count from 1, the arrays from 0.
void TreasureNamePlate::Find(engine::GameObject* root) {
    for (int length = MinLength; length <= MaxLength; ++length) {
        const std::string base = "Name" + std::to_string(length);
        roots_[length - MinLength] = ObjectCommon::GetChild(root, base);
        for (int i = 0; i < length; ++i)
            labels_[length - MinLength][i] =
                ObjectCommon::GetChildComponent<UILabel>(root, base + "/Char" + std::to_string(i + 1));
    }
}

std::vector<std::string> TreasureNamePlate::SplitCharacters(std::string_view text) {
    // Through UTF-16 so that a surrogate pair stays one character and bad bytes
    // read as one replacement character each, as the runtime counts them.
    const std::u16string units = runtime::Utf16::ToUtf16(text);
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        // The bound on i + 1 is tested before the next unit is read, so a high surrogate at the
        // very end counts as a character of its own. A letter followed by an emoji outside the
        // basic plane gives three units but two characters.
        const bool pair = units[i] >= 0xD800 && units[i] <= 0xDBFF && i + 1 < units.size() &&
                          units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF;
        characters.push_back(runtime::Utf16::ToUtf8(std::u16string_view(units).substr(i, pair ? 2 : 1)));
        // Steps over the low half, which was already taken; the loop's own increment then moves to
        // the next character.
        if (pair) ++i;
    }
    return characters;
}

// An empty name leaves the plate as it was, while a name of unsupported length hides it: with two
// or six characters the layouts are switched off and none comes back on.
void TreasureNamePlate::RefreshName(std::string_view name) {
    if (name.empty()) return;
    for (engine::GameObject* root : roots_)
        if (root) root->SetActive(false);
    const std::vector<std::string> characters = SplitCharacters(name);
    const int length = static_cast<int>(characters.size());
    // This range check also guards the array indexes below.
    if (length < MinLength || length > MaxLength) return;
    if (engine::GameObject* root = roots_[length - MinLength]) root->SetActive(true);
    for (int i = 0; i < length; ++i)
        if (UILabel* label = labels_[length - MinLength][i]) label->set_text(characters[i]);
}

engine::GameObject* TreasureNamePlate::layout(int length) const {
    return length >= MinLength && length <= MaxLength ? roots_[length - MinLength] : nullptr;
}

UILabel* TreasureNamePlate::label(int length, int index) const {
    // The index must fit the layout asked for, not the longest one: label(4, 3) reads the last
    // label of "Name4", and label(4, 4) gives null.
    if (length < MinLength || length > MaxLength || index < 0 || index >= length) return nullptr;
    return labels_[length - MinLength][index];
}

void TreasureStateMarkers::Find(engine::GameObject* root) {
    fight = ObjectCommon::GetChildComponent<UISprite>(root, "Fight");
    redPoint = ObjectCommon::GetChildComponent<UISprite>(root, "RedPoint");
    canUnlock = ObjectCommon::GetChildComponent<UILabel>(root, "CanUnlock");
    locked = ObjectCommon::GetChildComponent<UISprite>(root, "Locked");
}

bool TreasureStateMarkers::Refresh(std::int32_t treasureId) {
    // Leaves before touching a marker, so a false result means no marker was changed.
    if (!fight || !redPoint || !canUnlock || !locked) return false;
    SetActive(fight, false);
    SetActive(redPoint, false);
    SetActive(canUnlock, false);
    SetActive(locked, false);
    TreasureController* treasures = SingleBase<TreasureController>::GetInstance();
    // For an owned treasure the fight mark and the red point are independent and may show
    // together. For one not owned, exactly one of the unlock label and the lock shows.
    if (const Treasure* owned = treasures->GetTreasure(treasureId)) {
        SetActive(fight, owned->id == treasures->get_equipId());
        SetActive(redPoint, owned->CanUpgrade());
    } else {
        const bool unlockable = TreasureController::CanUnlock(treasureId);
        SetActive(canUnlock, unlockable);
        SetActive(locked, !unlockable);
    }
    return true;
}

}  // namespace zt
