#pragma once

#include "platform/engine/Bounds.h"
#include "platform/engine/Transform.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AudioClip.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/NGUITools.h"
#include "platform/widgets/UIFont.h"

namespace zt {

// Tools over the widget kit that the game's interface code shares.
class NGUIExTools {
public:
    static constexpr const char* UILayerName = "UI";
    // Fills in a dynamic text by id; installed by whoever owns such texts.
    using GetDynString = std::function<bool(std::uint32_t id, std::string& text)>;

    // The engine layer of the interface, looked up by name on first use.
    static int uiLayer();
    static GetDynString& getDynString();

    static void SetButtonSoundPause(bool paused);
    static bool buttonSoundPaused();
    // Plays through the kit unless button sounds are paused; true when played.
    static bool PlaySound(const engine::AudioClipPtr& clip, float volume, float pitch);

    // The longest prefix of `text` whose printed width stays below `width`:
    // colour tags "[rrggbb]" and "[-]" take no room, a newline ends it.
    static std::string GetSplitAtLength(const std::string& text, const UIFont* font, int width);
    // The same over rich-text markup: images stay whole or end the text; a
    // text run is cut at the last character that fits and keeps the tags of
    // the element around it; a line break ends the text.
    static std::string GetRichSplitAtLength(const std::string& text, const UIFont* font, int width);
    // The same object, or one below it at any depth.
    // The widgets' bounds in `relativeTo`'s space, the height raised to
    // `lineHeight` or grown to its next multiple around a whole-unit centre.
    static engine::Bounds CalculateRelativeWidgetBounds(engine::Transform* relativeTo, engine::Transform* content,
                                                        int lineHeight);
    static bool IsChild(const engine::GameObject* parent, const engine::GameObject* candidate);

    // The object's own T, then each ancestor's, nearest first.
    template <class T>
    static std::vector<T*> FindInParents(engine::GameObject* go) {
        std::vector<T*> found;
        if (!go) return found;
        for (engine::Transform* t = go->transform(); t; t = t->parent())
            if (T* component = t->gameObject()->GetComponent<T>()) found.push_back(component);
        return found;
    }
    // The nearest ancestor's T; the object itself is not looked at.
    template <class T>
    static T* FindInParent(engine::GameObject* go) {
        if (!go) return nullptr;
        for (engine::Transform* t = go->transform()->parent(); t; t = t->parent())
            if (T* component = t->gameObject()->GetComponent<T>()) return component;
        return nullptr;
    }
    // Depth first, inactive objects included.
    template <class T>
    static void FindComponentsInChildren(engine::GameObject* go, std::vector<T*>& found) {
        if (!go) return;
        if (T* component = go->GetComponent<T>()) found.push_back(component);
        engine::Transform* t = go->transform();
        for (int i = 0; i < t->childCount(); ++i) FindComponentsInChildren<T>(t->GetChild(i)->gameObject(), found);
    }
    template <class T>
    static std::vector<T*> GetComponentsInChildren(engine::GameObject* go) {
        std::vector<T*> found;
        FindComponentsInChildren<T>(go, found);
        return found;
    }
    // A new child of `parent` carrying a new T, scaled (100, 100, 1).
    template <class T>
    static T* AddWidget(engine::GameObject* parent) {
        engine::GameObject* child = NGUITools::AddChild(parent);
        T* widget = child->AddComponent<T>();
        engine::Transform* t = child->transform();
        t->SetLocalPosition(engine::Vector3::zero());
        t->SetLocalRotation(engine::Quaternion::identity());
        t->SetLocalScale(engine::Vector3(100.0f, 100.0f, 1.0f));
        child->SetLayer(parent->layer());
        return widget;
    }
};

}  // namespace zt
