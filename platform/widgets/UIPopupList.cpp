/*
 * Keeps a list of texts, a parallel list of data and the chosen text. The choice is stored as
 * text, not as a position, so its data is found by searching the items. Choosing closes the list
 * and runs onChange only when the text differs.
 */
#include "platform/widgets/UIPopupList.h"

#include <algorithm>

#include "platform/engine/StaticState.h"

namespace zt {

UIPopupList* UIPopupList::current = nullptr;

void UIPopupList::set_value(const std::string& value) {
    open_ = false;
    if (value == mSelectedItem) return;
    mSelectedItem = value;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { current = nullptr; });
        return true;
    }();
    (void)hooked;
    kit::EventDelegate::ExecuteAs(current, this, onChange);
}

std::string UIPopupList::data() const {
    // The first of several equal texts wins. A choice that is not among the items gives an empty
    // string.
    auto it = std::find(items.begin(), items.end(), mSelectedItem);
    const size_t index = static_cast<size_t>(it - items.begin());
    return it != items.end() && index < itemData.size() ? itemData[index] : std::string();
}

void UIPopupList::AddItem(const std::string& text, const std::string& data) {
    items.push_back(text);
    // Evens up the lists first: with 3 items and 1 data entry, a fourth item pads the data to 3,
    // so its own lands at index 3.
    itemData.resize(items.size() - 1);
    itemData.push_back(data);
}

void UIPopupList::RemoveItem(const std::string& text) {
    auto it = std::find(items.begin(), items.end(), text);
    if (it == items.end()) return;
    const size_t index = static_cast<size_t>(it - items.begin());
    items.erase(it);
    if (index < itemData.size()) itemData.erase(itemData.begin() + static_cast<std::ptrdiff_t>(index));
}

void UIPopupList::Clear() {
    items.clear();
    itemData.clear();
}

}  // namespace zt
