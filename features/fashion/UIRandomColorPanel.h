#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"

namespace engine {
class GameObject;
}

namespace zt {

class TweenRotation;
class UIItemNormalScr;
class UILabel;
class UISprite;

// The random colour page of the colour window: roll a random colour for the
// chosen block (the wheel turns twice and stops on it), switch the preview
// between the rolled and the saved colours, save the roll.
// Children: "PreviewBtn" (with "Label"), "SaveBtn", "RollBtn", "Wheel"
// (sprite and rotation tween), "Cost" (item slot).
class UIRandomColorPanel : public engine::MonoBehaviour {
public:
    static constexpr const char* PreviewBtnPath = "PreviewBtn";
    static constexpr const char* PreviewLabelPath = "PreviewBtn/Label";
    static constexpr const char* SaveBtnPath = "SaveBtn";
    static constexpr const char* RollBtnPath = "RollBtn";
    static constexpr const char* WheelPath = "Wheel";
    static constexpr const char* CostPath = "Cost";
    // Static texts (group 13) of the preview button.
    static constexpr const char* PreviewOnKey = "FashionPreviewSaved";
    static constexpr const char* PreviewOffKey = "FashionPreviewRolled";
    static constexpr int LockedCode = 51803;
    static constexpr int RollEndCode = 51802;
    static constexpr int NothingToPreviewCode = 51804;

    void Awake() override;
    void Fresh();
    void StartRoll(float angle);
    void OnRollPlayEnd();
    void OnClickColourBtn();
    void OnClickPreviewBtn();
    void OnClickSaveBtn();
    // Waits `animTime` of game time, then marks the page played at the
    // unscaled time of that frame.
    engine::IEnumerator StartPlayAnim();

    // Set on the prefab.
    float animTime = 0.0f;
    bool isPlayed = false;
    float playedTime = 0.0f;

    UILabel* previewLabel = nullptr;
    UISprite* wheel = nullptr;
    TweenRotation* wheelTween = nullptr;
    UIItemNormalScr* costSlot = nullptr;

private:
    void Find();
    bool found_ = false;
};

}  // namespace zt
