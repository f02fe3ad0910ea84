/*
 * Turns an XML file or text into a queue of nodes and, on top of that, into a tree. Feed hands
 * chunks to libxml2's push parser, whose callbacks append nodes to ready_; Read takes them off one
 * by one and feeds more when the queue runs dry. ReadDevXmlElement calls Read recursively to build
 * a subtree, and DevXmlDocument::Read uses it for the root. Fail records the first failure and
 * thereby stops further feeding, but nodes already queued still go out. A caller must therefore
 * look at failed() once Read returns false.
 */
#include "config/DevXmlDocument.h"

#include <cstring>

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

namespace zt {

namespace {

constexpr std::size_t ChunkBytes = 64 * 1024;

// UTF-8 continuation bytes have the form 10xxxxxx, so counting the other bytes counts characters:
// the two bytes C3 A9 count as one column.
bool IsLead(xmlChar c) { return (c & 0xC0) != 0x80; }

// libxml2 ends its messages with a newline, which would break the one-line form of error().
std::string Trimmed(const char* message) {
    std::string text = message ? message : "malformed document";
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    return text;
}

// Without entity substitution (which stays off) the parser hands every
// ampersand of an attribute value back as "&#38;"; no other text yields that.
void UnescapeAmpersands(std::string& value) {
    std::size_t at = value.find("&#38;");
    if (at == std::string::npos) return;
    std::string out;
    out.reserve(value.size());
    std::size_t from = 0;
    // The search resumes behind the five characters just replaced, so an ampersand produced here
    // is not read again: "&#38;#38;" becomes "&#38;" and not "&".
    for (; at != std::string::npos; at = value.find("&#38;", from)) {
        out.append(value, from, at - from).push_back('&');
        from = at + 5;
    }
    out.append(value, from, std::string::npos);
    value = std::move(out);
}

}  // namespace

// The libxml2 side of a reader and the user data of its callbacks. The reader owns it through
// parser_, so the plain back pointer `owner` stays valid for its whole life.
struct DevXmlReader::Parser {
    DevXmlReader* owner = nullptr;
    xmlParserCtxtPtr ctxt = nullptr;
    // Number of elements now open, which is also the depth the next node gets.
    int depth = 0;
    // The parser may deliver one run of text in several calls, for instance across a chunk border;
    // the pieces gather here until the next tag.
    std::string pendingText;

    ~Parser() {
        if (ctxt) xmlFreeParserCtxt(ctxt);
    }

    // The parser reports the position of its input cursor; a node's own
    // position is found by walking back from it over the bytes still buffered.
    void PositionOf(const xmlChar* p, int& line, int& column) const {
        const xmlParserInputPtr in = ctxt->input;
        line = in->line;
        column = in->col;
        // A null pointer, or one outside the buffered bytes, leaves the cursor's own position as
        // the answer.
        if (!p || p < in->base || p > in->cur) return;
        int newlines = 0, chars = 0;
        for (const xmlChar* q = p; q < in->cur; ++q) {
            if (*q == '\n') ++newlines;
            if (IsLead(*q)) ++chars;
        }
        if (newlines == 0) {
            // On the cursor's line the column follows by subtraction: cursor in column 12, 5
            // characters from the node's start to the cursor, column 7.
            column = in->col - chars;
            return;
        }
        line -= newlines;
        // The node began on an earlier line, where the cursor's column is no help, so the
        // characters back to the preceding newline are counted. For "  <a" followed by a line
        // break, two characters come before the tag and the column is 3. If the start of that line
        // has already left the buffer, the column is 0, meaning unknown.
        int before = 0;
        const xmlChar* s = p;
        while (s > in->base && s[-1] != '\n') {
            --s;
            if (IsLead(*s)) ++before;
        }
        column = (s > in->base || in->consumed == 0) ? before + 1 : 0;
    }

    // A literal '<' may not stand inside an attribute value, so the nearest one before the cursor
    // opens the tag being reported.
    const xmlChar* TagStart() const {
        const xmlParserInputPtr in = ctxt->input;
        for (const xmlChar* q = in->cur; q > in->base;)
            if (*--q == '<') return q;
        return nullptr;
    }

    // Walks back from the value to the name: for id = "7" it steps over the quote, the blanks, the
    // '=' and more blanks, then back two characters to the 'i'. A value that libxml2 had to
    // rebuild lies outside the input buffer; the result is then null and the caller uses the
    // element's position.
    const xmlChar* AttributeStart(const xmlChar* value, std::size_t nameLength) const {
        const xmlParserInputPtr in = ctxt->input;
        if (!value || value <= in->base || value > in->cur) return nullptr;
        const xmlChar* q = value - 1;  // the opening quote
        auto blank = [](xmlChar c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
        while (q > in->base && blank(q[-1])) --q;
        if (q <= in->base || q[-1] != '=') return nullptr;
        --q;
        while (q > in->base && blank(q[-1])) --q;
        if (static_cast<std::size_t>(q - in->base) < nameLength) return nullptr;
        return q - nameLength;
    }

    // Has to run before a tag changes `depth`, so that the text precedes the tag's node and keeps
    // its own depth: in <a>x<b/></a> the text x gets depth 1.
    void FlushText() {
        if (pendingText.empty()) return;
        Node node;
        node.kind = Kind::Text;
        node.depth = depth;
        node.text = std::move(pendingText);
        pendingText.clear();
        owner->ready_.push_back(std::move(node));
    }

    static void OnStart(void* self, const xmlChar* localname, const xmlChar* prefix, const xmlChar*, int, const xmlChar**,
                        int attributeCount, int, const xmlChar** attributes) {
        auto* p = static_cast<Parser*>(self);
        p->FlushText();
        Node node;
        node.kind = Kind::Element;
        node.depth = p->depth;
        node.name = prefix ? std::string(reinterpret_cast<const char*>(prefix)) + ":" : std::string();
        node.name += reinterpret_cast<const char*>(localname);
        p->PositionOf(p->TagStart(), node.line, node.column);
        for (int i = 0; i < attributeCount; ++i) {
            // libxml2 passes five pointers per attribute: local name, prefix, namespace URI, value
            // start and value end. The value has no terminating zero, hence the length taken from
            // the last two.
            const xmlChar* const* a = attributes + 5 * i;
            Attribute attribute;
            if (a[1]) attribute.name = std::string(reinterpret_cast<const char*>(a[1])) + ":";
            attribute.name += reinterpret_cast<const char*>(a[0]);
            attribute.value.assign(reinterpret_cast<const char*>(a[3]), static_cast<std::size_t>(a[4] - a[3]));
            UnescapeAmpersands(attribute.value);
            if (const xmlChar* at = p->AttributeStart(a[3], attribute.name.size()))
                p->PositionOf(at, attribute.line, attribute.column);
            else
                attribute.line = node.line, attribute.column = node.column;
            node.attributes.push_back(std::move(attribute));
        }
        const int line = node.line, column = node.column;
        p->owner->ready_.push_back(std::move(node));
        // The root raises the depth to 1, so depths 0 to 63 pass and an element at depth 64 stops
        // the parse. This also bounds the recursion of ReadDevXmlElement.
        if (++p->depth > MaxDepth) p->Stop("elements nested deeper than " + std::to_string(MaxDepth), line, column);
    }

    static void OnEnd(void* self, const xmlChar* localname, const xmlChar* prefix, const xmlChar*) {
        auto* p = static_cast<Parser*>(self);
        p->FlushText();
        Node node;
        node.kind = Kind::EndElement;
        // Decrementing first gives the end node the same depth as its start node, which
        // ReadDevXmlElement relies on to find the matching end.
        node.depth = --p->depth;
        node.name = prefix ? std::string(reinterpret_cast<const char*>(prefix)) + ":" : std::string();
        node.name += reinterpret_cast<const char*>(localname);
        p->owner->ready_.push_back(std::move(node));
    }

    // Serves character data and CDATA sections alike, so neighbouring pieces of both merge into
    // one text node.
    static void OnText(void* self, const xmlChar* text, int length) {
        static_cast<Parser*>(self)->pendingText.append(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
    }

    static void OnDoctype(void* self, const xmlChar*, const xmlChar*, const xmlChar*) {
        auto* p = static_cast<Parser*>(self);
        int line = 0, column = 0;
        p->PositionOf(nullptr, line, column);
        p->Stop("document type declarations are not allowed", line, column);
    }

    static void OnReference(void* self, const xmlChar* name) {
        auto* p = static_cast<Parser*>(self);
        int line = 0, column = 0;
        p->PositionOf(nullptr, line, column);
        p->Stop(std::string("entity reference &") + reinterpret_cast<const char*>(name) + "; is not allowed", line, column);
    }

    // Warnings are dropped, while recoverable errors count as failures. For parser errors libxml2
    // keeps the column in int2.
    static void OnError(void* self, xmlErrorPtr error) {
        if (!error || error->level < XML_ERR_ERROR) return;
        static_cast<Parser*>(self)->owner->Fail(Trimmed(error->message), error->line, error->int2);
    }

    // The message is recorded before the parser is stopped, so the error code that stopping causes
    // can't take its place.
    void Stop(std::string message, int line, int column) {
        owner->Fail(std::move(message), line, column);
        xmlStopParser(ctxt);
    }
};

// Null means the attribute is absent, as opposed to present but empty. The pointer goes into
// `attributes` and lasts until that vector changes.
const std::string* DevXmlElement::Attribute(std::string_view attributeName) const {
    for (const auto& [key, value] : attributes)
        if (key == attributeName) return &value;
    return nullptr;
}

// Constructor and destructor are defined here because parser_ needs the complete Parser type to
// destroy it.
DevXmlReader::DevXmlReader() = default;

DevXmlReader::~DevXmlReader() { Close(); }

bool DevXmlReader::OpenFile(const std::string& path) {
    Close();
    source_ = path;
    file_ = std::fopen(path.c_str(), "rb");
    if (!file_) {
        Fail("cannot be opened", 0, 0);
        error_ = path + ": cannot be opened";
        return false;
    }
    open_ = true;
    return true;
}

void DevXmlReader::OpenText(std::string_view text, std::string sourceName) {
    Close();
    source_ = std::move(sourceName);
    open_ = true;
    // An oversized text leaves the reader open but failed, so the first Read returns false and
    // error() gives the reason.
    if (text.size() > MaxBytes) {
        Fail("document of " + std::to_string(text.size()) + " bytes exceeds the limit of " + std::to_string(MaxBytes), 0, 0);
        return;
    }
    text_.assign(text);
}

// Both open methods start here, which makes a reader reusable. The error and the queued nodes go
// too, so fetch them before closing; source_ stays.
void DevXmlReader::Close() {
    parser_.reset();
    if (file_) std::fclose(file_);
    file_ = nullptr;
    text_.clear();
    textAt_ = 0;
    fed_ = 0;
    ready_.clear();
    open_ = false;
    finished_ = false;
    error_.clear();
    message_.clear();
    errorLine_ = errorColumn_ = 0;
}

void DevXmlReader::Fail(std::string message, int line, int column) {
    if (!error_.empty()) return;  // the first failure is the one that counts
    message_ = std::move(message);
    errorLine_ = line;
    errorColumn_ = column;
    error_ = source_ + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + message_;
}

bool DevXmlReader::Feed() {
    if (!open_ || finished_ || failed()) return false;
    char buffer[ChunkBytes];
    std::size_t n = 0;
    bool last = false;
    if (file_) {
        n = std::fread(buffer, 1, sizeof buffer, file_);
        // A short read marks the end. A file of exactly 65536 bytes therefore needs a second read
        // of 0 bytes to finish.
        last = n < sizeof buffer;
    } else {
        n = std::min(ChunkBytes, text_.size() - textAt_);
        std::memcpy(buffer, text_.data() + textAt_, n);
        textAt_ += n;
        // An empty text still sends one final chunk of 0 bytes, which makes the parser report the
        // missing document.
        last = textAt_ == text_.size();
    }
    // Counted before parsing, so a chunk that crosses the limit does not reach the parser; exactly
    // MaxBytes still passes.
    fed_ += n;
    if (fed_ > MaxBytes) {
        Fail("document exceeds the limit of " + std::to_string(MaxBytes) + " bytes", 0, 0);
        return false;
    }
    if (!parser_) {
        xmlInitParser();
        xmlSAXHandler sax;
        // Callbacks left null are skipped, so no libxml2 tree is built and comments vanish. The
        // magic number below switches on the namespace-aware and structured error callbacks.
        std::memset(&sax, 0, sizeof sax);
        sax.initialized = XML_SAX2_MAGIC;
        sax.startElementNs = &Parser::OnStart;
        sax.endElementNs = &Parser::OnEnd;
        sax.characters = &Parser::OnText;
        sax.cdataBlock = &Parser::OnText;
        sax.internalSubset = &Parser::OnDoctype;
        sax.reference = &Parser::OnReference;
        sax.serror = &Parser::OnError;
        parser_ = std::make_unique<Parser>();
        parser_->owner = this;
        // Created without any input, so that the options set below are in force before the first
        // byte is parsed.
        parser_->ctxt = xmlCreatePushParserCtxt(&sax, parser_.get(), nullptr, 0, source_.c_str());
        if (!parser_->ctxt) {
            Fail("out of memory", 0, 0);
            return false;
        }
        xmlCtxtUseOptions(parser_->ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    }
    const int rc = xmlParseChunk(parser_->ctxt, buffer, static_cast<int>(n), last ? 1 : 0);
    // Catches an error code that came without a callback; with no error record either, the message
    // is "malformed document" at 0, 0.
    if (rc != 0 && !failed()) {
        const xmlError* e = xmlCtxtGetLastError(parser_->ctxt);
        Fail(Trimmed(e ? e->message : nullptr), e ? e->line : 0, e ? e->int2 : 0);
    }
    if (last) {
        finished_ = true;
        parser_->pendingText.clear();  // text after the root element belongs to no element
    }
    return !failed();
}

bool DevXmlReader::Read(Node& node) {
    // The queue is tested before the failure flag, so nodes ahead of a failure are delivered. One
    // chunk may yield no node, for instance inside a long text, hence the loop.
    while (ready_.empty()) {
        if (!open_ || finished_ || failed()) return false;
        Feed();
    }
    node = std::move(ready_.front());
    ready_.pop_front();
    return true;
}

bool ReadDevXmlElement(DevXmlReader& reader, const DevXmlReader::Node& start, DevXmlElement& out) {
    out = DevXmlElement();
    out.name = start.name;
    out.line = start.line;
    out.column = start.column;
    for (const auto& a : start.attributes) out.attributes.emplace_back(a.name, a.value);
    DevXmlReader::Node node;
    while (reader.Read(node)) {
        // The recursive calls consume the end nodes of the children, so an end node at this depth
        // closes `start` itself.
        if (node.kind == DevXmlReader::Kind::EndElement && node.depth == start.depth) return true;
        // Text around children is joined: <a>x<b/>y</a> gives the text "xy" and one child.
        if (node.kind == DevXmlReader::Kind::Text) out.text += node.text;
        else if (node.kind == DevXmlReader::Kind::Element && !ReadDevXmlElement(reader, node, out.children.emplace_back()))
            return false;
    }
    return false;
}

bool DevXmlDocument::Read(DevXmlReader& reader) {
    bool haveRoot = false;
    DevXmlReader::Node node;
    // Reading goes on after the root is complete, so a fault behind its end tag also fails the
    // document and discards the tree.
    while (reader.Read(node)) {
        if (node.kind != DevXmlReader::Kind::Element) continue;
        if (!ReadDevXmlElement(reader, node, root_)) break;
        haveRoot = true;
    }
    if (reader.failed()) {
        error_ = reader.error();
        root_ = DevXmlElement();
        return false;
    }
    if (!haveRoot) {
        error_ = reader.source() + ": no root element";
        return false;
    }
    return true;
}

bool DevXmlDocument::Parse(std::string_view text, std::string_view sourceName) {
    root_ = DevXmlElement();
    error_.clear();
    DevXmlReader reader;
    reader.OpenText(text, std::string(sourceName));
    return Read(reader);
}

bool DevXmlDocument::Load(const std::string& path) {
    root_ = DevXmlElement();
    error_.clear();
    DevXmlReader reader;
    if (!reader.OpenFile(path)) {
        error_ = reader.error();
        return false;
    }
    return Read(reader);
}

}  // namespace zt
