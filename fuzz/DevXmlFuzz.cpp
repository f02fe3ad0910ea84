// Development-layout XML as it lies in the folder: the node reader, the
// document built on it (from text and from a file read in chunks, which must
// agree), objects and sheet rows read from it through the record schema, the
// table parser and the reader of downloaded XML texts.
#include <string>

#include <pugixml.hpp>

#include "config/DevLayoutReader.h"
#include "config/DevXmlDocument.h"
#include "config/RecordXmlForm.h"
#include "config/XMLParser.h"
#include "config/XmlTextReader.h"
#include "fuzz/FuzzInput.h"

namespace {

void Flatten(const zt::DevXmlElement& element, int depth, std::string& out) {
    out += std::to_string(depth) + "<" + element.name + "@" + std::to_string(element.line) + ":" +
           std::to_string(element.column);
    for (const auto& [name, value] : element.attributes) out += " " + name + "=" + value;
    out += ">" + element.text + "\n";
    for (const auto& child : element.children) Flatten(child, depth + 1, out);
}

std::string Outcome(zt::DevXmlDocument& document, bool ok) {
    if (!ok) return "failed: " + document.error();
    std::string out;
    Flatten(document.root(), 0, out);
    return out;
}

// The document as an object of its root's type and as rows of a sheet.
void ReadRecords(const zt::DevXmlElement& root) {
    std::string error;
    (void)zt::RecordXmlForm::EncodeRow(root, "ConfRuntime." + root.name, error);
    (void)zt::RecordXmlForm::EncodeRow(root, root.name, error);
    static const zt::XmlDataPattern rows("ConfRuntime.PropertyLibrary");
    for (const auto& child : root.children) {
        std::int32_t id = 0;
        std::string key;
        if (auto row = rows.Read(child, id, key, error)) {
            try {
                (void)row->Decode();
            } catch (const std::exception&) {
            }
        }
    }
}

}  // namespace

ZT_FUZZ_TARGET(DevXmlFuzz) {
    const std::string text(input.begin(), input.end());

    zt::DevXmlReader reader;
    reader.OpenText(text);
    zt::DevXmlReader::Node node;
    while (reader.Read(node)) {
        ZT_FUZZ_CHECK(node.depth >= 0 && node.depth <= zt::DevXmlReader::MaxDepth + 1);
    }
    ZT_FUZZ_CHECK(!reader.failed() || reader.errorLine() >= 0);

    const auto path = zt::fuzz::ScratchFolder() / "dev.xml";
    zt::fuzz::WriteFile(path, input);
    zt::DevXmlDocument fromText;
    const std::string parsed = Outcome(fromText, fromText.Parse(text, path.string()));
    zt::DevXmlDocument fromFile;
    ZT_FUZZ_CHECK(Outcome(fromFile, fromFile.Load(path.string())) == parsed);
    if (parsed.rfind("failed: ", 0) != 0) ReadRecords(fromText.root());

    (void)zt::XMLParser::LoadXML(text);
    pugi::xml_document document;
    (void)zt::XmlTextReader::Parse(text, document);
}
