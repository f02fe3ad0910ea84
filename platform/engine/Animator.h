#pragma once

#include <limits>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RuntimeAnimatorController.h"
#include "platform/engine/Tracked.h"

namespace engine {

enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

// What the animator reports of a state it plays.
struct AnimatorStateInfo {
    int fullPathHash = 0;   // hash of "Base Layer.<name>"
    int shortNameHash = 0;  // hash of the state name
    // Laps played: the fraction is the position in the clip, the integer part
    // counts completed laps (a clip that does not loop goes on past 1).
    float normalizedTime = 0.0f;
    float length = 0.0f;  // seconds of one lap
    float speed = 1.0f;
    bool loop = false;

    int nameHash() const { return fullPathHash; }
    bool IsName(std::string_view name) const;
};

// A clip the animator plays, with its share of the pose.
struct AnimatorClipInfo {
    AnimationClipPtr clip;
    float weight = 1.0f;
};

// The animator without poses. Its model, as the game relies on it:
// - a state's normalized time advances by dt × speed × state speed / clip length;
// - Play switches at once (ending any cross-fade); without a time it keeps
//   the position of the state already playing, else starts at 0;
// - CrossFade is a request applied by the next update (of the frame, or an
//   explicit Update, where Update(0) applies it without advancing time); the
//   fade lasts its normalized duration × the source state's length, during
//   which IsInTransition holds, the next state's info is readable and both
//   states advance; then the next state is current;
// - assigning a controller starts its first state at time 0, and so does
//   making the object inactive (the engine dropped the state then);
// - clip events whose time the normalized time crosses are sent to the
//   object by SendMessage(functionName, stringParameter).
// The engine updates every active, enabled animator once per frame, after
// the scripts' Update, on scaled time.
class Animator final : public Behaviour, public detail::Tracked<Animator> {
public:
    static constexpr float DefaultTime = -std::numeric_limits<float>::infinity();

    // The engine's hash of state and parameter names (CRC-32 of the UTF-8 text).
    static int StringToHash(std::string_view name);

    const RuntimeAnimatorControllerPtr& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(RuntimeAnimatorControllerPtr controller);

    float speed = 1.0f;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool applyRootMotion = false;

    void Play(std::string_view stateName, int layer = -1, float normalizedTime = DefaultTime);
    void Play(int stateHash, int layer = -1, float normalizedTime = DefaultTime);
    void PlayInFixedTime(std::string_view stateName, int layer = -1, float fixedTime = DefaultTime);
    void PlayInFixedTime(int stateHash, int layer = -1, float fixedTime = DefaultTime);
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedTime = DefaultTime);
    void CrossFade(int stateHash, float normalizedDuration, int layer = -1, float normalizedTime = DefaultTime);
    void CrossFadeInFixedTime(std::string_view stateName, float seconds, int layer = -1, float fixedTime = 0.0f);
    void CrossFadeInFixedTime(int stateHash, float seconds, int layer = -1, float fixedTime = 0.0f);

    // Applies pending requests, then advances by deltaTime seconds.
    void Update(float deltaTime);

    bool HasState(int layer, int stateHash) const;
    bool IsInTransition(int layer) const;
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    // Empty (hashes 0) when no cross-fade runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    // The clip of the current state; its weight falls from 1 to 0 over a cross-fade.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int layer) const;

protected:
    void OnActiveInHierarchyChanged(bool active) override;

private:
    struct Playing {
        int state = -1;
        double normalizedTime = 0.0;
        bool fresh = true;  // nothing played yet: an event at the start still fires
    };
    struct CrossFadeRequest {
        int state = -1;
        float duration = 0.0f;
        bool fixedDuration = false;
        float offset = 0.0f;
        bool fixedOffset = false;
    };

    int FindState(int hash) const;
    // The state a request names, or -1 after the engine's warning.
    int Resolve(int hash, int layer) const;
    float LengthOf(int state) const;
    AnimatorStateInfo InfoOf(const Playing& playing) const;
    void StartPlay(int state, double normalizedTime);
    void Request(int hash, float duration, bool fixedDuration, int layer, float offset, bool fixedOffset);
    void ApplyPending();
    void Advance(Playing& playing, double seconds);

    RuntimeAnimatorControllerPtr controller_;
    Playing current_;
    std::optional<Playing> next_;
    double fadeElapsed_ = 0.0;
    double fadeDuration_ = 0.0;
    std::optional<CrossFadeRequest> pending_;
};

}  // namespace engine
