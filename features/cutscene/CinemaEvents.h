#pragma once

#include <cstdint>
#include <string>

#include "platform/cutscene/Cutscene.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Object.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Vector3.h"
#include "platform/runtime/Delegate.h"

namespace zt {

// The game's timeline events: each fires its class-wide hook (every
// subscriber in order, nothing without one) when the timeline passes it,
// and does nothing without an actor.
#define ZT_CINEMA_EVENT(Name, HandleSignature)                \
    class Name : public CinemaActorEvent {                    \
    public:                                                   \
        using Handle = runtime::Delegate<HandleSignature>;     \
        inline static Handle handle;                          \
        void Trigger(engine::GameObject* actor) override;     \

ZT_CINEMA_EVENT(PlayTitleEvent, void(const std::string&, const engine::Vector3&))
    // A fake actor's title comes from the cutscene's configuration; an empty id keeps the authored one.
    void SetTitleId(const std::string& id) {
        if (!id.empty()) titleId = id;
    }
    std::int32_t fakeActorId = 0;
    std::string titleId;
    engine::Vector3 position;
};
ZT_CINEMA_EVENT(HideTitleEvent, void())
};
ZT_CINEMA_EVENT(PlayPlotEvent, void(std::int32_t))
    std::int32_t plotId = 0;
};
ZT_CINEMA_EVENT(HidePlotEvent, void())
};
ZT_CINEMA_EVENT(PlayAsideEvent, void(std::int32_t))
    std::int32_t asideId = 0;
};
ZT_CINEMA_EVENT(HideAsideEvent, void())
};
// Alignments 2 and 3 show a text, the others an icon.
ZT_CINEMA_EVENT(PlaySubtitleEvent, void(std::int32_t, std::int32_t, const engine::Vector3&))
    using IconHandle = runtime::Delegate<void(std::int32_t, const std::string&, const engine::Vector3&)>;
    inline static IconHandle iconHandle;
    std::int32_t alignment = 0;
    std::int32_t textId = 0;
    std::string iconName;
    engine::Vector3 position;
};
ZT_CINEMA_EVENT(HideSubtitleEvent, void())
};
ZT_CINEMA_EVENT(PlayDialogeEvent, void(std::int32_t))
    std::int32_t dialogId = 0;
};
ZT_CINEMA_EVENT(PlayBubbleTalkEvent, void(std::int32_t, engine::Object*))
    std::int32_t talkId = 0;
    engine::Ref<engine::Object> talkObject;
};
ZT_CINEMA_EVENT(PlayMusicEvent, void(const std::string&))
    std::string musicName;
};
#undef ZT_CINEMA_EVENT

// Drives an animator state along the timeline: the state plays at the
// action's own time, so scrubbing shows the matching moment. A state the
// animator does not have is warned about once and the action skipped.
class PlayRvAnimator : public CinemaActorAction {
public:
    void Update() override;
    void Trigger(engine::GameObject* actor) override;
    void UpdateTime(engine::GameObject* actor, float time, float deltaTime) override;
    void End(engine::GameObject* actor) override {}

    engine::Ref<engine::Animator> animator;
    std::int32_t layer = -1;
    std::string stateName;
    float length = 1.0f;
    bool customDuration = false;

private:
    bool Resolves(engine::Animator& target);
    bool skipped_ = false;
};

// Holds the actor's rotation during the action (types 2 and 3) and puts it
// back where it stood at the start.
class ShakeCameraEvent : public CinemaActorAction {
public:
    void Trigger(engine::GameObject* actor) override;
    void UpdateTime(engine::GameObject* actor, float time, float deltaTime) override;
    void End(engine::GameObject* actor) override;
    void ShakeRotation(engine::GameObject* actor);
    void ShakePosition(engine::GameObject*) {}

    std::int32_t shakeType = 3;
    engine::Vector3 startPosition;
    engine::Quaternion startRotation;
    engine::Quaternion holdRotation;
};

// The events' menu entries in the kit's item registry.
void RegisterCinemaItemTypes();

}  // namespace zt
