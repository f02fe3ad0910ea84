#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Color.h"

namespace zt {

// One part of an appearance: its mesh prefab and colours (null: none).
class ActorElementData {
public:
    ActorElementData(std::string mesh, std::shared_ptr<std::vector<engine::Color>> colors = nullptr)
        : colors(std::move(colors)), mesh_(std::move(mesh)) {}
    const std::string& get_mesh() const { return mesh_; }

    std::shared_ptr<std::vector<engine::Color>> colors;

private:
    std::string mesh_;
};

// A one-prefab actor: the prefab, which also names its clips.
class SimpleActorElementData {
public:
    SimpleActorElementData(std::string mesh, std::shared_ptr<std::vector<engine::Color>> colors = nullptr)
        : colors(std::move(colors)), mesh_(std::move(mesh)) {}
    const std::string& get_mesh() const { return mesh_; }

    std::shared_ptr<std::vector<engine::Color>> colors;
    std::vector<std::string> Animations;

private:
    std::string mesh_;
};

// A character built from a skeleton and part slots.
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

    std::string ActorBone;
    std::map<int, ActorElementData> elements;
    std::string AnimContr;
    std::vector<std::string> Animations;
};

}  // namespace zt
