#pragma once

#include <cstdint>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace zt {

class UIButton;
class UIItemNormalScr;
class UIParticleController;
class UISprite;
struct ConstellationFateInfo;

// One fate slot of the own-sign page, bound to its part of the page's
// prefab: the fate's texts, its fill, and either the raise with its cost or
// the award once the fate is full.
class UIConstellationFateItem {
public:
    static constexpr const char* FillPath = "Fill";
    static constexpr const char* RaisePath = "Raise";
    static constexpr const char* RaiseCostPath = "Raise/Cost";
    static constexpr const char* RaiseButtonPath = "Raise/Button";
    static constexpr const char* AwardPath = "Award";
    static constexpr const char* AwardButtonPath = "Award/Button";
    static constexpr const char* TakenPath = "Award/Taken";
    static constexpr const char* FillEffectPath = "FillEffect";
    static constexpr const char* FateEffectPath = "FateEffect";
    static constexpr const char* FateTypeKeyPattern = "ConstellationFateType_{0}";
    static constexpr const char* FateValueKey = "ConstellationFateValue";

    void InitUI(engine::GameObject* root);
    void OnInitItem(const ConstellationFateInfo* fateInfo);
    void PlayFateEffect();
    void OnClickUpFateBtn();
    void OnClickAwardBtn();

    std::int32_t fateType() const { return fateType_; }

private:
    UIItemNormalScr* slot_ = nullptr;
    UISprite* fill_ = nullptr;
    engine::GameObject* raise_ = nullptr;
    UIItemNormalScr* raiseCost_ = nullptr;
    engine::GameObject* award_ = nullptr;
    engine::GameObject* awardButton_ = nullptr;
    engine::GameObject* taken_ = nullptr;
    UIParticleController* fillEffect_ = nullptr;
    UIParticleController* fateEffect_ = nullptr;
    std::int32_t fateType_ = 0;
};

}  // namespace zt
