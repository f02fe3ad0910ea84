#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/runtime/Box.h"

namespace zt {

class UILabel;
class UIPlayTween;
class UIToggle;
class UITreeChildItem;

// One row of a tree view's second level: a name, a key, the caller's data and
// a mark shown while it is the selected child of its main item. Its button
// chooses it.
class UITreeChildItem : public engine::MonoBehaviour {
public:
    using ClickCallback = std::function<void(UITreeChildItem*)>;
    using SelectCallback = std::function<void(const runtime::Box&)>;

    // Names of the objects below a row.
    static constexpr const char* LabelPath = "Label";
    static constexpr const char* SelectMarkPath = "Select";

    // A clone keeps the template's row height.
    static constexpr bool CopyOnInstantiate = true;
    UITreeChildItem() = default;
    UITreeChildItem(const UITreeChildItem& other) : engine::MonoBehaviour(other), offSetY_(other.offSetY_) {}

    float OffSetY() const { return offSetY_; }
    void set_OffSetY(float height) { offSetY_ = height; }
    engine::Ref<UILabel> nameLabel;
    engine::Ref<engine::GameObject> selectMark;
    // Set by the main item.
    ClickCallback onChildClick;
    // Set by the owner; called with `Data` when the child is chosen.
    SelectCallback onChildSelect;
    const runtime::Box& Data() const { return data_; }
    const std::string& Key() const { return key_; }
    bool isSelected() const { return selected_; }

    void Init(runtime::Box data, std::string key);
    void Select(bool on);
    // Chooses the child unless it is chosen already.
    void OnChildItemButtonClick();
    void SetItemName(const std::string& text);

private:
    float offSetY_ = 40.0f;
    runtime::Box data_;
    std::string key_;
    bool selected_ = false;
};

// One row of a tree view's first level. Switched on (its toggle) it unfolds
// (its play-tween) and selects one of its children, or reports itself when it
// has none; a click on it while it stays on folds or unfolds it.
class UITreeMainItem : public engine::MonoBehaviour {
public:
    using SelectCallback = std::function<void(const runtime::Box&)>;

    static constexpr const char* LabelPath = "Label";
    static constexpr const char* ChildRootPath = "ChildRoot";
    // `SelectChildKey` with no child selected.
    static constexpr const char* NoChildKey = "0";

    // A clone keeps the template's settings: its child template and row height.
    static constexpr bool CopyOnInstantiate = true;
    UITreeMainItem() = default;
    UITreeMainItem(const UITreeMainItem& other)
        : engine::MonoBehaviour(other), childItemTemplate(other.childItemTemplate), offSetY_(other.offSetY_) {}

    engine::Ref<UITreeChildItem> childItemTemplate;
    float OffSetY() const { return offSetY_; }
    void set_OffSetY(float height) { offSetY_ = height; }
    engine::Ref<UIToggle> toggle;
    engine::Ref<UIPlayTween> playTween;
    engine::Ref<UILabel> nameLabel;
    engine::Ref<engine::GameObject> childRoot;
    bool hasChildren = false;
    runtime::Box data;
    engine::Ref<UITreeChildItem> defaultSelectChild;
    engine::Ref<UITreeChildItem> selectChild;
    std::vector<engine::Ref<UITreeChildItem>> childItems;
    // Called with `data` when the item is switched on without children.
    SelectCallback onMainSelect;
    // The child to select at the next switch-on; empty: the first.
    std::string defaultChildKey;
    const std::string& Key() const { return key_; }
    bool IsUnfold() const { return isUnfold_; }
    // The toggle's value when the last click began.
    bool wasOnAtClick = false;

    void Init(runtime::Box data, std::string key);
    UITreeChildItem* AddChild(const std::string& name, runtime::Box data, const std::string& key);
    // The child of `key`, else the first; none for an empty key or no children.
    UITreeChildItem* GetChildItem(const std::string& key) const;
    UITreeChildItem* GetDefaultSelectChild() const { return defaultSelectChild.get(); }
    std::string SelectChildKey() const;
    void SetDefaultChild(const std::string& key);
    // Marks `child` alone (none: clears every mark).
    void ChangeChildItem(UITreeChildItem* child);
    void PlayTween(bool forward);
    void SetItemName(const std::string& text);

    // The toggle's hooks: first on a click, on every change, and the
    // play-tween's at the end of the click.
    void OnOnlyOnClickCallBack();
    void OnToggleChange();
    void OnMainButtonClicked();
    void OnDisable() override;

private:
    float offSetY_ = 60.0f;
    std::string key_;
    bool isUnfold_ = false;
};

// A two-level menu: main items, each unfolding to its children while it is
// switched on. Rows are cloned from the prefab's templates and placed once,
// one row height apart, in the order they are added. Keys are decimal texts
// where the view converts them.
class UITreeView : public engine::MonoBehaviour {
public:
    engine::Ref<UITreeMainItem> mainItemTemplate;
    std::vector<engine::Ref<UITreeMainItem>> mainItems;

    UITreeMainItem* AddMainItem(const std::string& name, const std::string& key, runtime::Box data);
    // The item of `key`, else the first; none for an empty key or view.
    UITreeMainItem* GetMainItem(const std::string& key) const;
    // Opens the main item of `mainKey` as a click would and selects its child
    // of `childKey` (the first when it has none of that key).
    bool SetDefaultItem(int mainKey, int childKey);
    // The keys of the last unfolded main item and its selected child; 0 and 0
    // when none is unfolded.
    bool GetSelectItem(int& mainKey, int& childKey) const;
};

}  // namespace zt
