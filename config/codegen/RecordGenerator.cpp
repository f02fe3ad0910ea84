#include "config/codegen/RecordGenerator.h"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/io/printer.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include "config/records/cfg_options.pb.h"

namespace zt::codegen {

namespace {

using google::protobuf::Descriptor;
using google::protobuf::EnumDescriptor;
using google::protobuf::FieldDescriptor;
using google::protobuf::FileDescriptor;
using google::protobuf::compiler::GeneratorContext;

struct Options {
    std::string root = "zt";
    bool ext = true;
};

// Thrown inside the generator; becomes protoc's error text.
struct GenError {
    std::string text;
};

Options ParseOptions(const std::string& parameter) {
    Options options;
    std::stringstream in(parameter);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.rfind("namespace=", 0) == 0) options.root = item.substr(10);
        else if (item == "no_ext") options.ext = false;
        else if (!item.empty()) throw GenError{"unknown parameter " + item};
    }
    return options;
}

int Kind(const Descriptor* m) {
    return m->options().HasExtension(cfg::kind) ? static_cast<int>(m->options().GetExtension(cfg::kind)) : 0;
}

bool IsBase(const Descriptor* m) { return Kind(m) == cfg::RECORD_KIND_BASE; }

bool IsConfigFile(const FileDescriptor* f) {
    return f->package() == "zt.cfg" || f->package().rfind("zt.cfg.", 0) == 0;
}

// A configuration enumeration: a message holding nothing but `enum Value`.
bool IsEnumWrapper(const Descriptor* m) {
    return Kind(m) == 0 && m->field_count() == 0 && m->enum_type_count() == 1 && m->enum_type(0)->name() == "Value";
}

bool IsRecord(const Descriptor* m) { return Kind(m) != 0 && !IsBase(m) && IsConfigFile(m->file()); }

std::string SubNamespace(const FileDescriptor* f) { return f->options().GetExtension(cfg::cpp_namespace); }

std::string HeaderName(const FileDescriptor* f) {
    std::string h = f->options().GetExtension(cfg::header);
    if (h.empty()) throw GenError{f->name() + ": no (zt.cfg.header) mark"};
    return h;
}

std::string Namespace(const FileDescriptor* f, const Options& o) {
    std::string sub = SubNamespace(f);
    return sub.empty() ? o.root : o.root + "::" + sub;
}

// zt.pb -> ::zt::pb
std::string CppNamespace(const std::string& package) {
    std::string ns = "::";
    for (char c : package) ns += c == '.' ? std::string("::") : std::string(1, c);
    return ns;
}

std::string Qualified(const Descriptor* m, const Options& o) {
    if (IsBase(m)) return "::zt::" + m->name();
    if (!IsConfigFile(m->file())) return CppNamespace(m->file()->package()) + "::" + m->name();
    return "::" + Namespace(m->file(), o) + "::" + m->name();
}

std::string RegistryName(const Descriptor* m) {
    std::string sub = SubNamespace(m->file());
    return sub.empty() ? m->name() : sub + "." + m->name();
}

std::string Lower(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool IsKeyword(const std::string& s) {
    static const std::set<std::string> words = {
        "alignas", "alignof", "and", "asm", "auto", "bool", "break", "case", "catch", "char", "class", "const",
        "constexpr", "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "export",
        "extern", "false", "float", "for", "friend", "goto", "if", "inline", "int", "long", "mutable",
        "namespace", "new", "noexcept", "not", "nullptr", "operator", "or", "private", "protected", "public",
        "register", "return", "short", "signed", "sizeof", "static", "struct", "switch", "template", "this",
        "throw", "true", "try", "typedef", "typename", "union", "unsigned", "using", "virtual", "void",
        "volatile", "while"};
    return words.count(s) != 0;
}

// protoc's accessor name: the field name in lower case.
std::string Accessor(const FieldDescriptor* f) {
    std::string a = Lower(f->name());
    return IsKeyword(a) ? a + "_" : a;
}

std::string Member(const FieldDescriptor* f) {
    std::string out;
    bool upper = false;
    for (char c : f->name()) {
        if (c == '_') {
            upper = !out.empty();
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out + "_";
}

// The text cache beside a stored member: uiName_ -> uiNameText_.
std::string Cache(const std::string& member, const char* suffix) { return member.substr(0, member.size() - 1) + suffix; }

std::string CEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out;
}

std::string FloatLiteral(double v, bool isFloat) {
    std::ostringstream s;
    s.precision(17);
    s << v;
    std::string t = s.str();
    if (t.find_first_of(".eE") == std::string::npos) t += ".0";
    return isFloat ? t + "f" : t;
}

// What the class needs to name an enumeration: its type and its name function.
struct EnumRef {
    std::string type;
    std::string nameFn;
    const FileDescriptor* file = nullptr;  // where it is declared
    bool protocol = false;
    const EnumDescriptor* descriptor = nullptr;
};

std::string PbLocalNameFn(const EnumDescriptor* e) { return "Name_" + e->name(); }

EnumRef ResolveEnum(const FieldDescriptor* f, const Options& o) {
    const std::string& full = f->options().GetExtension(cfg::enum_type);
    const EnumDescriptor* e = f->file()->pool()->FindEnumTypeByName(full);
    if (!e) throw GenError{f->full_name() + ": unknown enumeration " + full};
    EnumRef ref;
    ref.descriptor = e;
    ref.file = e->file();
    if (e->containing_type() && IsEnumWrapper(e->containing_type())) {
        const Descriptor* w = e->containing_type();
        std::string ns = "::" + Namespace(w->file(), o);
        ref.type = ns + "::" + w->name();
        ref.nameFn = ns + "::" + w->name() + "Name";
    } else if (IsConfigFile(e->file())) {
        // The runtime's own enumerations (the sheet kind) stand beside the record bases.
        ref.type = "::zt::" + e->name();
        ref.nameFn = "::zt::" + e->name() + "Name";
        ref.file = nullptr;
    } else {
        if (e->containing_type()) throw GenError{f->full_name() + ": nested protocol enumeration " + full};
        ref.protocol = true;
        ref.type = CppNamespace(e->file()->package()) + "::" + e->name();
        ref.nameFn = PbLocalNameFn(e);
    }
    return ref;
}

std::string PbHeader(const FileDescriptor* f) {
    std::string n = f->name();
    return n.substr(0, n.size() - 6) + ".pb.h";
}

const char* ScalarType(const FieldDescriptor* f) {
    if (f->options().GetExtension(cfg::byte)) return "std::uint8_t";
    switch (f->type()) {
    case FieldDescriptor::TYPE_INT32: return "std::int32_t";
    case FieldDescriptor::TYPE_UINT32: return "std::uint32_t";
    case FieldDescriptor::TYPE_INT64: return "std::int64_t";
    case FieldDescriptor::TYPE_BOOL: return "bool";
    case FieldDescriptor::TYPE_FLOAT: return "float";
    case FieldDescriptor::TYPE_DOUBLE: return "double";
    case FieldDescriptor::TYPE_STRING: return "std::string";
    default: throw GenError{f->full_name() + ": unsupported field type " + f->type_name()};
    }
}

class FileWriter {
public:
    FileWriter(const FileDescriptor* file, const Options& o) : file_(file), o_(o) {}

    void Write(GeneratorContext* context) {
        Collect();
        Emit(context, "config/" + HeaderName(file_) + ".h", Header());
        Emit(context, "config/" + HeaderName(file_) + ".cpp", Source());
    }

    static void Emit(GeneratorContext* context, const std::string& name, const std::string& text) {
        std::unique_ptr<google::protobuf::io::ZeroCopyOutputStream> out(context->Open(name));
        google::protobuf::io::Printer printer(out.get(), '$');
        printer.PrintRaw(text);
    }

private:
    const FileDescriptor* file_;
    Options o_;
    std::vector<const Descriptor*> records_;  // declaration order, held types first
    std::vector<const Descriptor*> enums_;
    std::set<std::string> includes_;
    std::set<std::string> sourceIncludes_;
    std::map<std::string, const EnumDescriptor*> pbEnums_;  // name function -> enumeration
    bool localized_ = false, vec2_ = false, vec3_ = false, color_ = false, memory_ = false, bytes_ = false;

    static std::string Comment(const Descriptor* m) {
        google::protobuf::SourceLocation loc;
        if (!m->GetSourceLocation(&loc)) return {};
        std::string text = loc.leading_comments, out;
        std::stringstream in(text);
        std::string line;
        while (std::getline(in, line)) {
            if (!line.empty() && line[0] == ' ') line.erase(0, 1);
            out += line.empty() ? "//\n" : "// " + line + "\n";
        }
        return out;
    }

    void Collect() {
        std::vector<const Descriptor*> all;
        for (int i = 0; i < file_->message_type_count(); ++i) {
            const Descriptor* m = file_->message_type(i);
            if (m->nested_type_count() && !IsEnumWrapper(m)) throw GenError{m->full_name() + ": nested messages"};
            if (IsEnumWrapper(m)) enums_.push_back(m);
            else if (IsRecord(m)) all.push_back(m);
            else if (Kind(m) == 0 && !IsBase(m)) throw GenError{m->full_name() + ": message without (zt.cfg.kind)"};
        }
        // Held records of this file come before their holders (std::optional needs the whole type).
        std::set<const Descriptor*> done, busy;
        std::function<void(const Descriptor*)> visit = [&](const Descriptor* m) {
            if (done.count(m)) return;
            if (busy.count(m)) throw GenError{m->full_name() + ": records hold each other"};
            busy.insert(m);
            for (int i = 0; i < m->field_count(); ++i) {
                const Descriptor* t = m->field(i)->message_type();
                if (t && t != m && t->file() == file_ && IsRecord(t)) visit(t);
            }
            const Descriptor* base = BaseOf(m);
            if (base && base->file() == file_ && IsRecord(base)) visit(base);
            busy.erase(m);
            done.insert(m);
            records_.push_back(m);
        };
        for (const Descriptor* m : all) visit(m);

        for (const Descriptor* m : records_) {
            const Descriptor* base = BaseOf(m);
            if (base && !IsBase(base) && base->file() != file_) includes_.insert("config/" + HeaderName(base->file()) + ".h");
            for (int i = 0; i < m->field_count(); ++i) {
                const FieldDescriptor* f = m->field(i);
                const auto& opt = f->options();
                if (opt.HasExtension(cfg::localized) || opt.HasExtension(cfg::localized_list)) localized_ = true;
                if (opt.HasExtension(cfg::vec2)) vec2_ = true;
                if (opt.HasExtension(cfg::vec3)) vec3_ = true;
                if (opt.HasExtension(cfg::color32)) color_ = true;
                if (opt.GetExtension(cfg::byte)) bytes_ = true;
                if (opt.HasExtension(cfg::enum_type)) {
                    EnumRef e = ResolveEnum(f, o_);
                    if (e.protocol) {
                        includes_.insert(PbHeader(e.file));
                        pbEnums_[e.nameFn] = e.descriptor;
                    } else if (e.file && e.file != file_) {
                        includes_.insert("config/" + HeaderName(e.file) + ".h");
                    }
                }
                if (const Descriptor* t = f->message_type()) {
                    if (t == m) memory_ = true;
                    if (!IsConfigFile(t->file())) {
                        includes_.insert(PbHeader(t->file()));
                        sourceIncludes_.insert("config/DatabaseStreamReader.h");
                    } else if (t->file() != file_) {
                        includes_.insert("config/" + HeaderName(t->file()) + ".h");
                    }
                }
            }
        }
        if (localized_) includes_.insert("config/MultiLanguageSupport.h");
        if (vec2_) includes_.insert("platform/engine/Vector2.h");
        if (vec3_) includes_.insert("platform/engine/Vector3.h");
        if (color_) includes_.insert("platform/engine/Color32.h");
        includes_.insert("config/RecordBases.h");
    }

    const Descriptor* BaseOf(const Descriptor* m) const {
        if (!m->options().HasExtension(cfg::base)) return nullptr;
        const std::string& name = m->options().GetExtension(cfg::base);
        const auto* pool = m->file()->pool();
        const Descriptor* b = pool->FindMessageTypeByName(m->file()->package() + "." + name);
        if (!b) b = pool->FindMessageTypeByName("zt.cfg." + name);
        if (!b) b = pool->FindMessageTypeByName(name);
        if (!b) throw GenError{m->full_name() + ": unknown base " + name};
        return b;
    }

    std::string BaseName(const Descriptor* m) const {
        const Descriptor* b = BaseOf(m);
        return b ? Qualified(b, o_) : "::zt::ConfRecord";
    }

    std::string ElementType(const FieldDescriptor* f) const {
        if (f->message_type()) return Qualified(f->message_type(), o_);
        return ScalarType(f);
    }

    std::string StoredType(const FieldDescriptor* f) const {
        if (f->is_repeated()) return "std::vector<" + ElementType(f) + ">";
        if (const Descriptor* t = f->message_type()) {
            if (t == f->containing_type()) return "std::shared_ptr<" + Qualified(t, o_) + ">";
            return "std::optional<" + Qualified(t, o_) + ">";
        }
        return ScalarType(f);
    }

    std::string Default(const FieldDescriptor* f) const {
        if (f->is_repeated() || f->message_type()) return {};
        bool has = f->has_default_value();
        switch (f->cpp_type()) {
        case FieldDescriptor::CPPTYPE_STRING:
            return has && !f->default_value_string().empty() ? " = \"" + CEscape(f->default_value_string()) + "\"" : "";
        case FieldDescriptor::CPPTYPE_BOOL: return f->default_value_bool() ? " = true" : " = false";
        case FieldDescriptor::CPPTYPE_FLOAT:
            return has && f->default_value_float() != 0 ? " = " + FloatLiteral(f->default_value_float(), true) : " = 0";
        case FieldDescriptor::CPPTYPE_DOUBLE:
            return has && f->default_value_double() != 0 ? " = " + FloatLiteral(f->default_value_double(), false) : " = 0";
        case FieldDescriptor::CPPTYPE_INT32: return " = " + std::to_string(f->default_value_int32());
        case FieldDescriptor::CPPTYPE_UINT32: return " = " + std::to_string(f->default_value_uint32());
        case FieldDescriptor::CPPTYPE_INT64: return " = " + std::to_string(f->default_value_int64());
        default: throw GenError{f->full_name() + ": unsupported default"};
        }
    }

    std::string Header() {
        std::string h = "#pragma once\n// Generated from " + file_->name() + " by the record generator; do not edit.\n\n";
        h += "#include <cstdint>\n";
        if (memory_) h += "#include <memory>\n";
        h += "#include <optional>\n#include <string>\n#include <string_view>\n#include <vector>\n\n";
        for (const auto& inc : includes_) h += "#include \"" + inc + "\"\n";
        h += "\nnamespace " + Namespace(file_, o_) + " {\n\n";
        for (const Descriptor* w : enums_) {
            const EnumDescriptor* e = w->enum_type(0);
            h += Comment(w);
            h += "enum class " + w->name() + " : std::int32_t {\n";
            for (int i = 0; i < e->value_count(); ++i)
                h += "    " + e->value(i)->name() + " = " + std::to_string(e->value(i)->number()) + ",\n";
            h += "};\n// Member name, or the number for a value without a member.\nstd::string " + w->name() +
                 "Name(std::int32_t value);\n"
                 "// The value of a member named exactly so (case-sensitive); false for any other name.\n"
                 "bool " + w->name() + "FromName(std::string_view name, std::int32_t& value);\n\n";
        }
        for (const Descriptor* m : records_) h += ClassDecl(m);
        h += "}  // namespace " + Namespace(file_, o_) + "\n";
        return h;
    }

    std::string ClassDecl(const Descriptor* m) {
        std::string c = Comment(m);
        const std::string base = BaseName(m);
        c += "class " + m->name() + " : public " + base + " {\n";
        c += "    ZT_CONF_RECORD(" + m->name() + ", " + base + ")\npublic:\n";
        std::string members;
        std::set<std::string> memberNames;
        for (int i = 0; i < m->field_count(); ++i) {
            const FieldDescriptor* f = m->field(i);
            const auto& opt = f->options();
            const std::string a = Accessor(f), mem = Member(f), type = StoredType(f);
            if (!memberNames.insert(mem).second) throw GenError{f->full_name() + ": member name " + mem + " taken"};
            members += "    " + type + " " + mem + Default(f) + ";\n";
            if (f->is_repeated()) {
                c += "    const " + type + "& " + a + "() const { return " + mem + "; }\n";
                c += "    " + type + "* mutable_" + a + "() { return &" + mem + "; }\n";
                if (opt.HasExtension(cfg::vec2) || opt.HasExtension(cfg::vec3)) {
                    bool three = opt.HasExtension(cfg::vec3);
                    const std::string& d = three ? opt.GetExtension(cfg::vec3) : opt.GetExtension(cfg::vec2);
                    const std::string vt = three ? "engine::Vector3" : "engine::Vector2";
                    std::string n = three ? "3" : "2";
                    std::string comps = three ? mem + "[0], " + mem + "[1], " + mem + "[2]" : mem + "[0], " + mem + "[1]";
                    c += "    // " + n + " stored components, else the zero vector.\n";
                    c += "    " + vt + " " + d + "() const { return " + mem + ".size() == " + n + " ? " + vt + "{" + comps +
                         "} : " + vt + "{}; }\n";
                    c += "    void set_" + d + "(const " + vt + "& v) { " + mem + " = {v.x, v.y" + (three ? ", v.z" : "") +
                         "}; }\n";
                }
                if (opt.HasExtension(cfg::localized_list)) {
                    const std::string& d = opt.GetExtension(cfg::localized_list);
                    c += "    // Resolved when every element is found, and kept.\n";
                    c += "    std::vector<std::string> " + d + "() const { return " + Cache(mem, "Texts_") + ".Get(" + mem + "); }\n";
                    members += "    ::zt::LocalizedTextList " + Cache(mem, "Texts_") + ";\n";
                }
                continue;
            }
            if (const Descriptor* t = f->message_type()) {
                const std::string q = Qualified(t, o_);
                c += "    // Null when the row carries none.\n";
                if (t == m) {
                    c += "    const " + q + "* " + a + "() const { return " + mem + ".get(); }\n";
                    c += "    bool has_" + a + "() const { return " + mem + " != nullptr; }\n";
                    c += "    " + q + "* mutable_" + a + "() {\n        if (!" + mem + ") " + mem + " = std::make_shared<" + q +
                         ">();\n        return " + mem + ".get();\n    }\n";
                } else {
                    c += "    const " + q + "* " + a + "() const { return " + mem + " ? &*" + mem + " : nullptr; }\n";
                    c += "    bool has_" + a + "() const { return " + mem + ".has_value(); }\n";
                    c += "    " + q + "* mutable_" + a + "() {\n        if (!" + mem + ") " + mem + ".emplace();\n        return &*" +
                         mem + ";\n    }\n";
                }
                continue;
            }
            if (f->cpp_type() == FieldDescriptor::CPPTYPE_STRING) {
                c += "    const std::string& " + a + "() const { return " + mem + "; }\n";
                c += "    void set_" + a + "(std::string v) { " + mem + " = std::move(v); }\n";
                if (opt.HasExtension(cfg::localized)) {
                    const std::string& d = opt.GetExtension(cfg::localized);
                    c += "    // Resolved on first successful read and kept; a later write of the raw key leaves it.\n";
                    c += "    std::string " + d + "() const { return " + Cache(mem, "Text_") + ".Get(" + mem + "); }\n";
                    c += "    void set_" + d + "(std::string v) { " + mem + " = std::move(v); }\n";
                    members += "    ::zt::LocalizedText " + Cache(mem, "Text_") + ";\n";
                }
                continue;
            }
            c += "    " + type + " " + a + "() const { return " + mem + "; }\n";
            c += "    void set_" + a + "(" + type + " v) { " + mem + " = v; }\n";
            if (opt.HasExtension(cfg::enum_type)) {
                EnumRef e = ResolveEnum(f, o_);
                c += "    // Typed view; the stored number may name no member.\n";
                c += "    " + e.type + " " + a + "_enum() const { return static_cast<" + e.type + ">(" + mem + "); }\n";
            }
            if (opt.HasExtension(cfg::color32)) {
                const std::string& d = opt.GetExtension(cfg::color32);
                c += "    // Packed as r, g, b, a from the high byte down.\n";
                c += "    engine::Color32 " + d + "() const {\n        auto packed = static_cast<std::uint32_t>(" + mem +
                     ");\n        return {static_cast<std::uint8_t>(packed >> 24), static_cast<std::uint8_t>(packed >> 16),\n"
                     "                static_cast<std::uint8_t>(packed >> 8), static_cast<std::uint8_t>(packed)};\n    }\n";
                c += "    // Unsigned packing: a red above 127 wraps into a negative int32 on purpose.\n";
                c += "    void set_" + d + "(const engine::Color32& c) {\n        " + mem +
                     " = static_cast<std::int32_t>(std::uint32_t{c.r} << 24 | std::uint32_t{c.g} << 16 | std::uint32_t{c.b} << 8 | "
                     "std::uint32_t{c.a});\n    }\n";
            }
        }
        if (o_.ext && m->options().GetExtension(cfg::ext)) {
            c += "\n    // Hand-written members of the record.\n#include \"config/recordext/" + m->name() + ".h\"\n";
        }
        c += "\nprotected:\n    bool MergeField(const ::zt::WireField& f) override;\n"
             "    void AppendFields(std::string& out) const override;\n";
        if (!members.empty()) c += "\nprivate:\n" + members;
        c += "};\n\n";
        return c;
    }

    std::string MergeCase(const FieldDescriptor* f) const {
        const std::string mem = Member(f);
        const std::string tag = "    case " + std::to_string(f->number()) + ": ";
        if (const Descriptor* t = f->message_type()) {
            if (!IsConfigFile(t->file())) {
                if (!f->is_repeated()) throw GenError{f->full_name() + ": a single protocol record"};
                const std::string q = Qualified(t, o_);
                return tag + "{\n        if (f.wireType != 2) return false;\n        " + q +
                       " message;\n        // A broken embedded message fails the row, as a broken record field does.\n"
                       "        if (!message.ParseFromArray(f.bytes.data(), static_cast<int>(f.bytes.size())))\n"
                       "            throw ::zt::ConfigFormatException(\"Broken " +
                       t->name() + " in a " + f->containing_type()->name() + " row\");\n        " + mem +
                       ".push_back(std::move(message));\n        return true;\n    }\n";
            }
            if (f->is_repeated()) return tag + "return f.AppendMessage(" + mem + ");\n";
            if (t == f->containing_type()) {
                const std::string q = Qualified(t, o_);
                return tag + "{\n        std::optional<" + q + "> merged;\n        if (" + mem + ") merged.emplace(*" + mem +
                       ");\n        if (!f.ReadMessage(merged)) return false;\n        " + mem + " = std::make_shared<" + q +
                       ">(std::move(*merged));\n        return true;\n    }\n";
            }
            return tag + "return f.ReadMessage(" + mem + ");\n";
        }
        if (f->options().GetExtension(cfg::byte)) {
            if (f->is_repeated()) throw GenError{f->full_name() + ": a byte list"};
            return tag + "return ReadByte(f, " + mem + ");\n";
        }
        if (f->is_repeated()) {
            switch (f->type()) {
            case FieldDescriptor::TYPE_FLOAT: return tag + "return f.AppendFloats(" + mem + ");\n";
            case FieldDescriptor::TYPE_INT32: return tag + "return f.AppendInt32s(" + mem + ");\n";
            case FieldDescriptor::TYPE_STRING: return tag + "return f.AppendString(" + mem + ");\n";
            default: throw GenError{f->full_name() + ": unsupported list type"};
            }
        }
        switch (f->type()) {
        case FieldDescriptor::TYPE_INT32: return tag + "return f.ReadInt32(" + mem + ");\n";
        case FieldDescriptor::TYPE_UINT32: return tag + "return f.ReadUInt32(" + mem + ");\n";
        case FieldDescriptor::TYPE_INT64: return tag + "return f.ReadInt64(" + mem + ");\n";
        case FieldDescriptor::TYPE_BOOL: return tag + "return f.ReadBool(" + mem + ");\n";
        case FieldDescriptor::TYPE_FLOAT: return tag + "return f.ReadFloat(" + mem + ");\n";
        case FieldDescriptor::TYPE_DOUBLE: return tag + "return f.ReadDouble(" + mem + ");\n";
        case FieldDescriptor::TYPE_STRING: return tag + "return f.ReadString(" + mem + ");\n";
        default: throw GenError{f->full_name() + ": unsupported field type"};
        }
    }

    std::string TextOf(const FieldDescriptor* f) const {
        const auto& opt = f->options();
        const std::string mem = Member(f);
        const std::string label = "\"" + f->name() + "\"";
        auto line = [](const std::string& l, const std::string& v) { return "    AppendField(out, " + l + ", " + v + ");\n"; };
        if (f->is_repeated()) {
            if (opt.HasExtension(cfg::vec2) || opt.HasExtension(cfg::vec3)) {
                const std::string& d = opt.HasExtension(cfg::vec3) ? opt.GetExtension(cfg::vec3) : opt.GetExtension(cfg::vec2);
                return line("\"" + d + "\"", d + "().ToString()");
            }
            if (opt.HasExtension(cfg::localized_list)) {
                const std::string& d = opt.GetExtension(cfg::localized_list);
                return line("\"" + d + "\"", "list2string(" + d + "(), [](const std::string& e) { return e; })");
            }
            if (const Descriptor* t = f->message_type()) {
                const std::string q = Qualified(t, o_);
                if (!IsConfigFile(t->file()))
                    return line(label, "list2string(" + mem + ", [](const " + q +
                                           "& e) { return std::string(\"{\").append(e.ShortDebugString()).append(\"}\"); })");
                return line(label, "list2string(" + mem + ", [](const " + q + "& e) { return e.ToString(); })");
            }
            switch (f->type()) {
            case FieldDescriptor::TYPE_FLOAT:
                return line(label, "list2string(" + mem + ", [](float e) { return fmt::format(\"{}\", e); })");
            case FieldDescriptor::TYPE_STRING:
                return line(label, "list2string(" + mem + ", [](const std::string& e) { return e; })");
            default:
                if (opt.HasExtension(cfg::enum_type))
                    return line(label, "list2string(" + mem + ", [](std::int32_t e) { return " + ResolveEnum(f, o_).nameFn +
                                           "(e); })");
                return line(label, "list2string(" + mem + ", [](std::int32_t e) { return std::to_string(e); })");
            }
        }
        if (f->message_type()) return line(label, mem + " ? " + mem + "->ToString() : std::string()");
        if (opt.HasExtension(cfg::localized)) {
            const std::string& d = opt.GetExtension(cfg::localized);
            return line("\"" + d + "\"", d + "()");
        }
        if (opt.GetExtension(cfg::byte)) return line(label, "std::to_string(unsigned{" + mem + "})");
        if (opt.HasExtension(cfg::enum_type)) return line(label, ResolveEnum(f, o_).nameFn + "(" + mem + ")");
        switch (f->type()) {
        case FieldDescriptor::TYPE_BOOL: return line(label, mem + " ? \"true\" : \"false\"");
        case FieldDescriptor::TYPE_FLOAT:
        case FieldDescriptor::TYPE_DOUBLE: return line(label, "fmt::format(\"{}\", " + mem + ")");
        case FieldDescriptor::TYPE_STRING: return line(label, mem);
        default: return line(label, "std::to_string(" + mem + ")");
        }
    }

    std::string Source() {
        std::string s = "// Generated from " + file_->name() + " by the record generator; do not edit.\n";
        s += "#include \"config/" + HeaderName(file_) + ".h\"\n\n";
        for (const auto& inc : sourceIncludes_) s += "#include \"" + inc + "\"\n";
        s += "#include <fmt/format.h>\n\nnamespace " + Namespace(file_, o_) + " {\n\n";
        if (!pbEnums_.empty() || bytes_) {
            s += "namespace {\n\n";
            for (const auto& [fn, e] : pbEnums_) {
                const std::string q = CppNamespace(e->file()->package()) + "::" + e->name();
                s += "[[maybe_unused]] std::string " + fn + "(std::int32_t value) {\n    if (!" + q +
                     "_IsValid(value)) return std::to_string(value);\n    return " + q + "_Name(static_cast<" + q +
                     ">(value));\n}\n\n";
            }
            if (bytes_)
                s += "[[maybe_unused]] bool ReadByte(const ::zt::WireField& f, std::uint8_t& out) {\n"
                     "    std::uint32_t v;\n    if (!f.ReadUInt32(v)) return false;\n"
                     "    out = static_cast<std::uint8_t>(v);\n    return true;\n}\n\n";
            s += "}  // namespace\n\n";
        }
        for (const Descriptor* w : enums_) {
            const EnumDescriptor* e = w->enum_type(0);
            s += "std::string " + w->name() + "Name(std::int32_t value) {\n    switch (value) {\n";
            std::set<int> seen;
            for (int i = 0; i < e->value_count(); ++i)
                if (seen.insert(e->value(i)->number()).second)
                    s += "    case " + std::to_string(e->value(i)->number()) + ": return \"" + e->value(i)->name() + "\";\n";
            s += "    default: return std::to_string(value);\n    }\n}\n\n";
            s += "bool " + w->name() + "FromName(std::string_view name, std::int32_t& value) {\n";
            for (int i = 0; i < e->value_count(); ++i)
                s += "    if (name == \"" + e->value(i)->name() + "\") {\n        value = " +
                     std::to_string(e->value(i)->number()) + ";\n        return true;\n    }\n";
            s += "    return false;\n}\n\n";
        }
        for (const Descriptor* m : records_) {
            std::vector<std::string> held;
            for (int i = 0; i < m->field_count(); ++i) {
                const Descriptor* t = m->field(i)->message_type();
                if (!t || !IsConfigFile(t->file())) continue;
                std::string ref = std::string("&").append(Qualified(t, o_)).append("::StaticClass()");
                if (std::find(held.begin(), held.end(), ref) == held.end()) held.push_back(ref);
            }
            s += "ZT_CONF_RECORD_CLASS(" + m->name() + ", \"" + RegistryName(m) + "\"";
            for (const auto& r : held) s += ", " + r;
            s += ")\n\n";
            std::vector<const FieldDescriptor*> byTag;
            for (int i = 0; i < m->field_count(); ++i) byTag.push_back(m->field(i));
            std::sort(byTag.begin(), byTag.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
            s += "bool " + m->name() + "::MergeField(const ::zt::WireField& f) {\n";
            if (byTag.empty()) {
                s += "    return Super::MergeField(f);\n}\n\n";
            } else {
                s += "    switch (f.number) {\n";
                for (const FieldDescriptor* f : byTag) s += MergeCase(f);
                s += "    default: return Super::MergeField(f);\n    }\n}\n\n";
            }
            s += "void " + m->name() + "::AppendFields(std::string& out) const {\n    Super::AppendFields(out);\n";
            for (int i = 0; i < m->field_count(); ++i) s += TextOf(m->field(i));
            s += "}\n\n";
        }
        s += "}  // namespace " + Namespace(file_, o_) + "\n";
        return s;
    }
};

void WriteRegistration(const std::vector<const FileDescriptor*>& files, const Options& o, GeneratorContext* context) {
    // One function per namespace: RegisterConfRecords, RegisterConfRuntimeRecords.
    std::map<std::string, std::vector<const Descriptor*>> byNamespace;
    std::set<std::string> headers;
    for (const FileDescriptor* f : files) {
        bool any = false;
        for (int i = 0; i < f->message_type_count(); ++i) {
            const Descriptor* m = f->message_type(i);
            if (!IsRecord(m)) continue;
            byNamespace[SubNamespace(f)].push_back(m);
            any = true;
        }
        if (any) headers.insert("config/" + HeaderName(f) + ".h");
    }
    std::string s = "// Generated by the record generator; do not edit.\n";
    for (const auto& [sub, records] : byNamespace) headers.insert("config/" + (sub.empty() ? std::string("Conf") : sub) + "RecordRegistration.h");
    for (const auto& inc : headers) s += "#include \"" + inc + "\"\n";
    s += "#include \"config/RecordTypeRegistry.h\"\n\nnamespace " + o.root + " {\n\n";
    for (const auto& [sub, records] : byNamespace) {
        const std::string fn = "Register" + (sub.empty() ? std::string("Conf") : sub) + "Records";
        FileWriter::Emit(context, "config/" + (sub.empty() ? std::string("Conf") : sub) + "RecordRegistration.h",
                         "#pragma once\n// Generated by the record generator; do not edit.\n\nnamespace zt {\nclass "
                         "RecordTypeRegistry;\n}\n\nnamespace " + o.root + " {\n\n// Adds every record class of " +
                             (sub.empty() ? std::string("the schema") : "namespace " + sub) + " to the registry.\nvoid " + fn +
                             "(::zt::RecordTypeRegistry& registry);\n\n}  // namespace " + o.root + "\n");
        s += "void " + fn + "(::zt::RecordTypeRegistry& registry) {\n";
        for (const Descriptor* m : records) s += "    registry.Register<" + Qualified(m, o) + ">();\n";
        s += "}\n\n";
    }
    s += "}  // namespace " + o.root + "\n";
    FileWriter::Emit(context, "config/ConfRecordRegistration.cpp", s);
}

}  // namespace

bool RecordGenerator::Generate(const FileDescriptor* file, const std::string& parameter, GeneratorContext* context,
                               std::string* error) const {
    return GenerateAll({file}, parameter, context, error);
}

bool RecordGenerator::GenerateAll(const std::vector<const FileDescriptor*>& files, const std::string& parameter,
                                  GeneratorContext* context, std::string* error) const {
    try {
        Options o = ParseOptions(parameter);
        std::vector<const FileDescriptor*> schema;
        for (const FileDescriptor* f : files) {
            if (!IsConfigFile(f)) continue;  // given only so that enumerations resolve
            bool records = false;
            for (int i = 0; i < f->message_type_count(); ++i)
                records = records || IsRecord(f->message_type(i)) || IsEnumWrapper(f->message_type(i));
            if (!records) continue;  // the marks and the record bases
            schema.push_back(f);
            FileWriter(f, o).Write(context);
        }
        WriteRegistration(schema, o, context);
        return true;
    } catch (const GenError& e) {
        *error = e.text;
        return false;
    }
}

}  // namespace zt::codegen
