#pragma once

#include <optional>
#include <string>

namespace zt {

class ConfTitleNameItem;

// One title type: one tab of the title window.
class TitleTabInfo {
public:
    // Null for a null item. The item kept is the first configured item of
    // the type, which can be an earlier one than the item given.
    static std::optional<TitleTabInfo> CreateTitleTabInfo(const ConfTitleNameItem* item);

    int get_Type() const { return type_; }
    void set_Type(int value) { type_ = value; }
    const std::string& get_TypeName() const { return typeName_; }
    void set_TypeName(std::string value) { typeName_ = std::move(value); }
    const ConfTitleNameItem* get_TitleNameItemConf() const { return titleNameItemConf_; }
    void set_TitleNameItemConf(const ConfTitleNameItem* value) { titleNameItemConf_ = value; }
    bool get_IsNew() const { return isNew_; }
    void set_IsNew(bool value) { isNew_ = value; }

private:
    int type_ = 0;
    std::string typeName_;
    const ConfTitleNameItem* titleNameItemConf_ = nullptr;
    bool isNew_ = false;
};

}  // namespace zt
