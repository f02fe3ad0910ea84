#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zt {

class ClientEvent;
class IHudPanelToggleChange;
class IHudTrigger;
class UIPanelBase;

// A part another folder contributes to a composing panel. The functions are
// written in the part's own folder, where its type is complete; the composer
// keeps a typed reference member for it and calls only these. Any of them may
// be null: the composer then skips that step for the part.
template <class Composer>
struct PanelPart {
    // Finds or adds the part and stores it in the composer's member.
    void (*attach)(Composer&) = nullptr;
    // Registers the composer's events that reach the part.
    void (*bindEvents)(Composer&) = nullptr;
    // The part as a panel; null while it is missing.
    UIPanelBase* (*panel)(const Composer&) = nullptr;
    IHudPanelToggleChange* (*toggle)(const Composer&) = nullptr;
    IHudTrigger* (*trigger)(const Composer&) = nullptr;
    void (*close)(Composer&) = nullptr;
    void (*remove)(Composer&) = nullptr;
    // A composer event the part answers.
    void (*handle)(Composer&, const ClientEvent&) = nullptr;
};

// The parts of one composer by path. The composer keeps its own order of
// paths, so the order of registration does not matter; the shell registers
// every folder's parts at start-up, and again after a process reset, which
// replaces each part by the same one.
template <class Composer>
class PanelParts {
public:
    // A second part under the same path replaces the first.
    static void Register(std::string_view path, PanelPart<Composer> part) {
        for (auto& [name, existing] : table()) {
            if (name == path) {
                existing = part;
                return;
            }
        }
        table().emplace_back(std::string(path), part);
    }

    // Null while nothing is registered under the path.
    static const PanelPart<Composer>* Find(std::string_view path) {
        for (const auto& [name, part] : table())
            if (name == path) return &part;
        return nullptr;
    }

    // Leaves the composer with its own parts only, as a folder alone has it.
    static void Clear() { table().clear(); }

private:
    static std::vector<std::pair<std::string, PanelPart<Composer>>>& table() {
        static std::vector<std::pair<std::string, PanelPart<Composer>>> parts;
        return parts;
    }
};

}  // namespace zt
