/*
 * Finds, clones, switches, layers and destroys objects in a GameObject tree. The typed getters
 * differ only in the component they ask GetChildComponent for. Lookups return null when nothing
 * matches, and the recursive functions accept a null object and do nothing, whereas Place and
 * Instantiate need valid ones. Walks that switch or destroy children first note them in a list of
 * their own, since the tree may change under them.
 */
#include "ui/widgets/ObjectCommon.h"

#include <vector>

#include "platform/widgets/UIInput.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UISlider.h"
#include "platform/widgets/UISprite.h"
#include "platform/widgets/UITable.h"
#include "platform/widgets/UITexture.h"
#include "platform/widgets/UIToggle.h"
#include "resources/runtime/UIRenderTextureAtlasIcon.h"
#include "richtext/ExUIRichLabel.h"
#include "richtext/NewUIRichLabel.h"
#include "ui/UIListView.h"
#include "ui/widgets/UIButton.h"
#include "ui/widgets/UILabel.h"
#include "ui/widgets/UIScrollView.h"

namespace zt {

// Tries the path from this object first, then searches the children depth first. A direct child
// wins over a deeper one, but among branches the first in child order wins, even if a later branch
// holds a match nearer the root.
engine::GameObject* ObjectCommon::GetChild(engine::GameObject* root, std::string_view path, bool matchSelf) {
    if (!root || path.empty()) return nullptr;
    // Only the starting object is tested here: the recursion passes false, because each child's
    // name was already tried by the Find of its parent.
    if (matchSelf && root->name() == path) return root;
    engine::Transform* tran = root->transform();
    if (engine::Transform* found = tran->Find(path)) return found->gameObject();
    // A path with a slash is resolved from the root only: "Panel/Icon" must start at a direct
    // child, while "Icon" is found at any depth.
    if (path.find('/') != std::string_view::npos) return nullptr;
    for (engine::Transform* child : tran->children())
        if (engine::GameObject* found = GetChild(child->gameObject(), path, false)) return found;
    return nullptr;
}

engine::GameObject* ObjectCommon::GetDirectChild(engine::GameObject* root, std::string_view name) {
    if (!root) return nullptr;
    for (engine::Transform* child : root->transform()->children())
        if (child->gameObject()->name() == name) return child->gameObject();
    return nullptr;
}

engine::GameObject* ObjectCommon::GetParentGameObject(engine::GameObject* obj, std::string_view name) {
    if (!obj) return nullptr;
    // Starts above obj, so obj itself never matches, and the nearest ancestor of that name wins.
    for (engine::Transform* up = obj->transform()->parent(); up; up = up->parent())
        if (up->gameObject()->name() == name) return up->gameObject();
    return nullptr;
}

UILabel* ObjectCommon::GetChildUILabel(engine::GameObject* r, std::string_view p) { return GetChildComponent<UILabel>(r, p); }
ExUIRichLabel* ObjectCommon::GetChildRichLabel(engine::GameObject* r, std::string_view p) { return GetChildComponent<ExUIRichLabel>(r, p); }
ExUIRichLabel* ObjectCommon::GetChildExUIRichLabel(engine::GameObject* r, std::string_view p) { return GetChildRichLabel(r, p); }
NewUIRichLabel* ObjectCommon::GetNewUIRichLabel(engine::GameObject* r, std::string_view p) { return GetChildComponent<NewUIRichLabel>(r, p); }
UITexture* ObjectCommon::GetChildUITexture(engine::GameObject* r, std::string_view p) { return GetChildComponent<UITexture>(r, p); }
UISprite* ObjectCommon::GetChildUISprite(engine::GameObject* r, std::string_view p) { return GetChildComponent<UISprite>(r, p); }
UIButton* ObjectCommon::GetChildUIButton(engine::GameObject* r, std::string_view p) { return GetChildComponent<UIButton>(r, p); }
UIInput* ObjectCommon::GetChildUIInput(engine::GameObject* r, std::string_view p) { return GetChildComponent<UIInput>(r, p); }
UITable* ObjectCommon::GetChildUITable(engine::GameObject* r, std::string_view p) { return GetChildComponent<UITable>(r, p); }
UIToggle* ObjectCommon::GetChildUIToggle(engine::GameObject* r, std::string_view p) { return GetChildComponent<UIToggle>(r, p); }
UIPopupList* ObjectCommon::GetChildUIPopupList(engine::GameObject* r, std::string_view p) { return GetChildComponent<UIPopupList>(r, p); }
UISlider* ObjectCommon::GetChildUISlider(engine::GameObject* r, std::string_view p) { return GetChildComponent<UISlider>(r, p); }
UIScrollView* ObjectCommon::GetChildUIScrollView(engine::GameObject* r, std::string_view p) { return GetChildComponent<UIScrollView>(r, p); }
UIListView* ObjectCommon::GetChildUIListView(engine::GameObject* r, std::string_view p) { return GetChildComponent<UIListView>(r, p); }
UIRenderTextureAtlasIcon* ObjectCommon::GetRenderTextureAtlasIcon(engine::GameObject* r, std::string_view p) {
    return GetChildComponent<UIRenderTextureAtlasIcon>(r, p);
}

// Both objects must exist; neither is checked here.
void ObjectCommon::Place(engine::GameObject* clone, engine::GameObject* parent) {
    clone->SetActive(true);
    clone->transform()->SetParent(parent->transform(), true);
    // Has to follow SetParent, which keeps the world placement and so rewrites the local scale:
    // under a parent scaled by 2 a clone of scale 1 would be left at 0.5.
    clone->transform()->SetLocalScale(engine::Vector3::one());
}

engine::GameObject* ObjectCommon::Instantiate(const engine::GameObject* prefab, engine::GameObject* parent) {
    engine::GameObject* clone = engine::Instantiate(prefab);
    Place(clone, parent);
    return clone;
}

void ObjectCommon::SetObjActive(engine::GameObject* obj, bool active) {
    if (obj) obj->SetActive(active);
}

// Sets the flag on the object and its whole subtree, unlike SetObjActive, which touches only the
// object's own flag.
void ObjectCommon::SetActive(engine::GameObject* obj, bool active) {
    if (!obj) return;
    // A copy: activation hooks may reparent children.
    std::vector<engine::Transform*> children = obj->transform()->children();
    // Children go first, so when switching on, their flags are set before the parent becomes
    // active.
    for (engine::Transform* child : children) SetActive(child->gameObject(), active);
    if (obj->activeSelf() != active) obj->SetActive(active);
}

// Leaves obj's own flag as it is; each child's subtree follows SetActive.
void ObjectCommon::SetChildrenActive(engine::GameObject* obj, bool active) {
    if (!obj) return;
    std::vector<engine::Transform*> children = obj->transform()->children();
    for (engine::Transform* child : children) SetActive(child->gameObject(), active);
}

void ObjectCommon::SetObjLayer(engine::Transform* transform, int layer, bool recursive) {
    if (!transform) return;
    if (recursive)
        SetObjectAndChildrenLayer(transform->gameObject(), layer);
    else
        transform->gameObject()->SetLayer(layer);
}

void ObjectCommon::SetObjAllChildLayer(engine::GameObject* obj, int layer) { SetObjectAndChildrenLayer(obj, layer); }

void ObjectCommon::SetObjectAndChildrenLayer(engine::GameObject* obj, int layer) {
    if (!obj) return;
    obj->SetLayer(layer);
    for (engine::Transform* child : obj->transform()->children()) SetObjectAndChildrenLayer(child->gameObject(), layer);
}

// Works from the bottom up: each child loses its own children before it is destroyed. The
// recursive call changes only the child's list, not the one being walked.
void ObjectCommon::DestoryChildren(engine::GameObject* obj) {
    if (!obj) return;
    // Noted before DetachChildren, after which the transform no longer lists them.
    std::vector<engine::GameObject*> noted;
    for (engine::Transform* child : obj->transform()->children()) {
        DestoryChildren(child->gameObject());
        noted.push_back(child->gameObject());
    }
    // Detaching first leaves obj without children before the first one is destroyed, so code run
    // by the destruction finds none under it.
    obj->transform()->DetachChildren();
    for (engine::GameObject* child : noted) {
        child->SetActive(false);
        // Destroys within the call, so pointers to these objects must not be used after it
        // returns.
        engine::Object::DestroyImmediate(child);
    }
}

// Resets local values only, so the object ends up at its parent's origin and takes on the parent's
// rotation and scale.
void ObjectCommon::RevertTransform(engine::Transform* transform) {
    if (!transform) return;
    transform->SetLocalScale(engine::Vector3::one());
    transform->SetLocalPosition(engine::Vector3::zero());
    transform->SetLocalRotation(engine::Quaternion::identity());
}

}  // namespace zt
