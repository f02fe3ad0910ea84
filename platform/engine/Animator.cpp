#include "platform/engine/Animator.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {

std::uint32_t Crc32(std::string_view text) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : text) crc = table[(crc ^ ch) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

const bool installed = [] {
    FrameDriver::AddSystem(FramePhase::AfterUpdate, [] {
        const float dt = Time::deltaTime();
        for (Animator* animator : Animator::Instances()) {
            if (!animator->gameObject() || animator->IsDestroying() || !animator->isActiveAndEnabled()) continue;
            if (!animator->runtimeAnimatorController()) continue;
            animator->Update(dt);
        }
    });
    return true;
}();

const std::string& LayerPrefix() {
    static const std::string prefix = "Base Layer.";
    return prefix;
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view name) const {
    const int hash = Animator::StringToHash(name);
    return hash != 0 && (hash == fullPathHash || hash == shortNameHash);
}

int Animator::StringToHash(std::string_view name) { return static_cast<int>(Crc32(name)); }

void Animator::SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr controller) {
    controller_ = std::move(controller);
    next_.reset();
    pending_.reset();
    fadeElapsed_ = fadeDuration_ = 0.0;
    current_ = Playing{};
    if (controller_ && !controller_->states().empty()) current_.state = 0;
}

void Animator::OnActiveInHierarchyChanged(bool active) {
    if (!active) SetRuntimeAnimatorController(controller_);
}

int Animator::FindState(int hash) const {
    if (!controller_) return -1;
    const auto& states = controller_->states();
    for (size_t i = 0; i < states.size(); ++i) {
        if (StringToHash(states[i].name) == hash || StringToHash(LayerPrefix() + states[i].name) == hash)
            return static_cast<int>(i);
    }
    return -1;
}

int Animator::Resolve(int hash, int layer) const {
    if (!controller_) {
        Debug::LogWarning("Animator is not playing an AnimatorController");
        return -1;
    }
    if (layer > 0) {
        Debug::LogWarning("Invalid Layer Index '" + std::to_string(layer) + "'");
        return -1;
    }
    const int state = FindState(hash);
    if (state < 0) Debug::LogWarning("Animator.GotoState: State could not be found");
    return state;
}

float Animator::LengthOf(int state) const {
    if (!controller_ || state < 0) return 0.0f;
    AnimationClipPtr clip = controller_->ClipOf(controller_->states()[state]);
    // A state without a clip lasts one second, as an empty state did.
    return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

AnimatorStateInfo Animator::InfoOf(const Playing& playing) const {
    AnimatorStateInfo info;
    if (!controller_ || playing.state < 0) return info;
    const auto& state = controller_->states()[playing.state];
    AnimationClipPtr clip = controller_->ClipOf(state);
    info.shortNameHash = StringToHash(state.name);
    info.fullPathHash = StringToHash(LayerPrefix() + state.name);
    info.normalizedTime = static_cast<float>(playing.normalizedTime);
    info.length = LengthOf(playing.state);
    info.speed = state.speed;
    info.loop = clip && clip->isLooping();
    return info;
}

void Animator::StartPlay(int state, double normalizedTime) {
    const bool same = state == current_.state && !next_;
    next_.reset();
    pending_.reset();
    fadeElapsed_ = fadeDuration_ = 0.0;
    if (std::isinf(normalizedTime) && normalizedTime < 0) {
        if (same) return;
        normalizedTime = 0.0;
    }
    current_ = Playing{state, normalizedTime, true};
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    Play(StringToHash(stateName), layer, normalizedTime);
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const int state = Resolve(stateHash, layer);
    if (state >= 0) StartPlay(state, normalizedTime);
}

void Animator::PlayInFixedTime(std::string_view stateName, int layer, float fixedTime) {
    PlayInFixedTime(StringToHash(stateName), layer, fixedTime);
}

void Animator::PlayInFixedTime(int stateHash, int layer, float fixedTime) {
    const int state = Resolve(stateHash, layer);
    if (state >= 0) StartPlay(state, std::isinf(fixedTime) ? fixedTime : fixedTime / LengthOf(state));
}

void Animator::CrossFade(std::string_view stateName, float normalizedDuration, int layer, float normalizedTime) {
    CrossFade(StringToHash(stateName), normalizedDuration, layer, normalizedTime);
}

void Animator::CrossFade(int stateHash, float normalizedDuration, int layer, float normalizedTime) {
    Request(stateHash, normalizedDuration, false, layer, std::isinf(normalizedTime) ? 0.0f : normalizedTime, false);
}

void Animator::CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer, float fixedTime) {
    CrossFadeInFixedTime(StringToHash(stateName), seconds, layer, fixedTime);
}

void Animator::CrossFadeInFixedTime(int stateHash, float seconds, int layer, float fixedTime) {
    Request(stateHash, seconds, true, layer, std::isinf(fixedTime) ? 0.0f : fixedTime, true);
}

void Animator::Request(int hash, float duration, bool fixedDuration, int layer, float offset, bool fixedOffset) {
    const int state = Resolve(hash, layer);
    if (state >= 0) pending_ = CrossFadeRequest{state, duration, fixedDuration, offset, fixedOffset};
}

void Animator::ApplyPending() {
    if (!pending_) return;
    CrossFadeRequest request = *pending_;
    pending_.reset();
    // A fade interrupted by another continues from the state it was fading to.
    if (next_) {
        current_ = *next_;
        next_.reset();
    }
    const double sourceLength = current_.state >= 0 ? LengthOf(current_.state) : 0.0;
    const double duration = request.fixedDuration ? request.duration : request.duration * sourceLength;
    const double offset = request.fixedOffset ? request.offset / LengthOf(request.state) : request.offset;
    if (current_.state < 0 || duration <= 0.0) {
        current_ = Playing{request.state, offset, true};
        fadeElapsed_ = fadeDuration_ = 0.0;
        return;
    }
    next_ = Playing{request.state, offset, true};
    fadeElapsed_ = 0.0;
    fadeDuration_ = duration;
}

void Animator::Advance(Playing& playing, double seconds) {
    if (playing.state < 0) return;
    const auto& state = controller_->states()[playing.state];
    const double from = playing.normalizedTime;
    const double to = from + seconds * state.speed / LengthOf(playing.state);
    const bool fromIncluded = playing.fresh;
    playing.normalizedTime = to;
    if (seconds > 0.0) playing.fresh = false;
    AnimationClipPtr clip = controller_->ClipOf(state);
    if (!clip || seconds <= 0.0 || !gameObject()) return;
    auto self = handle();
    for (const AnimationEvent& event : detail::EventsCrossed(*clip, from, to, fromIncluded)) {
        if (!self->object || !gameObject()) return;  // a receiver destroyed the animator
        gameObject()->SendMessage(event.functionName, runtime::Box(event.stringParameter),
                                  SendMessageOptions::DontRequireReceiver);
    }
}

void Animator::Update(float deltaTime) {
    if (!controller_) return;
    auto keep = controller_;
    ApplyPending();
    const double seconds = static_cast<double>(deltaTime) * speed;
    if (seconds <= 0.0) return;
    auto self = handle();  // an event receiver may destroy the animator at once
    Advance(current_, seconds);
    if (!self->object || controller_ != keep || !next_) return;
    Advance(*next_, seconds);
    if (!self->object || controller_ != keep || !next_) return;
    fadeElapsed_ += seconds;
    if (fadeElapsed_ >= fadeDuration_) {
        current_ = *next_;
        next_.reset();
        fadeElapsed_ = fadeDuration_ = 0.0;
    }
}

bool Animator::HasState(int layer, int stateHash) const { return layer == 0 && FindState(stateHash) >= 0; }

bool Animator::IsInTransition(int layer) const { return layer == 0 && next_.has_value(); }

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    return layer == 0 ? InfoOf(current_) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    return layer == 0 && next_ ? InfoOf(*next_) : AnimatorStateInfo{};
}

std::vector<AnimatorClipInfo> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    if (layer != 0 || !controller_ || current_.state < 0) return {};
    AnimationClipPtr clip = controller_->ClipOf(controller_->states()[current_.state]);
    if (!clip) return {};
    const float weight = next_ && fadeDuration_ > 0.0 ? static_cast<float>(1.0 - fadeElapsed_ / fadeDuration_) : 1.0f;
    return {AnimatorClipInfo{std::move(clip), weight}};
}

}  // namespace engine
