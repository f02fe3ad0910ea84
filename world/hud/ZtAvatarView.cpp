/*
 * Shows a live model in a window, either filmed into an atlas sprite or handed to a
 * custom-material widget. Awake binds the child widget; a show call then runs BeginShow, which
 * drops the old model, and ShowInstance, which places and frames the new one and waits for it to
 * load. LoadedCallBack sets layers, plays a waiting animation and runs the subclass hooks around
 * the caller's callback. Renderer and atlas come from the Shared state a subclass supplies, so its
 * views draw through the same pair. Disabling or destroying the view hands the model back while
 * the game runs.
 */
#include "world/hud/ZtAvatarView.h"

#include "config/ConfCameraRenderProperty.h"
#include "config/ConfClientSetting.h"
#include "config/ConfItemBase.h"
#include "config/XmlSheetConfigManager.h"
#include "core/services/ClientSettings.h"
#include "core/services/GameHost.h"
#include "platform/engine/Collider.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/ScriptRegistry.h"
#include "platform/widgets/UIAtlas.h"
#include "platform/widgets/UISprite.h"
#include "ui/manager/ZtUIEventListener.h"
#include "ui/widgets/ObjectCommon.h"
#include "ui/widgets/UICustomMaterial.h"
#include "ui/widgets/UIPanel.h"
#include "world/avatar/ActorInstance.h"
#include "world/avatar/ActorManager.h"
#include "world/avatar/ActorResData.h"
#include "world/avatar/Avatar.h"
#include "world/avatar/ItemInstance.h"
#include "world/entities/EntityManager.h"
#include "world/entities/PlayerEntity.h"
#include "world/entities/UserEntity.h"

namespace zt {

ZT_SCRIPT(ZtAvatarView, engine::MonoBehaviour) {
    // The strings are the names the fields are registered under and need not match the members:
    // "Layer" fills layer.
    t.Field("canRotate", &ZtAvatarView::canRotate);
    t.Field("renderToTexture", &ZtAvatarView::renderToTexture);
    t.Field("Layer", &ZtAvatarView::layer);
    t.Field("parentObject", &ZtAvatarView::parentObject);
    t.Field("cameraType", &ZtAvatarView::cameraType);
}

namespace {

const char* CameraSheet = "ConfCameraRenderProperty";

// Starts from the renderer's default square and takes both sides from the avatar setting when
// there is one. The atlas rectangle and the renderer both ask here, so sprite and texture agree in
// size.
void RenderTextureSize(int& width, int& height) {
    width = height = Avatar::DefaultTextureSize;
    if (const ConfAvatarSetting* setting = services::ClientSettings().get_avatarSetting()) {
        width = setting->rendertexture_width();
        height = setting->rendertexture_height();
    }
}

}  // namespace

// Defaulted here and not in the header, because unique_ptr needs the complete Avatar type to
// destroy it and the header merely forward-declares it.
ZtAvatarView::Shared::Shared() = default;
ZtAvatarView::Shared& ZtAvatarView::Shared::operator=(Shared&&) noexcept = default;
ZtAvatarView::Shared::~Shared() = default;

Avatar* ZtAvatarView::Shared::Renderer() {
    if (!avatar) avatar = std::make_unique<Avatar>();
    return avatar.get();
}

// Looked up from the name at each call, so a changed layer name counts from the next use.
int ZtAvatarView::LayerNumber() const { return engine::LayerMask::NameToLayer(layer); }

// --- set-up -------------------------------------------------------------------------------

void ZtAvatarView::Awake() {
    // The mode picks which child is bound. If no child comes back, Awake stops before
    // EnableRotate, and the view has no widget to show on or drag.
    if (renderToTexture) {
        UISprite* child = ObjectCommon::AddChildComponent<UISprite>(gameObject(), SpriteChildName);
        if (!child) return;
        sprite = child;
        depth = child->depth();
        // The prefab position is the base for the camera row's sideways shift. Adding to it, and
        // not to the current position, keeps shifts from piling up over several shows.
        spriteHomePos = child->transform()->localPosition();
        LoadUserAvatarAtlas();
    } else {
        UICustomMaterial* child = ObjectCommon::AddChildComponent<UICustomMaterial>(gameObject(), CustomChildName);
        if (!child) return;
        customMaterial = child;
        ChangeLayer();
        depth = child->depth();
    }
    EnableRotate();
}

void ZtAvatarView::LoadUserAvatarAtlas() {
    if (!userAtlas) {
        // The atlas is an asset of the run: made once per kind, it outlives panels and scenes.
        std::shared_ptr<UIAtlas>& atlas = shared().atlas;
        // Views of a kind take a share of one atlas; the member keeps it alive for this view even
        // if the shared state is reset.
        if (!atlas) {
            atlas = std::make_shared<UIAtlas>();
            atlas->SetName(AtlasName());
        }
        userAtlas = atlas;
    }
    // The sprite entry is written once per atlas, so its size is the one that held when the first
    // view of the kind woke.
    if (userAtlas->GetSprite(AtlasName())) return;
    int width = 0, height = 0;
    RenderTextureSize(width, height);
    UISpriteData data;
    data.name = AtlasName();
    data.SetRect(0, 0, width, height);
    userAtlas->spriteList.clear();
    userAtlas->spriteList.push_back(data);
    userAtlas->texWidth = width;
    userAtlas->texHeight = height;
}

void ZtAvatarView::EnableRotate() {
    UIWidget* widget = get_Widget();
    // Also covers a view that may not turn: it gets no collider and no drag handler here.
    if (!widget || !canRotate) return;
    engine::GameObject* go = widget->gameObject();
    engine::BoxCollider* box = go->GetComponent<engine::BoxCollider>();
    // A collider set up beforehand keeps its size; a new one takes the widget's, so a 200 by 300
    // widget gets a box of (200, 300, 0).
    if (!box) {
        box = go->AddComponent<engine::BoxCollider>();
        box->size = engine::Vector3(static_cast<float>(widget->width()), static_cast<float>(widget->height()), 0.0f);
    }
    box->SetEnabled(true);
    // The handler holds a Ref and tests it at each drag, because the listener sits on the widget's
    // object and not on the view.
    engine::Ref<ZtAvatarView> self(this);
    ZtUIEventListener::Get(go)->onDrag = [self](engine::GameObject*, engine::Vector2 delta) {
        if (ZtAvatarView* view = self.get()) view->OnDragAvatar(delta);
    };
}

engine::Transform* ZtAvatarView::get_activeRootTran() {
    // Found by name, so both kinds of view end up with the same root. DontDestroyOnLoad keeps it,
    // and the cameras under it, through scene changes.
    engine::GameObject* root = engine::GameObject::Find(RootName);
    if (!root) {
        root = engine::GameObject::Create(RootName);
        engine::Object::DontDestroyOnLoad(root);
    }
    return root->transform();
}

ActorInstance* ZtAvatarView::get_ActorInstance() const { return actorInstance.get(); }
UISprite* ZtAvatarView::get_sprite() const { return sprite.get(); }
UICustomMaterial* ZtAvatarView::get_customMaterial() const { return customMaterial.get(); }

UIWidget* ZtAvatarView::get_Widget() const {
    if (renderToTexture) return sprite.get();
    return customMaterial.get();
}

// --- depth and layer ----------------------------------------------------------------------

void ZtAvatarView::set_Depth(int value) {
    if (value == depth) return;
    depth = value;
    ChangeDepth();
}

// With a custom widget the change is passed on at once. In render-texture mode just the name
// changes, and a model already loaded keeps its layer until another one loads.
void ZtAvatarView::set_Layer(const std::string& value) {
    if (value == layer) return;
    layer = value;
    ChangeLayer();
}

void ZtAvatarView::ChangeDepth() {
    // Re-sorted by its panel; the widget's own depth is the prefab's.
    UICustomMaterial* widget = customMaterial.get();
    if (!widget) return;
    if (UIPanel* panel = widget->panel()) {
        panel->RemoveWidget(widget);
        panel->AddWidget(widget);
    }
}

void ZtAvatarView::ChangeLayer() {
    if (UICustomMaterial* widget = customMaterial.get()) widget->set_Layer(layer);
}

// --- showing ------------------------------------------------------------------------------

void ZtAvatarView::BeginShow(OnLoadUIEntity callBack) {
    // Must come before a show call records what it shows: RemoveEntity runs OnModelRemoved, which
    // may clear such records. The callback is stored afterwards and replaces the previous one,
    // even with an empty one.
    RemoveEntity();
    loadedCallBack = std::move(callBack);
}

void ZtAvatarView::ShowInstance(ActorInstance* instance, std::optional<int> cameraId) {
    // Stored before the null check, so a failed creation leaves the view empty.
    actorInstance = instance;
    if (!instance) return;
    SetActorInstance();
    // Without a camera id the renderer, atlas and sprite are not touched. An id of 0 is not the
    // same: it still runs the framing step.
    if (cameraId) SetCameraRenderProperty(*cameraId);
    engine::Ref<ZtAvatarView> self(this);
    engine::Ref<ActorInstance> shown(instance);
    // A pooled instance keeps its last callback: only the model this view still shows counts.
    instance->AddLoadedCallBack(ActorInstance::Action([self, shown] {
        ZtAvatarView* view = self.get();
        if (view && shown && view->actorInstance.get() == shown.get()) view->LoadedCallBack();
    }));
}

void ZtAvatarView::ShowUserClone() {
    if (UserEntity* user = Singleton<EntityManager>::GetInstance()->get_userEntity())
        ShowInstance(user->GetCloneEntityInstance(), user->GetAvatarId());
}

void ZtAvatarView::ShowPlayerClone(int entityId) {
    if (PlayerEntity* player = Singleton<EntityManager>::GetInstance()->GetEntity<PlayerEntity>(entityId))
        ShowInstance(player->GetCloneEntityInstance(), player->GetAvatarId());
}

void ZtAvatarView::ShowItem(int itemId) {
    // A missing row, or one without client data, ends the call with the view already emptied by
    // BeginShow.
    const auto* row = XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfItemBase>(itemId, true);
    if (!row || !row->item_client()) return;
    ActorElementData mesh(row->item_client()->item_mesh());
    ShowInstance(Singleton<ActorManager>::GetInstance()->GetItemInstance(mesh), std::nullopt);
}

void ZtAvatarView::SetActorInstance() {
    ActorInstance* instance = actorInstance.get();
    if (!instance || !instance->gameObject()) return;
    engine::Transform* model = instance->transform();
    if (renderToTexture) {
        instance->SetControllerBound(engine::Vector3(0.0f, 1.0f, 0.0f), 0.5f, 2.0f);
        // A filmed model is not parented to the panel; it stands at the kind's own spot in the
        // world, away from the scene.
        model->SetPosition(FilmPosition());
        return;
    }
    engine::GameObject* parent = parentObject.get();
    if (!parent) return;
    // SetParent with false keeps the local values instead of the world pose; position and scale
    // are then reset so that the parent alone decides size and facing. At scale 1 under a parent
    // of 180, one model unit becomes 180 panel units, and the half turn about y applies to the
    // parent, leaving the model's local rotation free for drags.
    model->SetParent(parent->transform(), false);
    model->SetLocalPosition(engine::Vector3::zero());
    OnParented(model);
    model->SetLocalScale(engine::Vector3::one());
    parent->transform()->SetLocalScale(engine::Vector3(180.0f, 180.0f, 180.0f));
    parent->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 180.0f, 0.0f));
}

void ZtAvatarView::SetCameraRenderProperty(int cameraId) {
    float offsetX = 0.0f;
    ActorInstance* instance = actorInstance.get();
    if (renderToTexture && instance) {
        // A missing row is passed on as null and leaves the shift at 0.
        const ConfCameraRenderProperty* prop =
            XmlSheetConfigManager::GetInstance()->GetEntitySheetById<ConfCameraRenderProperty>(cameraId, CameraSheet);
        int width = 0, height = 0;
        RenderTextureSize(width, height);
        Avatar* avatar = shared().Renderer();
        avatar->Init(instance->gameObject(), LayerNumber(), cameraType, get_activeRootTran(), prop, width, height,
                     gameObject());
        engine::MaterialPtr material = avatar->GetFullAvatar();
        // The material goes into the atlas shared by the kind, so it reaches other views that use
        // the same atlas.
        if (userAtlas) userAtlas->spriteMaterial = material;
        if (prop) offsetX = prop->halfrenderoffsetx();
    }
    if (UISprite* shown = sprite.get()) {
        shown->set_atlas(userAtlas);
        shown->set_spriteName(AtlasName());
        // With a home position of (5, 0, 0) and a row shift of 12 the sprite lands at (17, 0, 0).
        shown->transform()->SetLocalPosition(spriteHomePos + engine::Vector3(offsetX, 0.0f, 0.0f));
    }
}

void ZtAvatarView::LoadedCallBack() {
    ActorInstance* instance = actorInstance.get();
    if (!instance) return;
    engine::GameObject* model = instance->gameObject();
    if (renderToTexture) {
        // The layer is set on the whole hierarchy after loading, since the parts are not there
        // before. It is the same number that was given to the renderer.
        ObjectCommon::SetObjAllChildLayer(model, LayerNumber());
    } else if (UICustomMaterial* widget = customMaterial.get()) {
        ChangeDepth();
        ChangeLayer();
        widget->setCustomObject(model);
    }
    // Played before the hooks and the callback, and cleared whether or not the model accepted it,
    // so it is tried once.
    if (!pendingAnim.empty()) {
        instance->PlayAnim(pendingAnim, true, 1.0f, 0.0f);
        pendingAnim.clear();
    }
    PrepareLoadedModel(model);
    if (loadedCallBack) loadedCallBack();
    // The callback may have shown another model.
    if (ActorInstance* now = actorInstance.get()) FinishLoadedModel(now->gameObject());
}

bool ZtAvatarView::PlayAnim(const std::string& name) {
    ActorInstance* instance = actorInstance.get();
    if (!instance) return false;
    // A refused name is stored and overwrites an earlier one, so the last request wins when the
    // model loads. Without a model nothing is stored.
    if (instance->PlayAnim(name, true, 1.0f, 0.0f)) return true;
    pendingAnim = name;
    return false;
}

void ZtAvatarView::OnDragAvatar(const engine::Vector2& delta) {
    ActorInstance* instance = actorInstance.get();
    if (!instance || !canRotate) return;
    engine::Transform* model = instance->transform();
    // The turn is multiplied from the left, which makes it a turn about the world's up axis. The
    // sign is flipped: a drag of 30 to the right turns by -30 degrees, read back as 330.
    model->SetRotation(engine::Quaternion::AngleAxis(-delta.x, engine::Vector3::up()) * model->rotation());
    OnTurned(model);
}

// --- tear-down ------------------------------------------------------------------------------

void ZtAvatarView::RemoveEntity() {
    // Called before the null check, so a subclass clears its records even if no model was shown.
    OnModelRemoved();
    ActorInstance* instance = actorInstance.get();
    // Forgotten before it goes to the pool, so a late load callback of this instance no longer
    // matches the view and is ignored.
    actorInstance = nullptr;
    if (!instance) return;
    instance->UnattachAll();
    Singleton<ActorManager>::GetInstance()->RemoveInstance(instance);
    pendingAnim.clear();
}

void ZtAvatarView::TearDown(bool destroying) {
    // While the game quits the pool and the renderer are going too.
    if (!services::GameHost().running()) return;
    // Done on disabling too, and nothing here shows the model again on enabling: the view stays
    // empty until the next show call.
    RemoveEntity();
    // Read directly and not through Renderer(), so closing a view that has not filmed creates no
    // renderer.
    Avatar* avatar = shared().avatar.get();
    if (avatar) avatar->ReleaseFullAvatar(gameObject());
    if (!destroying) return;
    userAtlas = nullptr;
    if (avatar) avatar->ReleaseFullAvatar(gameObject());
}

void ZtAvatarView::OnDisable() { TearDown(false); }

void ZtAvatarView::OnDestroy() { TearDown(true); }

}  // namespace zt
