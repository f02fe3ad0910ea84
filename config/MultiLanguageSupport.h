#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Delegate.h"

namespace zt {

// Key -> display text; sets `found` when the key is known.
using GetStringDelegate = runtime::Delegate<std::string(const std::string& key, bool& found)>;

// The one hook through which '#' text keys of the tables become display text.
// Nothing installs a resolver by default: texts then come out as stored.
class MultiLanguageSupport {
public:
    static std::string GetString(const std::string& key, bool& found);
    // False (and nothing changes) once a resolver was installed with lock = true.
    static bool SetGetString(GetStringDelegate resolver, bool lock);
};

// Per-record cache of one localized text field. Lives beside the stored `_x`
// field in the record object, so a later write of `_x` leaves a resolved text
// as it was, and a text that was not found is asked again on the next read.
class LocalizedText {
public:
    std::string Get(const std::string& stored) const;

private:
    mutable std::string cached_;
};

// Per-record cache of a localized list: kept only when every element was found.
class LocalizedTextList {
public:
    std::vector<std::string> Get(const std::vector<std::string>& stored) const;
    bool isCached() const { return cached_.has_value(); }

private:
    mutable std::optional<std::vector<std::string>> cached_;
};

}  // namespace zt
