#include "platform/widgets/NGUITools.h"

#include "platform/engine/StaticState.h"
#include "platform/engine/Time.h"

namespace zt {

namespace {
std::vector<NGUITools::PlayedSound>& Played() {
    static std::vector<NGUITools::PlayedSound> played;
    static const bool hooked = [] {
        engine::StaticState::AddResetHook([] { played.clear(); });
        return true;
    }();
    (void)hooked;
    return played;
}
}  // namespace

void NGUITools::PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch) {
    if (!clip) return;
    Played().push_back({clip->name(), volume, pitch});
}

const std::vector<NGUITools::PlayedSound>& NGUITools::playedSounds() { return Played(); }

float RealTime::time() { return engine::Time::realtimeSinceStartup(); }

}  // namespace zt
