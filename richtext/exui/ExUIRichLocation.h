#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// A location name the markup can attach to lines.
class ExUIRichLocation {
public:
    bool Init() {
        name_.clear();
        return true;
    }
    void Free() { name_.clear(); }
    const std::string& GetLocation() const { return name_; }
    void SetLocation(std::string_view name) { name_ = name; }
    bool EqualTo(std::string_view name) const { return name_ == name; }

private:
    std::string name_;
};

// Location names in order of first appearance, each once.
class ExUIRichLocationList {
public:
    bool Init() { return true; }
    void Free() { locations_.clear(); }
    // False for an empty name or one already listed.
    bool AddLocation(std::string_view name);
    ExUIRichLocation* GetLocation(std::string_view name);
    ExUIRichLocation* GetLocation(int index);
    int GetCount() const { return static_cast<int>(locations_.size()); }
    ExUIRichLocation* GetHead() { return locations_.empty() ? nullptr : locations_.front().get(); }
    ExUIRichLocation* GetTail() { return locations_.empty() ? nullptr : locations_.back().get(); }

private:
    std::vector<std::unique_ptr<ExUIRichLocation>> locations_;
};

}  // namespace zt
