/*
 * Reads the notice document into a list of shared entries. Load passes the text to
 * XmlConfigManager, and ReadXml fills the list from the root's children, cutting oversized content
 * with CutAtCharacter. The id and type stay text until ContentId or TypeId converts them, on each
 * call.
 */
#include "login/service/NoticeList.h"

#include <string_view>

#include <pugixml.hpp>

#include "config/XmlConfigManager.h"
#include "core/IntText.h"
#include "platform/engine/Debug.h"

namespace zt {

int ContentInfo::ContentId() const { return IntText(m_ContentId, "notice id"); }
int ContentInfo::TypeId() const { return IntText(m_Type, "notice type"); }

std::unique_ptr<NoticeList> NoticeList::Load(const std::string& text) {
    if (text.empty()) return nullptr;
    auto list = XmlConfigManager::GetInstance()->GetXmlByStringText<NoticeList>(text);
    if (!list) engine::Debug::LogError("NoticeList: the notice list does not read");
    return list;
}

bool NoticeList::ReadXml(const pugi::xml_node& node) {
    // Another root element makes the read fail, whereas a missing attribute just leaves its field
    // empty.
    if (std::string_view(node.name()) != RootElement) return false;
    for (pugi::xml_node element : node.children(ContentElement)) {
        auto info = std::make_shared<ContentInfo>();
        info->m_ContentId = element.attribute(IdAttr).value();
        info->m_Type = element.attribute(TypeAttr).value();
        info->m_Title = element.attribute(TitleAttr).value();
        info->m_Content = element.attribute(ContentAttr).value();
        if (info->m_Content.size() > MaxContentBytes) {
            engine::Debug::LogWarning("NoticeList: notice " + info->m_ContentId + " has " +
                                      std::to_string(info->m_Content.size()) + " bytes of content, cut to " +
                                      std::to_string(MaxContentBytes));
            info->m_Content = CutAtCharacter(std::move(info->m_Content), MaxContentBytes);
        }
        m_ContentInfo.push_back(std::move(info));
    }
    return true;
}

std::string NoticeList::CutAtCharacter(std::string text, std::size_t limit) {
    if (text.size() <= limit) return text;
    // The text is longer than the limit here, so text[end] exists. For the bytes 61 C3 A9 and a
    // limit of 2, A9 is a continuation byte, so end drops to 1 and 61 alone is kept.
    std::size_t end = limit;
    // Back over continuation bytes to the start of the character that would be split.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.resize(end);
    return text;
}

}  // namespace zt
