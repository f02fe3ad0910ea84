#pragma once

#include <string>
#include <vector>

#include "config/RecordBases.h"
#include "core/SingletonBase.h"

namespace zt {

// Manager of the single configuration objects of the object group file.
// Until the configuration runtime reads group files it knows no objects.
class XmlConfigManager : public SingletonBase<XmlConfigManager> {
public:
    void Init() { open_ = true; }
    void Clear() { open_ = false; }
    bool isOpen() const { return open_; }
    std::vector<std::string> GetAllXmls() const { return {}; }
    template <class T>
    const T* GetEntityXmlByName(const std::string& name) {
        return nullptr;
    }

private:
    bool open_ = false;
};

}  // namespace zt
