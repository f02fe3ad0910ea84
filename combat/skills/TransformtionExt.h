#pragma once

#include <cstdint>
#include <string>

#include "core/BaseEntityExt.h"

namespace zt {

class CharacterEntity;
class CharacterInstance;

// A character turned into a creature for a while: the model of a
// ConfTransformation row shown where the entity stands, the row's attach
// effect set played at the start and at the end, and the end on the first
// frame after its time (engine frame time). The entity hides and shows its
// own model (CharacterEntity::Transformation and ReleaseTransformation).
class TransformtionExt : public BaseEntityExt {
public:
    explicit TransformtionExt(CharacterEntity* owner);

    // False, changing nothing, when the row is missing.
    bool Transformation(std::int32_t id, float radius, float duration);
    void ReleaseTransformation();
    void OnUpdate();
    bool IsAnimationPlaying(const std::string& name, int loops) const;
    bool get_Active() const;
    float get_TransformationTime() const { return TransformationTime; }
    void set_TransformationTime(float time) { TransformationTime = time; }
    void Dispose() {}

    CharacterInstance* get_transformInstance() const { return transformInstance; }
    std::int32_t get_transformationId() const { return transformationId; }

private:
    void PlayAttachFx(std::int32_t fxSetId) const;

    CharacterEntity* owner_;
    CharacterInstance* transformInstance = nullptr;
    std::int32_t transformationId = 0;
    float TransformationTime = 0;
};

}  // namespace zt
