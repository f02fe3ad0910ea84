#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_node;
}

namespace zt {

// One notice of the notice document: attributes kept as text, the integer
// properties converted when read.
class ContentInfo {
public:
    std::string m_ContentId;
    std::string m_Type;
    std::string m_Title;
    std::string m_Content;

    // 0 for an empty text; 0 and an error line for a text that is not a number.
    int ContentId() const;
    int TypeId() const;
};

// The notice document (root `notice_list`), its `content` elements in
// document order. An entry may be missing (null); readers skip it.
class NoticeList {
public:
    static constexpr const char* RootElement = "notice_list";
    static constexpr const char* ContentElement = "content";
    static constexpr const char* IdAttr = "id";
    static constexpr const char* TypeAttr = "type";
    static constexpr const char* TitleAttr = "title";
    static constexpr const char* ContentAttr = "content";
    // Downloaded text reaches the rich label: each content is cut to this
    // many bytes, at a character boundary, so one notice cannot swamp it.
    static constexpr std::size_t MaxContentBytes = 64 * 1024;

    std::vector<std::shared_ptr<ContentInfo>> m_ContentInfo;

    // None for an empty text or one that does not read (logged as an error).
    static std::unique_ptr<NoticeList> Load(const std::string& text);
    bool ReadXml(const pugi::xml_node& node);

    // `text` cut to at most `limit` bytes without splitting a UTF-8 character.
    static std::string CutAtCharacter(std::string text, std::size_t limit);
};

}  // namespace zt
