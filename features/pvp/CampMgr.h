#pragma once

#include <string>
#include <unordered_map>
#include <utility>

#include "config/Confchange_camp.h"

#include "platform/engine/StaticState.h"

namespace zt {

namespace ConfRuntime {
class PBCampConfig;
}

// The camps of the camp battles. For now it names the camps it was told
// about; an unknown camp has the empty name.
class CampMgr {
public:
    static std::unordered_map<int, std::string>& campNames() {
        static std::unordered_map<int, std::string> names;
        return names;
    }
    // The head-block icon of a known camp ("camp_head_<id>"); empty for others.
    static std::string GetCampHeadIconByID(int campId) {
        return campNames().count(campId) ? "camp_head_" + std::to_string(campId) : std::string();
    }
    // The player has joined a camp; the camp messages set it.
    static bool& hasCamp() {
        static bool joined = false;
        return joined;
    }
    static bool get_hasCamp() { return hasCamp(); }
    // The camp settings; null until loaded. Their stronghold client part paces
    // the screen prompts' assist notices.
    static const ConfRuntime::PBCampConfig*& confCamp() {
        static const ConfRuntime::PBCampConfig* loaded = []() -> const ConfRuntime::PBCampConfig* {
            engine::StaticState::AddResetHook([] { confCamp() = nullptr; });
            return nullptr;
        }();
        return loaded;
    }
    static const ConfRuntime::PBCampConfig* get_confCamp() { return confCamp(); }
    // The configuration item of a camp, or none; set by whoever loads the
    // camp table.
    static std::unordered_map<int, ConfcampItem>& campItems() {
        static std::unordered_map<int, ConfcampItem>& items = []() -> std::unordered_map<int, ConfcampItem>& {
            static std::unordered_map<int, ConfcampItem> made;
            engine::StaticState::AddResetHook([] { made.clear(); });
            return made;
        }();
        return items;
    }
    static void SetCampItem(int campId, ConfcampItem item) { campItems()[campId] = std::move(item); }
    static const ConfcampItem* GetCampItemByID(int campId) {
        const auto found = campItems().find(campId);
        return found == campItems().end() ? nullptr : &found->second;
    }
    static std::string GetCampNameByID(int campId) {
        const auto found = campNames().find(campId);
        return found == campNames().end() ? std::string() : found->second;
    }
};

}  // namespace zt
