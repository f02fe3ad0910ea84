/*
 * Builds the skill bar's node tree and, alongside it, the description that ties nodes and
 * components to named script fields and click handlers. Helpers create a node, add its components
 * and pass the resulting handle to a `Description`, which gathers the records. Each skill button
 * gets a nested description on its own node, while its click is recorded in the bar's. `Build`
 * puts the gathered lists into the bar's ReflectionScript last, so every record must be made
 * before that.
 */
#include "testing/SkillBarPrefab.h"

#include <string>
#include <vector>

#include "combat/ui/UISkillbarView.h"
#include "ui/framework/ReflectionScript.h"

namespace zt::testing {

namespace {

constexpr int GameObjectMember = static_cast<int>(MEMBERTYPE::GameObject);
constexpr int WidgetMember = static_cast<int>(MEMBERTYPE::UIWidget);
constexpr int LabelMember = static_cast<int>(MEMBERTYPE::UILabel);
constexpr int SpriteMember = static_cast<int>(MEMBERTYPE::UISprite);
constexpr int ButtonMember = static_cast<int>(MEMBERTYPE::UIButton);
constexpr int IconMember = static_cast<int>(MEMBERTYPE::UIRenderTextureAtlasIcon);
constexpr int EffectMember = static_cast<int>(MEMBERTYPE::UIParticleController);
constexpr int Click = static_cast<int>(BUTTONTYPE::ButtonClick);

// One binding description in the making: its members and button clicks.
struct Description {
    std::vector<PrefabValue> members;
    std::vector<PrefabValue> methods;

    // The type is the caller's choice and not derived from the component: the priority marks, for
    // instance, are UISprites recorded as `WidgetMember`. A component record leaves `gameObject`
    // null; `Object` does the reverse.
    void Component(const char* field, const PrefabComponentHandle& component, int type) {
        members.push_back(PrefabValue::Record(
            {{"name", field}, {"component", component}, {"gameObject", PrefabValue::Null()}, {"type", type}}));
    }
    void Object(const char* field, const PrefabNode& node) {
        members.push_back(PrefabValue::Record(
            {{"name", field}, {"component", PrefabValue::Null()}, {"gameObject", node}, {"type", GameObjectMember}}));
    }
    // The handler is stored as text, so the compiler will not notice a misspelt or renamed method.
    void OnClick(const PrefabComponentHandle& button, const std::string& method) {
        methods.push_back(PrefabValue::Record(
            {{"component", button}, {"gameObject", PrefabValue::Null()}, {"methodName", method}, {"type", Click}}));
    }
};

// Sets the UI layer on the node itself, so children should be made through this helper too.
// Without a position the node sits at its parent's origin.
PrefabNode& Node(PrefabNode& parent, const std::string& name, const engine::Vector3& at = {}) {
    return parent.Child(name).Layer(SkillBarPrefab::UiLayer).Position(at);
}

// A tappable button: a widget of the button's size, its collider and the button.
PrefabComponentHandle Button(PrefabNode& node) {
    // Sprite and collider share one size, so the area that takes taps matches the 96 by 96 widget.
    constexpr int size = SkillBarPrefab::ButtonSize;
    node.Add("UISprite").Set("mWidth", size).Set("mHeight", size);
    node.Add("BoxCollider").Set("size", engine::Vector3(size, size, 1.0f));
    return node.Add("UIButton");
}

// A skill button with its own description; answers that description.
PrefabComponentHandle SkillButton(PrefabNode& node, Description& bar, const std::string& handler) {
    // The click belongs to the bar's description and the fields below to the item's, which is why
    // both are needed here.
    bar.OnClick(Button(node), handler);
    Description item;
    item.Object("buttonObject", Node(node, "Button"));
    item.Component("cdMask", Node(node, "CdMask").Add("UISprite"), SpriteMember);
    item.Component("cdLabel", Node(node, "CdLabel").Add("UILabel"), LabelMember);
    item.Component("icon", Node(node, "Icon").Add("UIRenderTextureAtlasIcon"), IconMember);
    item.Object("lockMark", Node(node, "Lock"));
    item.Component("lockLabel", Node(node, "LockLabel").Add("UILabel"), LabelMember);
    item.Component("clickEffect", Node(node, "Click").Add("UIParticleController"), EffectMember);
    item.Component("cdEndEffect", Node(node, "CdEnd").Add("UIParticleController"), EffectMember);
    item.Component("monsterFirstWidget", Node(node, "MonsterFirst").Add("UISprite"), WidgetMember);
    item.Component("playerFirstWidget", Node(node, "PlayerFirst").Add("UISprite"), WidgetMember);
    // No `methods` are set, because the button's only click was recorded with the bar.
    return node.Add("ReflectionScript")
        .Set("scriptName", "SkillBarItem")
        .Set("members", PrefabValue::List(item.members));
}

}  // namespace

// Slots count from 1, so slot 1 reads entry 0. Numbers above `Slots` wrap round: slot 7 gives (7 -
// 1) % 6 = 0, the place of slot 1. The slot must be at least 1, as 0 would give index -1.
engine::Vector3 SkillBarPrefab::SlotPosition(int slot) {
    // An arc around the normal attack in the bottom right corner.
    static const engine::Vector3 slots[Slots] = {{1090, 80, 0},  {1100, 200, 0}, {1200, 270, 0},
                                                 {980, 80, 0},   {990, 200, 0},  {1090, 320, 0}};
    return slots[(slot - 1) % Slots];
}

PrefabComponentHandle SkillBarPrefab::Build(PrefabNode& bar) {
    using View = UISkillbarView;
    bar.Layer(UiLayer);
    Description view;

    PrefabNode& normal = Node(bar, View::NormalAttackRootPath, {1234, 110, 0});
    PrefabNode& attack = Node(normal, "Button");
    // The normal attack has no click record; its button and the icon's button are bound as members
    // instead.
    view.Component("normalAttackButton", Button(attack), ButtonMember);
    view.Component("normalAttackEffect", Node(normal, "Effect").Add("UIParticleController"), EffectMember);
    PrefabNode& picture = Node(normal, "Icon");
    view.Component("normalAttackIcon", picture.Add("UISprite"), SpriteMember);
    view.Component("normalAttackIconButton", picture.Add("UIButton"), ButtonMember);

    std::vector<PrefabValue> slots;
    // The loop order fixes the order of `skillItems`: slot 1 comes first, with the node Skill1 and
    // the handler OnSkillAttack_1. The numbers in the names start at 1, the array positions at 0.
    for (int slot = 1; slot <= Slots; ++slot) {
        const std::string n = std::to_string(slot);
        slots.push_back(SkillButton(Node(bar, "Skill" + n, SlotPosition(slot)), view, "OnSkillAttack_" + n));
    }
    // Built like the six slots but kept out of `slots`, since it is bound to a field of its own.
    const PrefabComponentHandle extra = SkillButton(Node(bar, "Extra", {1250, 300, 0}), view, "OnExSkillAttack");

    // The fight treasure's slot; the bar finds it by name at start.
    PrefabNode& treasure = Node(bar, View::TreasurePath, {1150, 330, 0});
    Node(treasure, "Energy").Add("UILabel");
    Node(treasure, "Fill").Add("UISprite");
    Node(treasure, "Icon").Add("UIRenderTextureAtlasIcon");
    Node(treasure, "FullEffect");

    PrefabNode& autoFight = Node(bar, "AutoFight", {1290, 420, 0});
    view.OnClick(Button(autoFight), "OnAutoBattleBtnClick");
    view.Object("autoFightButton", autoFight);
    view.Object("autoFightOnMark", Node(autoFight, "On"));
    view.Object("autoFightOffMark", Node(autoFight, "Off"));

    // Sits 100 pixels above the auto-fight button; with buttons 96 high that leaves a gap of 4, so
    // their colliders do not overlap.
    PrefabNode& priority = Node(bar, "ChangeTarget", {1290, 520, 0});
    view.OnClick(Button(priority), "OnBtnChangeTargetClick");
    view.Component("playerFirstMarkA", Node(priority, "PlayersFirst").Add("UISprite"), WidgetMember);
    view.Component("monsterFirstMark", Node(priority, "MonstersFirst").Add("UISprite"), WidgetMember);

    PrefabNode& medicine = Node(bar, "Medicine", {880, 70, 0});
    view.OnClick(Button(medicine), "OnUseMedicine");
    // The button's node is bound as well as its click, so the script has the whole object,
    // children included, at hand.
    view.Object("medicineButton", medicine);
    view.Component("medicineIcon", Node(medicine, "Icon").Add("UIRenderTextureAtlasIcon"), IconMember);
    view.Component("medicineCountLabel", Node(medicine, "Count").Add("UILabel"), LabelMember);
    view.Component("medicineCdMask", Node(medicine, "Mask").Add("UISprite"), SpriteMember);
    view.Component("medicineCdLabel", Node(medicine, "Cd").Add("UILabel"), LabelMember);

    view.OnClick(Button(Node(bar, "Mount", {880, 190, 0})), "OnMountClick");
    // Their clicks are set by the bar at start.
    Button(Node(bar, View::CancelTransformPath, {1190, 400, 0}));
    Button(Node(bar, View::DriveStopPath, {1090, 430, 0}));

    // Nested descriptions travel apart from plain members: the extra button as a single entry in
    // `scripts`, the six slots as one typed array in `scriptArrays`. The names given there are
    // field names, as in the member records.
    return bar.Add("ReflectionScript")
        .Set("scriptName", "UISkillbarView")
        .Set("members", PrefabValue::List(view.members))
        .Set("methods", PrefabValue::List(view.methods))
        .Set("scripts", PrefabValue::List({PrefabValue::Record({{"name", "extraSkillItem"}, {"component", extra}})}))
        .Set("scriptArrays",
             PrefabValue::List({PrefabValue::Record({{"type", static_cast<int>(ERefScriptTYPE::SkillBarItem)},
                                                     {"name", "skillItems"},
                                                     {"components", PrefabValue::List(slots)}})}));
}

}  // namespace zt::testing
