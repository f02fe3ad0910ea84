#pragma once

#include <string>
#include <vector>

#include "platform/widgets/EventDelegate.h"
#include "platform/widgets/UIWidgetContainer.h"

namespace zt {

// A choice among texts; a click opens the list, choosing closes it.
class UIPopupList : public UIWidgetContainer {
public:
    // The list whose change handlers are running.
    static UIPopupList* current;

    std::vector<std::string> items;
    std::vector<std::string> itemData;
    std::vector<kit::EventDelegate> onChange;
    // The items are localisation keys; what is shown is their text.
    bool isLocalized = false;

    const std::string& value() const { return mSelectedItem; }
    void set_value(const std::string& value);
    // The data of the chosen item, or empty.
    std::string data() const;
    bool isOpen() const { return open_; }
    void AddItem(const std::string& text, const std::string& data = {});
    void RemoveItem(const std::string& text);
    void Clear();
    void Show() { open_ = !items.empty(); }
    void Close() { open_ = false; }
    void OnClick() { open_ ? Close() : Show(); }

private:
    std::string mSelectedItem;
    bool open_ = false;
};

}  // namespace zt
