#pragma once

#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Vector3.h"
#include "ui/framework/UIPanelBase.h"

namespace zt {

class ClientEvent;
class PropertyChangeItem;

// Plays the last level-up's property changes: a row every PopInterval
// seconds, each new row pushing the earlier ones up by addY.
class LevelUpPropertyChangePanel : public UIPanelBase {
public:
    static constexpr const char* PanelName = "LevelUpPropertyChangePanel";
    static constexpr const char* RowParentPath = "Rows";
    static constexpr int PlayEvent = 44;
    static constexpr float PopInterval = 0.2f;
    // Beside the new row, at most this many earlier rows stay visible.
    static constexpr int VisibleEarlierRows = 7;

    engine::Ref<PropertyChangeItem> item;
    engine::Vector3 startPos = engine::Vector3::zero();
    float addY = 40.0f;

    void OnStart() override;
    void OnRegisterEvent() override;
    void OnClose() override;
    void Update() override;

    void Play();
    void PopPlay();

    bool isPlaying() const { return isPlaying_; }
    int index() const { return index_; }
    const std::vector<engine::Ref<PropertyChangeItem>>& items() const { return items_; }

private:
    void OnPlayEvent(const ClientEvent&) { Play(); }
    // Rows leaving the list are destroyed once faded (at once when they are).
    void ReleaseRows(bool now);

    std::vector<engine::Ref<PropertyChangeItem>> items_;
    int index_ = 0;
    bool isPlaying_ = false;
    float timer_ = 0.0f;
};

}  // namespace zt
