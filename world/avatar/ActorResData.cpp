/*
 * Fills a character's part slots: a free slot gets a new element, an occupied one is overwritten
 * unless it already matches.
 */
#include "world/avatar/ActorResData.h"

#include "platform/engine/Debug.h"

namespace zt {

bool ActorResData::AddData(int slot, const std::string& mesh, const ActorColors& colors) {
    auto found = elements.find(slot);
    if (found == elements.end()) {
        elements.emplace(slot, ActorElementData(mesh, colors));
        return true;
    }
    // Colours compare by content, so separate arrays with equal values count as the same part.
    if (found->second.IsEqual(mesh, colors)) {
        engine::Debug::LogError("ActorResData: slot " + std::to_string(slot) + " already holds " + mesh);
        return false;
    }
    found->second.Change(mesh, colors);
    return true;
}

}  // namespace zt
