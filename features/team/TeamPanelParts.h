#pragma once

#include <functional>
#include <string>
#include <utility>

#include "config/ConfClientSetting.h"
#include "core/services/ClientSettings.h"
#include "features/team/TeamManager.h"
#include "features/team/TeamText.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/UIEventListener.h"
#include "ui/widgets/UILabel.h"

// What the team window's parts share: the manager, the team settings, texts
// and click binding.
namespace zt::teampanel {

inline TeamManager* Team() { return Singleton<TeamManager>::GetInstance(); }

inline const ConfTeamSetting* Setting() {
    return services::ClientSettings().get_team_setting();
}

// A team text (group 11) under a fixed key.
inline std::string Text(const char* key) { return TeamManager::FixedText(11, key); }

// The level range as the member part and the team rows show it: lowest, then highest.
inline constexpr const char* LevelRangeFormat = "{0}-{1}";
inline std::string LevelRangeText(int lowest, int highest) {
    return TeamTextFormat(LevelRangeFormat, {std::to_string(lowest), std::to_string(highest)});
}

inline void SetText(UILabel* label, const std::string& text) {
    if (label) label->set_text(text);
}

// Writes the label only when the text changes, so an unchanged redraw does
// not rebuild the label's geometry.
inline void SetTextIfChanged(UILabel* label, const std::string& text) {
    if (label && label->text() != text) label->set_text(text);
}

inline void Bind(engine::GameObject* go, std::function<void()> action) {
    if (!go) return;
    UIEventListener::Get(go)->onClick =
        UIEventListener::VoidDelegate([action = std::move(action)](engine::GameObject*) { action(); });
}

inline void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace zt::teampanel
