#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class GameObject;
}

namespace zt {

// Replacement texts of interface labels for languages other than the one
// the labels were authored in, keyed by the label's object path.
//   UILangEx::GetInstance()->set_CurLangType("en");
//   UILangEx::GetInstance()->LoadLangUIXmlFromFile(bytes);
//   std::string text = UILangEx::GetInstance()->GetLabelValueByKey(UILangEx::GetGameObjectKey(label));
class UILangEx {
public:
    static constexpr const char* DefaultLanguage = "zh_cn";
    // Key of a child: "<parent>/<key so far>".
    static constexpr const char* KeyPattern = "{0}/{1}";
    static constexpr const char* EntryPath = "/lang/item";
    static constexpr const char* KeyAttribute = "key";
    static constexpr const char* TextAttribute = "value";
    // A language file larger than this is not read.
    static constexpr std::size_t MaxFileBytes = 8 * 1024 * 1024;

    using Table = std::unordered_map<std::string, std::string>;

    static UILangEx* GetInstance();

    const Table* GetLangUIDic() const { return table_.get(); }
    const std::string& CurLangType() const { return curLangType_; }
    void set_CurLangType(std::string language) { curLangType_ = std::move(language); }
    bool IsZhCn() const;

    // False, with the table as it was, for a file that is not well-formed XML
    // (or too large); `error` then says why.
    bool LoadLangUIXmlFromFile(std::string_view data, std::string* error = nullptr);
    void ClearLangUIData() { table_.reset(); }

    static std::string GetGameObjectKey(const engine::GameObject* obj);
    std::string GetLabelValueByKey(std::string_view key) const;

    // Drops C comments, keeping bracketed spans (links hold "//") whole.
    static void removeCComment(std::string& text);

private:
    std::unique_ptr<Table> table_;
    std::string curLangType_ = DefaultLanguage;
};

}  // namespace zt
