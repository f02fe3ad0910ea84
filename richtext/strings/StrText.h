#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace zt {

// A label's string id, with the text the dynamic-string hook last gave for it.
// The hook is the ui kit's; the shell installs the source that asks it.
class StrText {
public:
    // The text for (id, current text), or null when there is no hook or the
    // hook has none for it.
    using DynStringSource = std::optional<std::string> (*)(std::uint32_t id, const std::string& text);
    static void SetDynStringSource(DynStringSource source) { source_ = source; }

    // A new, non-zero id asks for an update; the same id or 0 leaves the flag.
    void SetId(std::int32_t id);
    // The hook's text for (id, text), which may also replace the text; null
    // without a hook or when the hook has none.
    std::optional<std::string> GetDynString();
    void Clear();

    std::int32_t StrId() const { return strId_; }
    const std::optional<std::string>& SText() const { return sText_; }
    void SetSText(std::optional<std::string> text) { sText_ = std::move(text); }
    bool NeedUpdate() const { return needUpdate_; }
    void SetNeedUpdate(bool value) { needUpdate_ = value; }

private:
    inline static DynStringSource source_ = nullptr;
    std::int32_t strId_ = 0;
    std::optional<std::string> sText_;
    bool needUpdate_ = false;
};

}  // namespace zt
