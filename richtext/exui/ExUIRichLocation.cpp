/*
 * Keeps distinct, non-empty location names in the order they were added, found by a linear search
 * on the name or by index.
 */
#include "richtext/exui/ExUIRichLocation.h"

namespace zt {

bool ExUIRichLocationList::AddLocation(std::string_view name) {
    if (name.empty() || GetLocation(name)) return false;
    auto location = std::make_unique<ExUIRichLocation>();
    location->SetLocation(name);
    // Entries are held by pointer, so pointers handed out earlier stay valid when the vector
    // grows.
    locations_.push_back(std::move(location));
    return true;
}

ExUIRichLocation* ExUIRichLocationList::GetLocation(std::string_view name) {
    for (const auto& location : locations_)
        if (location->EqualTo(name)) return location.get();
    return nullptr;
}

ExUIRichLocation* ExUIRichLocationList::GetLocation(int index) {
    return index >= 0 && index < GetCount() ? locations_[static_cast<size_t>(index)].get() : nullptr;
}

}  // namespace zt
