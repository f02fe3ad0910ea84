#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace zt {

// One piece of a text cut at its style tags.
struct RichTextStruct {
    std::string text;
    std::int32_t kind = -1;  // -1 none, 0 plain, 1 styled
    std::string styleName;
};

// Links and styles for plain kit labels: the click handler that turns a
// label link into a client event, and the text modifier that turns style
// tags ("[S=name]…[/S]", or with angle brackets) into the kit's own markup.
class CustomLabelManager : public Singleton<CustomLabelManager> {
public:
    // Installs OnClickLabelEvent as the handler of every UILabelOnClickEvent.
    void Init();
    // Raises client event `id` at once with the fields; nothing for id 0 or below.
    void OnClickLabelEvent(int id, const std::vector<std::string>& fields);
    void ParseRichText(const std::string& text);
    std::string OnCustomModifier(const std::string& text);
    const std::vector<RichTextStruct>& segments() const { return segments_; }

    static constexpr const char* OpeningTag = "[S=";
    static constexpr const char* StyleEnd = "[/S]";

private:
    std::vector<RichTextStruct> segments_;
};

}  // namespace zt
