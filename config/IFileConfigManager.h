#pragma once

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "config/RecordBases.h"

namespace zt {

// Hands out configuration objects by name. The generic getters are fronts
// over one virtual getter that takes the requested class, so every
// implementation applies the same class test.
class IFileConfigManager {
public:
    virtual ~IFileConfigManager() = default;
    virtual void Init() = 0;
    virtual void Clear() = 0;
    virtual bool isOpen() const = 0;

    // The object under `name` when it is `type` or derives from it.
    virtual const PBEntityXml* GetEntityXml(const std::string& name, const RecordClass& type) = 0;
    template <class T>
    const T* GetEntityXmlByName(const std::string& name) {
        return static_cast<const T*>(GetEntityXml(name, T::StaticClass()));
    }
    // For readers that treat an object that does not decode like a missing
    // one: the error is logged naming the object and the reader, and null
    // returned (nothing is cached, so the next call tries again).
    template <class T>
    const T* TryGetEntityXmlByName(const std::string& name, std::string_view reader);
    // A record read from an XML text; null for an empty or broken text or a
    // class that declares no XML form (T::ReadXml(const pugi::xml_node&)).
    template <class T>
    std::unique_ptr<T> GetXmlByStringText(const std::string& text);

    virtual std::vector<std::string> GetAllXmls() = 0;
};

}  // namespace zt

#include "config/XmlTextReader.h"
#include "platform/engine/Debug.h"

namespace zt {

template <class T>
const T* IFileConfigManager::TryGetEntityXmlByName(const std::string& name, std::string_view reader) {
    try {
        return GetEntityXmlByName<T>(name);
    } catch (const std::exception& error) {
        engine::Debug::LogError(std::string(reader) + ": configuration object \"" + name +
                                "\" cannot be read: " + error.what());
        return nullptr;
    }
}

template <class T>
std::unique_ptr<T> IFileConfigManager::GetXmlByStringText(const std::string& text) {
    if constexpr (requires(T& record, const pugi::xml_node& node) { { record.ReadXml(node) } -> std::convertible_to<bool>; }) {
        pugi::xml_document document;
        if (!XmlTextReader::Parse(text, document)) return nullptr;
        auto record = std::make_unique<T>();
        try {
            if (!record->ReadXml(document.document_element())) return nullptr;
        } catch (...) {
            return nullptr;
        }
        return record;
    } else {
        return nullptr;
    }
}

}  // namespace zt
