#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"

namespace zt {

// The resource updater. There is no manifest service yet: an update ends on
// the next frame with nothing to download.
class UpdateController : public engine::MonoBehaviour {
public:
    static UpdateController* instance();

    void BeginUpdate();
    void Update() override;

    // One information line with the text, the frame number and the date and time.
    static void UpdateLog(std::string_view text);

private:
    bool updating_ = false;
};

}  // namespace zt
