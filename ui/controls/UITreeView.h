#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/runtime/Box.h"

namespace zt {

// A two-level tree of named rows, each with a text key and its data; a row
// with a select callback calls it with its data when it is selected.
// Least form: the rows and the selection, without drawing them.
class UITreeView : public engine::MonoBehaviour {
public:
    using SelectCallback = std::function<void(const runtime::Box& data)>;
    struct Item {
        std::string name;
        std::string key;
        runtime::Box data;
        SelectCallback onSelect;
        std::vector<Item> children;
    };

    // The new top row.
    Item& AddMainItem(const std::string& name, const std::string& key, runtime::Box data) {
        items.push_back({name, key, std::move(data), {}, {}});
        return items.back();
    }
    Item& AddChild(Item& main, const std::string& name, runtime::Box data, const std::string& key) {
        main.children.push_back({name, key, std::move(data), {}, {}});
        return main.children.back();
    }
    // Opens the top row with `mainKey` and selects its child with
    // `childKey`, or the top row itself when it has no such child; keys that
    // match no row select nothing.
    void SetDefaultItem(const std::string& mainKey, const std::string& childKey) {
        for (Item& main : items) {
            if (main.key != mainKey) continue;
            for (Item& child : main.children)
                if (child.key == childKey) return Select(main, &child);
            if (main.onSelect) Select(main, nullptr);
            return;
        }
    }
    void GetSelectItem(std::string& mainKey, std::string& childKey) const {
        mainKey = selectedMain;
        childKey = selectedChild;
    }
    void Clear() {
        items.clear();
        selectedMain.clear();
        selectedChild.clear();
    }

    std::vector<Item> items;
    std::string selectedMain, selectedChild;

private:
    void Select(Item& main, Item* child) {
        selectedMain = main.key;
        selectedChild = child ? child->key : std::string();
        Item& chosen = child ? *child : main;
        if (chosen.onSelect) chosen.onSelect(chosen.data);
    }
};

}  // namespace zt
