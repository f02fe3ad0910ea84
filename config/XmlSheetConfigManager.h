#pragma once

#include <string>

#include "config/RecordBases.h"
#include "core/SingletonBase.h"

namespace zt {

// Manager of the configuration sheets of the sheet group file. Until the
// configuration runtime reads group files it knows no rows.
class XmlSheetConfigManager : public SingletonBase<XmlSheetConfigManager> {
public:
    void Init() { open_ = true; }
    void Clear() { open_ = false; }
    bool isOpen() const { return open_; }
    template <class T>
    const T* GetEntitySheetById(int id, const std::string& sheetName, bool flag) {
        return nullptr;
    }
    template <class T>
    const T* GetEntitySheetById(int id, bool flag) {
        return nullptr;
    }
    template <class T>
    const T* GetEntitySheetById(const std::string& key, bool flag) {
        return nullptr;
    }

private:
    bool open_ = false;
};

}  // namespace zt
