#pragma once

#include <cstddef>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zt {

// One element of an XML document from the development folder, with the
// position of its start tag (1-based; 0 when unknown). Texts are UTF-8.
struct DevXmlElement {
    std::string name;
    std::string text;  // the element's own character data, concatenated
    int line = 0;
    int column = 0;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<DevXmlElement> children;

    const std::string* Attribute(std::string_view attributeName) const;
};

// Reads an XML file or text one node at a time, a chunk of the file at a
// time. Development-layout files are input: no network, no document type
// declaration (so no entity is ever declared, loaded or expanded), a size
// bound and a depth bound. Every failure names the source, line and column.
class DevXmlReader {
public:
    static constexpr std::size_t MaxBytes = 16 * 1024 * 1024;
    static constexpr int MaxDepth = 64;

    enum class Kind { Element, EndElement, Text };
    struct Attribute {
        std::string name;
        std::string value;
        int line = 0;
        int column = 0;
    };
    struct Node {
        Kind kind = Kind::Element;
        int depth = 0;  // the root element has depth 0; a text has its element's depth + 1
        std::string name;
        std::string text;
        int line = 0;
        int column = 0;
        std::vector<Attribute> attributes;
    };

    DevXmlReader();
    ~DevXmlReader();
    DevXmlReader(const DevXmlReader&) = delete;
    DevXmlReader& operator=(const DevXmlReader&) = delete;

    // False with error() set when the file cannot be opened.
    bool OpenFile(const std::string& path);
    void OpenText(std::string_view text, std::string sourceName = "<text>");
    bool isOpen() const { return open_; }

    // The next node; false at the end of the document, or after a failure
    // (failed() and error() then tell which). Nodes before a failure are
    // all handed out first.
    bool Read(Node& node);
    bool failed() const { return !error_.empty(); }
    // "source: line L, column C: message".
    const std::string& error() const { return error_; }
    const std::string& message() const { return message_; }
    int errorLine() const { return errorLine_; }
    int errorColumn() const { return errorColumn_; }
    const std::string& source() const { return source_; }

    void Close();

    struct Parser;

private:
    bool Feed();
    void Fail(std::string message, int line, int column);

    std::unique_ptr<Parser> parser_;
    std::deque<Node> ready_;
    std::FILE* file_ = nullptr;
    std::string text_;
    std::size_t textAt_ = 0;
    std::size_t fed_ = 0;
    bool open_ = false;
    bool finished_ = false;
    std::string source_;
    std::string error_;
    std::string message_;
    int errorLine_ = 0;
    int errorColumn_ = 0;

    friend struct Parser;
};

// Reads one element and its subtree, from the element node just read by
// `reader`. False when the document fails inside it (the reader tells why).
bool ReadDevXmlElement(DevXmlReader& reader, const DevXmlReader::Node& start, DevXmlElement& out);

// A whole development-layout document as a tree.
class DevXmlDocument {
public:
    static constexpr std::size_t MaxBytes = DevXmlReader::MaxBytes;
    static constexpr int MaxDepth = DevXmlReader::MaxDepth;

    // False with error() set ("source: line L, column C: ...") on any failure.
    bool Parse(std::string_view text, std::string_view sourceName = "<text>");
    bool Load(const std::string& path);

    const DevXmlElement& root() const { return root_; }
    const std::string& error() const { return error_; }

private:
    bool Read(DevXmlReader& reader);

    DevXmlElement root_;
    std::string error_;
};

}  // namespace zt
