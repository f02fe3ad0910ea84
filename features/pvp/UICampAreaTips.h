#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace zt {

class UILabel;

// The banner naming a stronghold area and the guild that holds it, in the
// layout of camp 1 or of the other camp, shown for the seconds it is given.
class UICampAreaTips : public engine::MonoBehaviour {
public:
    static constexpr const char* Camp1NodePath = "Camp1";
    static constexpr const char* Camp2NodePath = "Camp2";
    static constexpr const char* SceneLabel1Path = "Camp1/Scene";
    static constexpr const char* OwnerLabel1Path = "Camp1/Owner";
    static constexpr const char* SceneLabel2Path = "Camp2/Scene";
    static constexpr const char* OwnerLabel2Path = "Camp2/Owner";
    // Type-0 texts for an area nobody's guild holds.
    static constexpr const char* DefaultOwnerKey1 = "CampAreaNoOwner1";
    static constexpr const char* DefaultOwnerKey2 = "CampAreaNoOwner2";

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    using engine::MonoBehaviour::SetName;
    void SetName(const std::string& sceneName, std::string ownerText, int campId, float seconds);

    float showTime = 0.0f;

private:
    engine::Ref<engine::GameObject> camp1Node, camp2Node;
    engine::Ref<UILabel> sceneLabel1, ownerLabel1, sceneLabel2, ownerLabel2;
};

}  // namespace zt
