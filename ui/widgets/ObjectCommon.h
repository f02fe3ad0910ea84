#pragma once

#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace zt {

class ExUIRichLabel;
class NewUIRichLabel;
class UIButton;
class UILabel;
class UIListView;
class UIScrollView;
class UIInput;
class UIPopupList;
class UIRenderTextureAtlasIcon;
class UISlider;
class UISprite;
class UITable;
class UITexture;
class UIToggle;

// Look-ups of the objects of a prefab by name or path, typed components on
// them, and operations on whole sub-trees. Stateless; main thread only.
class ObjectCommon {
public:
    // A plain name is found at any depth, preferring at each level a direct
    // child over anything deeper and the lowest child index among sub-trees;
    // a path with "/" is anchored at the root.
    static engine::GameObject* GetChild(engine::GameObject* root, std::string_view path, bool matchSelf = false);
    static engine::GameObject* GetDirectChild(engine::GameObject* root, std::string_view name);
    // The nearest ancestor of that name (never `obj` itself).
    static engine::GameObject* GetParentGameObject(engine::GameObject* obj, std::string_view name);

    template <class T>
    static T* GetChildComponent(engine::GameObject* root, std::string_view path) {
        engine::GameObject* child = GetChild(root, path, false);
        return child ? child->GetComponent<T>() : nullptr;
    }
    template <class T>
    static T* AddChildComponent(engine::GameObject* root, std::string_view path) {
        return GetComponentAddIfNotExist<T>(GetChild(root, path, false));
    }
    template <class T>
    static T* GetComponentAddIfNotExist(engine::GameObject* obj) {
        if (!obj) return nullptr;
        if (T* found = obj->GetComponent<T>()) return found;
        return obj->AddComponent<T>();
    }
    template <class T>
    static T* GetChildComponentAddIfNotExist(engine::GameObject* root, std::string_view path) {
        return AddChildComponent<T>(root, path);
    }

    static UILabel* GetChildUILabel(engine::GameObject* root, std::string_view path);
    static ExUIRichLabel* GetChildRichLabel(engine::GameObject* root, std::string_view path);
    static ExUIRichLabel* GetChildExUIRichLabel(engine::GameObject* root, std::string_view path);
    static NewUIRichLabel* GetNewUIRichLabel(engine::GameObject* root, std::string_view path);
    static UITexture* GetChildUITexture(engine::GameObject* root, std::string_view path);
    static UISprite* GetChildUISprite(engine::GameObject* root, std::string_view path);
    static UIButton* GetChildUIButton(engine::GameObject* root, std::string_view path);
    static UIInput* GetChildUIInput(engine::GameObject* root, std::string_view path);
    static UITable* GetChildUITable(engine::GameObject* root, std::string_view path);
    static UIToggle* GetChildUIToggle(engine::GameObject* root, std::string_view path);
    static UIPopupList* GetChildUIPopupList(engine::GameObject* root, std::string_view path);
    static UISlider* GetChildUISlider(engine::GameObject* root, std::string_view path);
    static UIScrollView* GetChildUIScrollView(engine::GameObject* root, std::string_view path);
    static UIListView* GetChildUIListView(engine::GameObject* root, std::string_view path);
    static UIRenderTextureAtlasIcon* GetRenderTextureAtlasIcon(engine::GameObject* root, std::string_view path);

    // Clones with the prefab's children, active, scale 1 under `parent`,
    // keeping the clone's world position and rotation.
    static engine::GameObject* Instantiate(const engine::GameObject* prefab, engine::GameObject* parent);
    template <class T>
    static T* Instantiate(const T* prefab, engine::GameObject* parent) {
        T* clone = engine::Instantiate(prefab);
        Place(clone->gameObject(), parent);
        return clone;
    }

    static void SetObjActive(engine::GameObject* obj, bool active);
    // Children first (depth first), then `obj` when its own flag differs.
    static void SetActive(engine::GameObject* obj, bool active);
    static void SetChildrenActive(engine::GameObject* obj, bool active);
    static void SetObjLayer(engine::Transform* transform, int layer, bool recursive);
    static void SetObjAllChildLayer(engine::GameObject* obj, int layer);
    static void SetObjectAndChildrenLayer(engine::GameObject* obj, int layer);
    // Destroys everything below `obj` at once, deepest first.
    static void DestoryChildren(engine::GameObject* obj);
    static void RevertTransform(engine::Transform* transform);

private:
    static void Place(engine::GameObject* clone, engine::GameObject* parent);
};

}  // namespace zt
