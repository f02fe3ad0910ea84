/*
 * Runs the life of one reusable floating text. The owner sets label, entity id, text, font size
 * and icon sizes first and the look last, since set_infoData starts Init, which reads them all.
 * Init places the text either on the interface plane or in the world, depending on the look's
 * use2DCamera, and starts the clip. OnUpdate then keeps it placed until EndCheck hands it back
 * through the callback, and Release readies it for its next use.
 */
#include "world/hud/UIHeadDynamicInfo.h"

#include "core/services/GameHost.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/Random.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UICamera.h"
#include "platform/widgets/UISprite.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIPanel.h"
#include "ui/widgets/UIRoot.h"
#include "world/entities/CharacterEntity.h"
#include "world/entities/EntityDisplay.h"
#include "world/entities/EntityManager.h"
#include "world/entities/HeadInfoMgr.h"
#include "world/hud/FloatTextAnimController.h"

namespace zt {

ZT_SCRIPT(UIHeadDynamicInfo, engine::MonoBehaviour) {}

void UIHeadDynamicInfo::set_infoData(const HeadBarInfoData* data) {
    // Release sets the look to null, so a reused text with the same look as before still passes
    // this test and is set up again.
    if (data == infoData) return;
    infoData = data;
    if (infoData) Init();
}

void UIHeadDynamicInfo::set_text(const std::string& value) {
    if (value == text) return;
    // Only stored here; the label receives it in Init, so a change after the look is set does not
    // show by itself.
    text = value;
}

void UIHeadDynamicInfo::Init() {
    if (!labelObj) labelObj = ObjectCommon::GetDirectChild(gameObject(), LabelName);
    if (label) {
        label->set_text(text);
        label->set_fontSize(fontSize > 0 ? fontSize : label->defaultFontSize());
    }
    if (!iconObj) iconObj = ObjectCommon::GetDirectChild(labelObj.get(), IconName);
    if (iconObj) iconObj->SetActive(false);
    UpdateHeadIcon();
    // Comes before InitDirection, which needs the viewCamera that is set here for texts in the
    // world.
    InitAddTo3DParent();
    UpdatePosition();
    InitDirection();
    InitFloatTextAnimController();
}

void UIHeadDynamicInfo::UpdateHeadIcon() {
    if (!iconObj || iconWidth == 0 || !label) return;
    const int labelWidth = label->width();
    // The icon's place depends on the label's width, so an unchanged width needs no work.
    if (labelWidth == lastLabelWidth) return;
    // Text without any font has no usable width yet; lastLabelWidth stays as it was, so the next
    // update tries again.
    if (!label->text().empty() && !label->bitmapFont() && !label->trueTypeFont()) return;
    iconObj->SetActive(true);
    lastLabelWidth = labelWidth;
    // Left of the text, centred on it vertically.
    iconObj->transform()->SetLocalPosition(engine::Vector3(
        static_cast<float>(iconOffsetX - (labelWidth + iconWidth) / 2),
        static_cast<float>(iconOffsetY + (label->height() - iconHeight) / 2), 0));
}

void UIHeadDynamicInfo::InitAddTo3DParent() {
    if (!infoData || infoData->use2DCamera) return;
    transform()->SetParent(Get3DCameraParent()->transform(), false);
    const float s = UIRoot::rootScale;
    transform()->SetLocalScale(engine::Vector3(4 * s, 4 * s, 1));
    viewCamera = engine::Camera::main();
}

void UIHeadDynamicInfo::UpdatePosition() {
    auto* entity = Singleton<EntityManager>::GetInstance()->GetEntity<CharacterEntity>(entityId);
    // Once the character is gone, the text stays where it was last placed while its clip plays on.
    if (!entity) return;
    engine::Vector3 point = entity->get_Display()->GetBonePosition(HeadBone, 0);
    if (!infoData || infoData->use2DCamera) {
        engine::Camera* uiCamera = UICamera::currentCamera();
        engine::Camera* mainCamera = engine::Camera::main();
        if (uiCamera && mainCamera) {
            // Texts over one head spread a little, so two at once do not cover each other.
            point += engine::Vector3(engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f),
                                     engine::Random::Range(-0.5f, 0.5f));
            // Goes through screen space, because the head is seen by the main camera and the text
            // by the interface camera; z is then flattened onto the interface plane.
            point = uiCamera->ScreenToWorldPoint(mainCamera->WorldToScreenPoint(point));
            point.z = 0;
        }
    }
    transform()->SetPosition(point);
    position = point;
}

void UIHeadDynamicInfo::InitDirection() {
    if (!infoData || infoData->use2DCamera || !viewCamera)
        transform()->SetRotation(engine::Quaternion::identity());
    else
        transform()->SetRotation(viewCamera->transform()->rotation());
}

void UIHeadDynamicInfo::Update3DDirection() {
    // Texts on the interface have no viewCamera and keep the rotation from InitDirection.
    if (viewCamera) transform()->SetRotation(viewCamera->transform()->rotation());
}

void UIHeadDynamicInfo::InitFloatTextAnimController() {
    if (!infoData || infoData->anim.empty() || !labelObj) return;
    if (!animController) {
        // Looks for a controller already on the label object before adding one, so reuse does not
        // stack up several.
        animController = labelObj->GetComponent<FloatTextAnimController>();
        if (!animController) animController = labelObj->AddComponent<FloatTextAnimController>();
    }
    // Drops any scale left on the label by earlier use before the clip starts.
    labelObj->transform()->SetLocalScale(engine::Vector3::one());
    animController->SetAnimClip(infoData->anim);
    animController->Stop();
    animController->Play();
}

bool UIHeadDynamicInfo::EndCheck() {
    // Without a controller the text counts as ended, so it is handed back at its first update.
    if (animController && !animController->IsAnimEnd()) return true;
    if (destroyCallBack) destroyCallBack(this);
    return false;
}

void UIHeadDynamicInfo::OnUpdate() {
    // After the hand-back the owner may have released the text, so nothing more is done with it in
    // this update.
    if (!EndCheck()) return;
    UpdateHeadIcon();
    if (infoData && infoData->followUser) UpdatePosition();
    Update3DDirection();
}

engine::GameObject* UIHeadDynamicInfo::Get3DCameraParent() {
    if (!cameraParent3D) {
        engine::GameObject* parent = engine::GameObject::Create(Parent3DName);
        parent->SetLayer(engine::LayerMask::NameToLayer(Parent3DLayer));
        parent->AddComponent<UIPanel>()->set_depth(1);
        // Keeps the shared parent across scene loads, as the static reference outlives any single
        // scene.
        engine::Object::DontDestroyOnLoad(parent);
        cameraParent3D = parent;
    }
    return cameraParent3D.get();
}

void UIHeadDynamicInfo::Release() {
    infoData = nullptr;
    entityId = UnusedEntityId;
    text.clear();
    position = engine::Vector3::zero();
    destroyCallBack = nullptr;
    if (label) label->set_text("");
    viewCamera = nullptr;
    // Init hides the icon, and UpdateHeadIcon shows it again only when the width differs from this
    // value; without the reset, a next text of equal width would have no icon.
    lastLabelWidth = 0;
    transform()->SetLocalPosition(hidePosition);
}

void UIHeadDynamicInfo::OnDestroy() {
    // Skips the cleanup when the game host is no longer running.
    if (!services::GameHost().running()) return;
    Release();
    label = nullptr;
    labelObj = nullptr;
    animController = nullptr;
}

}  // namespace zt
