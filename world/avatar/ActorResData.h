#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace zt {

using ActorColors = std::shared_ptr<std::vector<engine::Color>>;

// Null arrays are equal to each other only; otherwise same length and
// pairwise equal colours.
inline bool SameColors(const ActorColors& a, const ActorColors& b) {
    if (!a || !b) return !a && !b;
    if (a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i)
        if (!((*a)[i] == (*b)[i])) return false;
    return true;
}

// One part of an appearance: its mesh prefab and colours (null: none).
class ActorElementData {
public:
    ActorElementData(std::string mesh, ActorColors colors = nullptr)
        : colors(std::move(colors)), mesh_(std::move(mesh)) {}
    const std::string& get_mesh() const { return mesh_; }
    void Change(std::string mesh, ActorColors newColors) {
        mesh_ = std::move(mesh);
        colors = std::move(newColors);
    }
    bool IsEqual(const std::string& mesh, const ActorColors& other) const {
        return mesh_ == mesh && SameColors(colors, other);
    }

    ActorColors colors;

private:
    std::string mesh_;
};

// A one-prefab actor: the prefab, which also names its clips.
class SimpleActorElementData {
public:
    SimpleActorElementData(std::string mesh, ActorColors colors = nullptr)
        : colors(std::move(colors)), mesh_(std::move(mesh)) {}
    const std::string& get_mesh() const { return mesh_; }
    bool IsEqual(const ActorColors& other) const { return SameColors(colors, other); }

    ActorColors colors;
    std::vector<std::string> Animations;

private:
    std::string mesh_;
};

// A character built from a skeleton and part slots (0 to 5; other slots are
// kept but not built).
class ActorResData {
public:
    bool SetActorBone(const std::string& name) {
        if (name.empty()) return false;
        ActorBone = name;
        return true;
    }
    const ActorElementData* GetElementData(int slot) const {
        auto found = elements.find(slot);
        return found == elements.end() ? nullptr : &found->second;
    }
    ActorElementData* GetElementData(int slot) {
        auto found = elements.find(slot);
        return found == elements.end() ? nullptr : &found->second;
    }
    // False (with a logged error) when the slot already holds the same part;
    // a different part is changed in place.
    bool AddData(int slot, const std::string& mesh, const ActorColors& colors);
    // Animations are the builder's and stay.
    void Clear() {
        ActorBone.clear();
        AnimContr.clear();
        elements.clear();
    }

    std::string ActorBone;
    std::map<int, ActorElementData> elements;
    std::string AnimContr;
    std::vector<std::string> Animations;
};

// A character's appearance with the effects hung on it.
class ActorData {
public:
    std::shared_ptr<ActorResData> actorResData;
    std::vector<int> attachFxIds;
};

}  // namespace zt
