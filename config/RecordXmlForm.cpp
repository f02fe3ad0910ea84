/*
 * Turns one parsed XML element into the wire bytes of a configuration record, working through
 * protobuf reflection instead of generated setters. EncodeRow finds the schema by registry name,
 * then climbs from the record to its bases and fills a fresh message for each level from the same
 * element. Filling goes from Fill to SetScalar, through FillField for child elements, and comes
 * back to Fill for nested records. The first value that does not fit stops the whole row, and its
 * error text gains the element's position on the way out.
 */
#include "config/RecordXmlForm.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/message.h>

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "config/records/bases.pb.h"
#include "config/records/cfg_options.pb.h"
#include "config/records/runtime_camp.pb.h"
#include "config/records/runtime_create_player.pb.h"
#include "config/records/runtime_fight_setting.pb.h"
#include "config/records/runtime_marry.pb.h"
#include "config/records/runtime_property_library.pb.h"
#include "config/records/runtime_scene.pb.h"
#include "platform/runtime/Number.h"

namespace zt {

namespace protobuf = google::protobuf;

namespace {

// Keeps the schema files of the runtime's own records linked in.
[[maybe_unused]] const protobuf::Descriptor* const linkedSchemas[] = {
    cfg::PBIEntitySheet::descriptor(),          cfg::runtime::ConfScene::descriptor(),
    cfg::runtime::PBFightSettingConfig::descriptor(), cfg::runtime::PBMarryConfig::descriptor(),
    cfg::runtime::PBCreatePlayerConfig::descriptor(), cfg::runtime::PBCampConfig::descriptor(),
    cfg::runtime::PropertyLibrary::descriptor(),
};

// Text of nothing but white space has no first character to keep and must return early, since
// substr would throw on npos.
std::string Trim(const std::string& text) {
    const char* space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

bool SetScalar(protobuf::Message& m, const protobuf::FieldDescriptor* f, const std::string& raw, std::string& error) {
    const protobuf::Reflection* r = m.GetReflection();
    // String fields keep their white space because it may be content. Other types are trimmed, so
    // " 5 " reads as 5, and this includes bytes fields although they share the string case below.
    const std::string text = f->type() == protobuf::FieldDescriptor::TYPE_STRING ? raw : Trim(raw);
    const bool rep = f->is_repeated();
    auto fail = [&] {
        error = "value \"" + text + "\" does not fit field " + f->name();
        return false;
    };
    switch (f->cpp_type()) {
    case protobuf::FieldDescriptor::CPPTYPE_INT32: {
        std::int32_t v = 0;
        if (!runtime::Int32::TryParse(text, v)) {
            // Colours and flags are often written as unsigned 32-bit values.
            std::int64_t wide = 0;
            // The wide range joins the signed and unsigned 32-bit ranges. 4294967295 passes and
            // keeps its bits as -1, while 4294967296 and -2147483649 are refused.
            if (!runtime::Int64::TryParse(text, wide) || wide < INT32_MIN || wide > UINT32_MAX) return fail();
            v = static_cast<std::int32_t>(static_cast<std::uint32_t>(wide));
        }
        rep ? r->AddInt32(&m, f, v) : r->SetInt32(&m, f, v);
        return true;
    }
    case protobuf::FieldDescriptor::CPPTYPE_INT64: {
        std::int64_t v = 0;
        if (!runtime::Int64::TryParse(text, v)) return fail();
        rep ? r->AddInt64(&m, f, v) : r->SetInt64(&m, f, v);
        return true;
    }
    case protobuf::FieldDescriptor::CPPTYPE_UINT32: {
        std::int64_t v = 0;
        // Parsing in 64 bits shows the sign and any excess before the cast, so -1 is refused
        // instead of wrapping to 4294967295.
        if (!runtime::Int64::TryParse(text, v) || v < 0 || v > UINT32_MAX) return fail();
        rep ? r->AddUInt32(&m, f, static_cast<std::uint32_t>(v)) : r->SetUInt32(&m, f, static_cast<std::uint32_t>(v));
        return true;
    }
    case protobuf::FieldDescriptor::CPPTYPE_FLOAT:
    case protobuf::FieldDescriptor::CPPTYPE_DOUBLE: {
        // strtod converts nothing from empty text and leaves end on the terminator, which would
        // pass the check below as a zero.
        if (text.empty()) return fail();
        char* end = nullptr;
        // strtod sets errno on a range error but does not clear it on success, so a value left by
        // an earlier call would fail a good number.
        errno = 0;
        double v = std::strtod(text.c_str(), &end);
        // The whole text has to be used up: "1.5x" stops at the x and fails. ERANGE refuses
        // numbers outside double's range, such as 1e999.
        if (*end != '\0' || errno == ERANGE) return fail();
        if (f->cpp_type() == protobuf::FieldDescriptor::CPPTYPE_FLOAT)
            rep ? r->AddFloat(&m, f, static_cast<float>(v)) : r->SetFloat(&m, f, static_cast<float>(v));
        else
            rep ? r->AddDouble(&m, f, v) : r->SetDouble(&m, f, v);
        return true;
    }
    case protobuf::FieldDescriptor::CPPTYPE_BOOL: {
        bool v = false;
        // Only these four lower-case spellings count, so "True" or "yes" is an error rather than
        // false.
        if (text == "true" || text == "1") v = true;
        else if (text != "false" && text != "0") return fail();
        rep ? r->AddBool(&m, f, v) : r->SetBool(&m, f, v);
        return true;
    }
    case protobuf::FieldDescriptor::CPPTYPE_STRING:
        rep ? r->AddString(&m, f, text) : r->SetString(&m, f, text);
        return true;
    case protobuf::FieldDescriptor::CPPTYPE_ENUM: {
        // A member name is tried first; other text must parse as an int32, and that number is
        // passed on without being looked up among the members.
        const protobuf::EnumValueDescriptor* value = f->enum_type()->FindValueByName(text);
        std::int32_t number = 0;
        if (!value && !runtime::Int32::TryParse(text, number)) return fail();
        if (value) number = value->number();
        rep ? r->AddEnumValue(&m, f, number) : r->SetEnumValue(&m, f, number);
        return true;
    }
    default: return fail();
    }
}

std::string At(const DevXmlElement& e) {
    return "line " + std::to_string(e.line) + ", column " + std::to_string(e.column) + ": ";
}

// Fills the fields m's type declares; attributes and elements of other levels are left to them.
bool Fill(protobuf::Message& m, const DevXmlElement& e, std::string& error);

bool FillField(protobuf::Message& m, const protobuf::FieldDescriptor* f, const DevXmlElement& child,
               std::string& error) {
    if (f->cpp_type() != protobuf::FieldDescriptor::CPPTYPE_MESSAGE) {
        if (!SetScalar(m, f, child.text, error)) {
            // Only the scalar path adds a position. An error from a nested Fill already carries
            // one and passes up unchanged, so the message points at the innermost element.
            error = At(child) + error;
            return false;
        }
        return true;
    }
    const protobuf::Reflection* r = m.GetReflection();
    // Each element of a repeated field adds an entry, even an empty one. A singular field hands
    // back the same nested message every time, so a second element of that name fills in over the
    // first.
    protobuf::Message* nested = f->is_repeated() ? r->AddMessage(&m, f) : r->MutableMessage(&m, f);
    return Fill(*nested, child, error);
}

// Attributes go in before child elements, so a singular scalar given both ways ends with the
// child's value, while a list holds the attribute's value first. Names the type does not declare
// are skipped without an error, because every level of the chain is shown the whole element.
bool Fill(protobuf::Message& m, const DevXmlElement& e, std::string& error) {
    const protobuf::Descriptor* d = m.GetDescriptor();
    for (const auto& [name, value] : e.attributes) {
        const protobuf::FieldDescriptor* f = d->FindFieldByName(name);
        // An attribute holds only text and cannot carry a nested record, so one named after a
        // message field is passed over.
        if (!f || f->cpp_type() == protobuf::FieldDescriptor::CPPTYPE_MESSAGE) continue;
        if (!SetScalar(m, f, value, error)) {
            error = At(e) + error;
            return false;
        }
    }
    for (const auto& child : e.children) {
        const protobuf::FieldDescriptor* f = d->FindFieldByName(child.name);
        if (f && !FillField(m, f, child, error)) return false;
    }
    return true;
}

}  // namespace

// "ConfRuntime.ConfScene" becomes zt.cfg.runtime.ConfScene and "ConfSkill" becomes
// zt.cfg.ConfSkill. The generated pool knows only schemas linked into the program, which is why
// the table of descriptors above exists.
const protobuf::Descriptor* RecordXmlForm::FindSchema(const std::string& registryName) {
    const protobuf::DescriptorPool* pool = protobuf::DescriptorPool::generated_pool();
    static constexpr std::string_view runtimePrefix = "ConfRuntime.";
    if (registryName.starts_with(runtimePrefix))
        return pool->FindMessageTypeByName("zt.cfg.runtime." + registryName.substr(runtimePrefix.size()));
    return pool->FindMessageTypeByName("zt.cfg." + registryName);
}

std::optional<std::string> RecordXmlForm::EncodeRow(const DevXmlElement& element, const std::string& registryName,
                                                    std::string& error) {
    const protobuf::Descriptor* d = FindSchema(registryName);
    if (!d) {
        error = "no record type named \"" + registryName + "\"";
        return std::nullopt;
    }
    // A dynamic message must not outlive its factory, so the factory is declared outside the loop
    // that creates and frees one message per level.
    protobuf::DynamicMessageFactory factory;
    std::string bytes;
    // Each level of the class chain is its own message; their encodings side by side are the flat row.
    for (int level = 0; d && level < 16; ++level) {
        std::unique_ptr<protobuf::Message> m(factory.GetPrototype(d)->New());
        if (!Fill(*m, element, error)) return std::nullopt;
        // The partial form skips the check for required fields, so a level the element says
        // nothing about still encodes. The record's own level comes first in the bytes and its
        // bases follow.
        bytes += m->SerializePartialAsString();
        const std::string& base = d->options().GetExtension(cfg::base);
        if (base.empty()) break;
        const protobuf::DescriptorPool* pool = protobuf::DescriptorPool::generated_pool();
        // The base is looked for in the shared package first and then in the package of the
        // current level, so a runtime record can name a common base or a neighbour. The level
        // limit of the loop ends a chain that leads back to itself.
        const protobuf::Descriptor* next = pool->FindMessageTypeByName("zt.cfg." + base);
        if (!next) next = pool->FindMessageTypeByName(d->file()->package() + "." + base);
        d = next;
    }
    return bytes;
}

}  // namespace zt
