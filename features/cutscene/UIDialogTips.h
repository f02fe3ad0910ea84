#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/runtime/Delegate.h"

namespace zt {

class NewUIRichLabel;
class UILabel;
class UITextureController;

// The HUD's speech tip: a portrait, a name and a text for a given time.
class UIDialogTips : public engine::MonoBehaviour {
public:
    static constexpr const char* PortraitPath = "Portrait";
    static constexpr const char* NamePath = "Name";
    static constexpr const char* ContentPath = "Content";
    static constexpr const char* PortraitKey = "npc_portrait";

    void Awake() override;
    void Update() override;
    void SetDialogInfo(std::int32_t npcId, const std::string& portraitName, const std::string& content, float seconds);
    void SwitchState() {}
    void ChagneToggleValue() {}

    float remainTime = 0.0f;
    engine::Ref<UITextureController> portrait;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<NewUIRichLabel> contentLabel;
    // Set by the HUD panel.
    runtime::Delegate<void()> onFinished;
};

}  // namespace zt
