#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ScriptRegistry.h"

namespace zt {

// What a single or array binding delivers (the numbers are what prefab data holds).
enum class MEMBERTYPE : std::int32_t {
    GameObject = 1, Transform = 2, UIWidget = 11, UILabel = 12, UISprite = 13, UIInput = 14, UITexture = 15,
    UISlider = 16, UIScrollView = 17, UIButton = 18, ExUIRichLabel = 19, UIPopupList = 20, UIListView = 21,
    UIProgressBar = 23, UICenterOnChild = 31, UIPlayTween = 32, UITweener = 33, UIToggle = 34, TweenPosition = 36,
    TweenPath = 37, TweenScale = 38, TweenRotation = 39, TweenAlpha = 40, UIRenderTextureAtlasIcon = 42, UITab = 43,
    UITabGroup = 44, UIGrid = 46, NewUIRichLabel = 47, UIPanel = 48, UIItemNormalScr = 49, UIParticleController = 50,
    UIProgressBarEx = 51, LoadUIEntity = 52,
};

// Which handler list a method binding goes to.
enum class BUTTONTYPE : std::int32_t {
    ButtonClick = 1, ObjectClick = 2, PopupChange = 3, Button = 4, PlayTweenClick = 5, ToggleChange = 6,
    TabClick = 7, TabSelected = 8,
};

// The element class of a nested script array; the others assign nothing.
enum class ERefScriptTYPE : std::int32_t { UIHeadInfo = 0, None = 1, NoneToo = 2, AwardTip = 3, UIEffectSubTemplete = 4, SkillBarItem = 5 };

struct Members {
    Members() = default;
    // The binder's form: a kind and the object it names, the name left empty.
    Members(std::int32_t kind, engine::GameObject* object) : gameObject(object), type(kind) {}

    std::string name;
    engine::Ref<engine::Component> component;
    engine::Ref<engine::GameObject> gameObject;
    std::int32_t type = 0;
    static void Fields(engine::RecordFields<Members>& f) {
        f.Field("name", &Members::name).Field("component", &Members::component);
        f.Field("gameObject", &Members::gameObject).Field("type", &Members::type);
    }
};

struct ObjArray {
    ObjArray() = default;
    // A kind and the object it belongs to; the name and both arrays empty.
    ObjArray(std::int32_t kind, engine::GameObject* object) : type(kind), owner(object) {}

    std::string name;
    std::int32_t type = 0;
    std::vector<engine::Ref<engine::Component>> components;
    std::vector<engine::Ref<engine::GameObject>> gameObjects;
    engine::Ref<engine::GameObject> owner;
    static void Fields(engine::RecordFields<ObjArray>& f) {
        f.Field("name", &ObjArray::name).Field("type", &ObjArray::type);
        f.Field("components", &ObjArray::components).Field("gameObjects", &ObjArray::gameObjects);
    }
};

// Groups of members the binder may hold; created empty.
struct MemberGroupItem {};
struct MembersGroup {
    std::vector<MemberGroupItem> items;
};

struct MethodDel {
    engine::Ref<engine::GameObject> gameObject;
    engine::Ref<engine::Component> component;
    std::string methodName;
    std::int32_t type = 0;
    static void Fields(engine::RecordFields<MethodDel>& f) {
        f.Field("gameObject", &MethodDel::gameObject).Field("component", &MethodDel::component);
        f.Field("methodName", &MethodDel::methodName).Field("type", &MethodDel::type);
    }
};

struct ReflectionScriptMember {
    std::string name;
    engine::Ref<engine::Component> component;
    static void Fields(engine::RecordFields<ReflectionScriptMember>& f) {
        f.Field("name", &ReflectionScriptMember::name).Field("component", &ReflectionScriptMember::component);
    }
};

struct ReflectionScriptArray {
    std::int32_t type = 0;
    std::string name;
    std::vector<engine::Ref<engine::Component>> components;
    static void Fields(engine::RecordFields<ReflectionScriptArray>& f) {
        f.Field("type", &ReflectionScriptArray::type).Field("name", &ReflectionScriptArray::name);
        f.Field("components", &ReflectionScriptArray::components);
    }
};

// The binding description a panel prefab carries: the script class to
// attach and, by field name, what the new script receives.
class ReflectionScript : public engine::MonoBehaviour {
public:
    std::string scriptName;
    std::vector<Members> members;
    std::vector<ObjArray> arrays;
    std::vector<MethodDel> methods;
    std::vector<ReflectionScriptMember> scripts;
    std::vector<ReflectionScriptArray> scriptArrays;
};

}  // namespace zt
