#pragma once

#include <cstdint>
#include <string>

#include "config/RecordBases.h"

namespace zt {

// Hands out sheet rows by id (in the default or a named sheet) or by key.
class ISheetConfigManager {
public:
    virtual ~ISheetConfigManager() = default;
    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual bool isOpen() const = 0;

    // First row of the id (or key) in sheet order that is `type` or derives from it.
    virtual const PBIEntitySheet* GetSheetRow(std::int32_t id, const std::string& sheetName, const RecordClass& type) = 0;
    virtual const PBIEntitySheet* GetSheetRow(std::int32_t id, const RecordClass& type) = 0;
    virtual const PBSEntitySheet* GetSheetRow(const std::string& key, const RecordClass& type) = 0;

    // The flag has no effect; callers pass true.
    template <class T>
    const T* GetEntitySheetById(std::int32_t id, bool flag = true) {
        (void)flag;
        return static_cast<const T*>(GetSheetRow(id, T::StaticClass()));
    }
    template <class T>
    const T* GetEntitySheetById(std::int32_t id, const std::string& sheetName, bool flag = true) {
        (void)flag;
        return static_cast<const T*>(GetSheetRow(id, sheetName, T::StaticClass()));
    }
    // Without it a sheet name written as a literal would convert to the flag
    // and the default sheet would answer.
    template <class T>
    const T* GetEntitySheetById(std::int32_t id, const char* sheetName, bool flag = true) {
        return GetEntitySheetById<T>(id, std::string(sheetName), flag);
    }
    template <class T>
    const T* GetEntitySheetById(const std::string& key, bool flag = true) {
        (void)flag;
        return static_cast<const T*>(GetSheetRow(key, T::StaticClass()));
    }
};

}  // namespace zt
