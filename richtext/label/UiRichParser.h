#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// One piece of a marked-up text cut by UiRichParser.
class RichTextNode {
public:
    virtual ~RichTextNode() = default;
    virtual int type() const { return 1; }
    std::string rawText;  // the source piece
    std::string text;     // what to show
};

class RichNodeImage : public RichTextNode {
public:
    int type() const override { return 2; }
    std::string spriteName;
    int values[4] = {0, 0, 0, 0};  // in the order of the tag
};

class RichNodeEvent : public RichTextNode {
public:
    int type() const override { return 3; }
    std::string displayText;
    int eventId = 0;
    std::string argument;
};

class RichNodeFont : public RichTextNode {
public:
    int type() const override { return 4; }
    std::string displayText;
    std::string colour;  // six hexadecimal digits
};

// Cuts "[I=a,b,c,d]sprite[/I]", "[E=id,arg]text[/E]" and "[F=r,g,b]text[/F]"
// tags (not nested) and the plain text between them into a flat node list.
// Standing beside the rich label: nothing in the client calls it.
//   UiRichParser parser;
//   parser.ParseRichText("hi [F=255,0,0]red[/F]");  // text "hi ", font "FF0000"
class UiRichParser {
public:
    static constexpr std::string_view ImageOpen = "[I=", EventOpen = "[E=", FontOpen = "[F=";
    static constexpr std::string_view ImageClose = "[/I]", EventClose = "[/E]", FontClose = "[/F]";
    static constexpr char TagStart = '[', ParamEnd = ']', IdSeparator = ',';
    // A font tag is rewritten as the printer's colour span.
    static constexpr std::string_view FontHead = "[", FontHeadEnd = "]", FontTail = "[-]";

    // A parameter that is no integer, or a tag missing its terminator or id separator.
    class ParseError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    bool Init() { return true; }
    void Free() { richedList_.clear(); }
    const std::vector<std::unique_ptr<RichTextNode>>& richedList() const { return richedList_; }

    static int GetNextRichType(std::string_view text);
    // Appends the nodes of the whole text (the list is not emptied first);
    // throws ParseError, keeping the nodes made before the error.
    bool ParseRichText(std::string_view text);
    std::string_view ParseText(std::string_view text);
    std::string_view ParseRichImage(std::string_view text);
    std::string_view ParseRichEvent(std::string_view text);
    std::string_view ParseRichFont(std::string_view text);

private:
    void AddText(std::string_view text);
    std::vector<std::unique_ptr<RichTextNode>> richedList_;
};

}  // namespace zt
