/*
 * Builds the configuration a test needs and puts it where the shell's managers look for it. Audio
 * and AnimationFx encode their rows at once but keep them aside; Install adds them to their
 * sheets, and a test may also fill the two public builders directly before that.
 */
#pragma once

#include <cstdint>
#include <string>

#include "config/BinaryFileConfigManager.h"
#include "config/BinarySheetConfigManager.h"
#include "config/XmlConfigManager.h"
#include "config/XmlSheetConfigManager.h"
#include "resources/update/HotfixManager.h"
#include "shell/SoundData.h"
#include "shell/SoundManager.h"
#include "testing/ConfigContainerWriter.h"

namespace zt::testing {

// Configuration containers for the shell's tests: objects and sheet rows
// are added, then Install writes both containers and opens them.
class ShellConfig {
public:
    ObjectContainerBuilder objects{BinaryFileConfigManager::FileName};
    SheetContainerBuilder sheets{BinarySheetConfigManager::FileName};

    ShellConfig() {
        sheets.IdSheet(SoundData::AudioSheetName);
    }

    ShellConfig& Audio(std::int32_t id, std::int32_t type, const std::string& names, std::int32_t playTimes = 1,
                       std::int32_t intervalMs = 0, float delayMs = 0.0f) {
        RowMessage row;
        // The numbers are record field numbers, and the parameters do not follow their order: type
        // goes to 16, after playTimes in 13.
        row.Int32(1, id).String(11, names).Float(12, delayMs).Int32(13, playTimes).Int32(16, type).Int32(17, intervalMs);
        audioRows_.push_back({id, row.bytes()});
        return *this;
    }
    ShellConfig& AnimationFx(std::int32_t id, const std::vector<std::int32_t>& audioIds) {
        RowMessage row;
        row.Int32(1, id);
        // Field 15 is repeated, once for each id in the given order; an empty list writes none.
        for (auto a : audioIds) row.Int32(15, a);
        fxRows_.push_back({id, row.bytes()});
        return *this;
    }

    void Install() {
        // A row goes to the sheet named last, so the audio rows must be added before IdSheet
        // switches to the effects sheet.
        for (auto& [id, bytes] : audioRows_) sheets.Row(id, "ConfAudio", bytes);
        sheets.IdSheet(SoundManager::AnimationFxSheetName);
        for (auto& [id, bytes] : fxRows_) sheets.Row(id, "ConfAnimationFxSet", bytes);
        objects.Build().WriteTo(HotfixManager::GetConfigPath(BinaryFileConfigManager::FileName));
        sheets.Build().WriteTo(HotfixManager::GetConfigPath(BinarySheetConfigManager::FileName));
        // The managers read the files just written, so they come last.
        XmlConfigManager::GetInstance()->Init();
        XmlSheetConfigManager::GetInstance()->Init();
    }

private:
    std::vector<std::pair<std::int32_t, std::string>> audioRows_, fxRows_;
};

}  // namespace zt::testing
