/*
 * Adds a script component to a game object by class name and wires its fields and event handlers
 * from a serialized description. AddScript finds the description, and AddComponentScript resolves
 * the class through ScriptRegistry, adds the component and runs five binding passes: single
 * fields, arrays, methods, nested scripts and arrays of nested scripts. The last two passes call
 * AddComponentScript again, so a tree of views is built depth first. Fields are matched by name,
 * and a name the class does not register is skipped. Most passes catch errors per entry, so one
 * bad entry is logged and the rest are still bound.
 */
#include "ui/framework/CodeReflection.h"

#include <stdexcept>
#include <string>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SerializedValue.h"
#include "platform/widgets/UIEventListener.h"
#include "platform/widgets/UIPlayTween.h"
#include "platform/widgets/UIPopupList.h"
#include "platform/widgets/UIToggle.h"
#include "ui/controls/UITab.h"
#include "ui/controls/UITabGroup.h"
#include "ui/framework/UIPanelBase.h"
#include "ui/widgets/UIButton.h"

namespace zt {

namespace {

using engine::ScriptRegistry;
using engine::SerializedValue;

// The registered class of a component (its own, or the nearest registered base).
const engine::ScriptType* TypeOfTarget(const engine::Component& component) {
    return ScriptRegistry::TypeOf(component);
}

// Null means either that the component has no registered class or that the class has no such
// field. Callers treat both alike and skip the entry.
const engine::FieldInfo* FindField(const engine::Component& target, const std::string& name) {
    const engine::ScriptType* type = TypeOfTarget(target);
    return type ? ScriptRegistry::FindField(*type, name) : nullptr;
}

// The reference when it is of the class (or derives from it), else null.
engine::Object* Convert(engine::Component* component, const engine::ScriptType* type) {
    // An unknown type also gives null, so a class name missing from the registry ends up as an
    // empty reference and not as one of the wrong class.
    if (!component || !type || !ScriptRegistry::IsA(*component, *type)) return nullptr;
    return component;
}

void Set(const engine::FieldInfo& field, engine::Component& target, const SerializedValue& value) {
    // The setter reports a mismatch by returning false. Turning that into an exception lets the
    // callers' catch blocks log it together with the target and entry name.
    if (!field.set(target, value)) throw std::invalid_argument("field \"" + field.name + "\" does not take the bound value");
}

std::string DescribeTarget(const engine::Component& target) {
    const engine::ScriptType* type = TypeOfTarget(target);
    return type ? type->name : std::string("?");
}

}  // namespace

// Names the class that a member kind delivers. The string is passed to ScriptRegistry::FindType,
// so it must match the registered name exactly. A kind added here is at once handled by both
// AssignMember and AssignArray.
const char* CodeReflection::DeliveredType(std::int32_t memberType) {
    switch (static_cast<MEMBERTYPE>(memberType)) {
        case MEMBERTYPE::UIWidget: return "UIWidget";
        case MEMBERTYPE::UILabel: return "UILabel";
        case MEMBERTYPE::UISprite: return "UISprite";
        case MEMBERTYPE::UIInput: return "UIInput";
        case MEMBERTYPE::UITexture: return "UITexture";
        case MEMBERTYPE::UISlider: return "UISlider";
        case MEMBERTYPE::UIScrollView: return "UIScrollView";
        case MEMBERTYPE::UIButton: return "UIButton";
        case MEMBERTYPE::ExUIRichLabel: return "ExUIRichLabel";
        case MEMBERTYPE::UIPopupList: return "UIPopupList";
        case MEMBERTYPE::UIListView: return "UIListView";
        case MEMBERTYPE::UIProgressBar: return "UIProgressBar";
        case MEMBERTYPE::UICenterOnChild: return "UICenterOnChild";
        case MEMBERTYPE::UIPlayTween: return "UIPlayTween";
        case MEMBERTYPE::UITweener: return "UITweener";
        case MEMBERTYPE::UIToggle: return "UIToggle";
        case MEMBERTYPE::TweenPosition: return "TweenPosition";
        case MEMBERTYPE::TweenPath: return "TweenPath";
        case MEMBERTYPE::TweenScale: return "TweenScale";
        case MEMBERTYPE::TweenRotation: return "TweenRotation";
        case MEMBERTYPE::TweenAlpha: return "TweenAlpha";
        case MEMBERTYPE::UIRenderTextureAtlasIcon: return "UIRenderTextureAtlasIcon";
        case MEMBERTYPE::UITab: return "UITab";
        case MEMBERTYPE::UITabGroup: return "UITabGroup";
        case MEMBERTYPE::UIGrid: return "UIGrid";
        case MEMBERTYPE::NewUIRichLabel: return "NewUIRichLabel";
        case MEMBERTYPE::UIPanel: return "UIPanel";
        case MEMBERTYPE::UIItemNormalScr: return "UIItemNormalScr";
        case MEMBERTYPE::UIParticleController: return "UIParticleController";
        case MEMBERTYPE::UIProgressBarEx: return "UIProgressBarEx";
        case MEMBERTYPE::LoadUIEntity: return "LoadUIEntity";
        // GameObject and Transform land here on purpose: an empty name sends callers to their own
        // branches for those two, which read the entry's object and not its component. Unknown
        // numbers get the same answer and are then logged.
        default: return "";
    }
}

// Plays the same part for arrays of nested scripts. The spellings are lookup keys, so changing one
// here alone would break the match with the registry.
const char* CodeReflection::ElementType(std::int32_t refScriptType) {
    switch (static_cast<ERefScriptTYPE>(refScriptType)) {
        case ERefScriptTYPE::UIHeadInfo: return "UIHeadInfo";
        case ERefScriptTYPE::AwardTip: return "AwardTip";
        case ERefScriptTYPE::UIEffectSubTemplete: return "UIEffectSubTemplete";
        case ERefScriptTYPE::SkillBarItem: return "SkillBarItem";
        default: return "";
    }
}

UIPanelBase* CodeReflection::AddScript(engine::GameObject* object) {
    if (!object) return nullptr;
    // A description takes priority: a panel script already on the object is returned unbound only
    // when there is no description.
    auto* description = object->GetComponent<ReflectionScript>();
    // A prefab that carries its panel script itself needs no description.
    if (!description)
        if (UIPanelBase* own = object->GetComponent<UIPanelBase>()) return own;
    if (!description) {
        engine::Debug::LogError("CodeReflection: " + object->name() + " carries no script binding");
        // This path destroys the caller's object as well as returning null. The other null results
        // leave the object alone, so a caller must not go on using it without knowing which case
        // occurred.
        engine::Object::Destroy(object);
        return nullptr;
    }
    return AddScript(object, description);
}

UIPanelBase* CodeReflection::AddScript(engine::GameObject* object, ReflectionScript* description) {
    // The cast gives null when the described class is not a panel, yet the component has by then
    // been added and bound and stays on the object.
    return dynamic_cast<UIPanelBase*>(AddComponentScript(object, description));
}

// The shared entry point for top-level panels and nested scripts. It returns the component, or
// null when an argument or the script name is missing, the class is unknown or the component
// cannot be added.
engine::Component* CodeReflection::AddComponentScript(engine::GameObject* object, ReflectionScript* description) {
    if (!object || !description || description->scriptName.empty()) return nullptr;
    const engine::ScriptType* type = ScriptRegistry::FindType(description->scriptName);
    if (!type) {
        engine::Debug::LogWarning("CodeReflection: no script class \"" + description->scriptName + "\" to bind on " +
                                  object->name());
        return nullptr;
    }
    // A component already present is returned without binding again, which keeps handlers from
    // being appended twice. It also ends cycles: the script is added before its nested scripts are
    // visited, so a description that leads back to this object finds it here.
    if (engine::Component* present = ScriptRegistry::GetComponent(object, *type)) return present;
    engine::Component* script = ScriptRegistry::AddComponent(object, *type);
    if (!script) return nullptr;
    AssignMember(*script, description->members);
    AssignArray(*script, description->arrays);
    // Handlers can be bound to a MonoBehaviour only. For another kind of component the cast gives
    // null and AssignMethod returns at once.
    AssignMethod(dynamic_cast<engine::MonoBehaviour*>(script), description->methods);
    AssignReflectionScripts(*script, description->scripts);
    AssignRefScriptArray(*script, description->scriptArrays);
    return script;
}

// Binds single references. Each entry has its own try block, so a field that refuses its value
// does not stop the ones after it.
void CodeReflection::AssignMember(engine::Component& target, const std::vector<Members>& list) {
    for (const Members& entry : list) {
        if (entry.name.empty()) continue;
        const engine::FieldInfo* field = FindField(target, entry.name);
        if (!field) continue;
        try {
            const std::string delivered = DeliveredType(entry.type);
            if (!delivered.empty()) {
                // A component of the wrong class is written as null, not skipped. An entry of kind
                // UILabel whose component is no UILabel therefore overwrites the field's previous
                // value with null.
                Set(*field, target, SerializedValue::ObjectRef(Convert(entry.component.get(), ScriptRegistry::FindType(delivered))));
            } else if (entry.type == static_cast<int>(MEMBERTYPE::Transform)) {
                // A missing object leaves the field untouched here, because there is no transform
                // to take. The GameObject branch below writes null in the same situation.
                if (entry.gameObject) Set(*field, target, SerializedValue::ObjectRef(entry.gameObject->transform()));
            } else if (entry.type == static_cast<int>(MEMBERTYPE::GameObject)) {
                Set(*field, target, SerializedValue::ObjectRef(entry.gameObject.get()));
            } else {
                engine::Debug::Log("CodeReflection: member type " + std::to_string(entry.type) + " is not bound");
            }
        } catch (const std::exception& error) {
            engine::Debug::LogError("CodeReflection: " + DescribeTarget(target) + "." + entry.name + ": " + error.what());
        }
    }
}

// Builds the whole list first and sets the field once at the end, so an entry that fails halfway
// leaves the field as it was.
void CodeReflection::AssignArray(engine::Component& target, const std::vector<ObjArray>& list) {
    for (const ObjArray& entry : list) {
        try {
            if (entry.name.empty()) continue;
            const engine::FieldInfo* field = FindField(target, entry.name);
            // Guards against a description whose array entry names a single-value field.
            if (!field || !field->isArray) continue;
            std::vector<SerializedValue> items;
            const std::string delivered = DeliveredType(entry.type);
            if (!delivered.empty()) {
                const engine::ScriptType* type = ScriptRegistry::FindType(delivered);
                // Missing or mismatched components stay in the list as null, so positions match
                // the description. Three components with an unsuitable second one give three items
                // with null at index 1.
                for (const auto& component : entry.components) items.push_back(SerializedValue::ObjectRef(Convert(component.get(), type)));
            } else if (entry.type == static_cast<int>(MEMBERTYPE::GameObject)) {
                for (const auto& go : entry.gameObjects) items.push_back(SerializedValue::ObjectRef(go.get()));
            } else if (entry.type == static_cast<int>(MEMBERTYPE::Transform)) {
                for (const auto& go : entry.gameObjects) {
                    // One null object gives up the whole array, since the exception skips the Set
                    // below. GameObject arrays accept null items instead.
                    if (!go) throw std::invalid_argument("a null object has no transform");
                    items.push_back(SerializedValue::ObjectRef(go->transform()));
                }
            } else {
                engine::Debug::Log("CodeReflection: member type " + std::to_string(entry.type) + " is not bound");
                // Without this the empty list would be written over the field.
                continue;
            }
            Set(*field, target, SerializedValue::List(std::move(items)));
        } catch (const std::exception& error) {
            engine::Debug::Log("CodeReflection: " + DescribeTarget(target) + "." + entry.name + ": " + error.what());
        }
    }
}

// Connects widget events to methods of the target by name. A source that is missing or of another
// widget class is passed over silently, while an unregistered or unsuitable method is logged as an
// error.
void CodeReflection::AssignMethod(engine::MonoBehaviour* target, const std::vector<MethodDel>& list) {
    if (!target) return;
    const engine::ScriptType* type = TypeOfTarget(*target);
    for (const MethodDel& entry : list) {
        if (entry.methodName.empty()) continue;
        try {
            // Method names come from bundle data: only a registered method is bound.
            if (!type || !ScriptRegistry::FindMethod(*type, entry.methodName))
                throw std::invalid_argument("no registered method \"" + entry.methodName + "\"");
            engine::Component* source = entry.component.get();
            switch (static_cast<BUTTONTYPE>(entry.type)) {
                case BUTTONTYPE::ButtonClick:
                case BUTTONTYPE::Button:
                    // List-type events are appended to, so several entries can share one button.
                    // The target and method name are stored as they are, without the signature
                    // check that the BindMethod cases make.
                    if (auto* button = dynamic_cast<UIButton*>(source)) button->onClick.emplace_back(target, entry.methodName);
                    break;
                case BUTTONTYPE::ObjectClick:
                    if (entry.gameObject) {
                        // BindMethod comes back empty when the method does not fit the requested
                        // signature. The check that follows keeps an empty handler from replacing
                        // a working one.
                        auto handler = ScriptRegistry::BindMethod<void(engine::GameObject*)>(*target, entry.methodName);
                        if (!handler) throw std::invalid_argument("\"" + entry.methodName + "\" does not take the clicked object");
                        // This assigns where the button case appends, so a later entry for the
                        // same object replaces the earlier handler. The tween and tab group
                        // callbacks behave the same way.
                        UIEventListener::Get(entry.gameObject.get())->onClick = handler;
                    }
                    break;
                case BUTTONTYPE::PopupChange:
                    if (auto* popup = dynamic_cast<UIPopupList*>(source)) popup->onChange.emplace_back(target, entry.methodName);
                    break;
                case BUTTONTYPE::PlayTweenClick:
                    if (auto* tween = dynamic_cast<UIPlayTween*>(source)) {
                        auto handler = ScriptRegistry::BindMethod<void()>(*target, entry.methodName);
                        if (!handler) throw std::invalid_argument("\"" + entry.methodName + "\" takes arguments");
                        tween->clickCallback = handler;
                    }
                    break;
                case BUTTONTYPE::ToggleChange:
                    if (auto* toggle = dynamic_cast<UIToggle*>(source)) toggle->onChange.emplace_back(target, entry.methodName);
                    break;
                case BUTTONTYPE::TabClick:
                    if (auto* tab = dynamic_cast<UITab*>(source)) tab->onClick.emplace_back(target, entry.methodName);
                    break;
                case BUTTONTYPE::TabSelected:
                    if (auto* group = dynamic_cast<UITabGroup*>(source)) {
                        auto handler = ScriptRegistry::BindMethod<void(int)>(*target, entry.methodName);
                        if (!handler) throw std::invalid_argument("\"" + entry.methodName + "\" does not take an index");
                        group->onTabSelected = handler;
                    }
                    break;
                // Unknown kinds are ignored without a log line, unlike unknown member kinds in the
                // field passes.
                default:
                    break;
            }
        } catch (const std::exception& error) {
            engine::Debug::LogError("CodeReflection: " + DescribeTarget(*target) + ": " + error.what());
        }
    }
}

// Builds the script described on another object and stores it in a field of this one. An exception
// from here also skips the parent's AssignRefScriptArray pass, and if the parent was itself being
// built for an array, the catch there drops that whole array.
void CodeReflection::AssignReflectionScripts(engine::Component& target, const std::vector<ReflectionScriptMember>& list) {
    for (const ReflectionScriptMember& entry : list) {
        if (entry.name.empty() || !entry.component) continue;
        const engine::FieldInfo* field = FindField(target, entry.name);
        if (!field) continue;
        engine::GameObject* object = entry.component->gameObject();
        // The entry's component serves only to find its object; the description is fetched from
        // there. Without one the call returns null and the field keeps its value.
        engine::Component* nested = AddComponentScript(object, object->GetComponent<ReflectionScript>());
        // No guard here: a field that cannot take the sub-view ends the parent's binding.
        if (nested) Set(*field, target, SerializedValue::ObjectRef(nested));
    }
}

void CodeReflection::AssignRefScriptArray(engine::Component& target, const std::vector<ReflectionScriptArray>& list) {
    for (const ReflectionScriptArray& entry : list) {
        // An entry without components leaves the field alone, whereas AssignArray would write an
        // empty list for a known kind.
        if (entry.name.empty() || entry.components.empty()) continue;
        try {
            const engine::FieldInfo* field = FindField(target, entry.name);
            if (!field || !field->isArray) continue;
            // Elements that are null or cannot be built are left out, so later ones move up: if
            // the second of three has no description, the list has two items and the third sits at
            // index 1.
            std::vector<engine::Component*> built;
            for (const auto& component : entry.components) {
                if (!component) continue;
                engine::GameObject* object = component->gameObject();
                if (engine::Component* nested = AddComponentScript(object, object->GetComponent<ReflectionScript>()))
                    built.push_back(nested);
            }
            // Checked after the loop, so nested scripts are created and bound even when the
            // element kind is unknown; only the field assignment is skipped.
            const std::string element = ElementType(entry.type);
            if (element.empty()) continue;
            const engine::ScriptType* type = ScriptRegistry::FindType(element);
            std::vector<SerializedValue> items;
            // Unlike the elements dropped above, a script that was built but is not of the element
            // class keeps its place as null.
            for (engine::Component* nested : built) items.push_back(SerializedValue::ObjectRef(Convert(nested, type)));
            Set(*field, target, SerializedValue::List(std::move(items)));
        } catch (const std::exception& error) {
            // Catches a refused list as well as an exception passed up from a nested script's own
            // binding. Either way the field is not set, and the loop goes on with the next entry.
            engine::Debug::Log("CodeReflection: " + DescribeTarget(target) + "." + entry.name + ": " + error.what());
        }
    }
}

}  // namespace zt
