#pragma once

#include <optional>
#include <string>

#include "config/DevXmlDocument.h"

namespace google::protobuf {
class Descriptor;
}

namespace zt {

// The XML form of a configuration record in the development layout, read
// through the record schema (config/records): scalar fields as attributes or
// child elements named as the field, nested records as child elements,
// lists as repeated elements without a wrapper. The fields of the record
// bases travel beside the own fields, as in a container row.
class RecordXmlForm {
public:
    // Schema of a registry name ("ConfRuntime.X" is the runtime's own X); null when unknown.
    static const google::protobuf::Descriptor* FindSchema(const std::string& registryName);
    // The flat row bytes of the element; nothing with error set on a value that does not fit.
    static std::optional<std::string> EncodeRow(const DevXmlElement& element, const std::string& registryName,
                                                std::string& error);
};

}  // namespace zt
