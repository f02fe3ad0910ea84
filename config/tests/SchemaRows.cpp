/*
 * Serialises test rows from protobuf descriptors alone, so a record can be fed data without
 * hand-written bytes. RecordMessages walks the schema files and picks out the messages marked as
 * records, RegistryName gives the name a record is registered under, and FullRow writes its bytes.
 * Row and WriteField call each other to fill nested messages, up to a fixed depth. Values derive
 * from field numbers, so the output is repeatable and a misplaced field is easy to spot.
 */
#include "config/tests/SchemaRows.h"

#include <filesystem>

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include "config/records/cfg_options.pb.h"

namespace zt::schemarows {

namespace {

namespace pb = google::protobuf;
using WFL = pb::internal::WireFormatLite;

// Resolves the base option, a plain name, in the message's own package first and then in zt.cfg.
// Null ends the chain, both when no base is set and when the name is not found.
const pb::Descriptor* BaseOf(const pb::Descriptor* m) {
    const std::string& base = m->options().GetExtension(cfg::base);
    if (base.empty()) return nullptr;
    const auto* pool = m->file()->pool();
    const pb::Descriptor* b = pool->FindMessageTypeByName(m->file()->package() + "." + base);
    return b ? b : pool->FindMessageTypeByName("zt.cfg." + base);
}

std::string Row(const pb::Descriptor* m, int depth);

void WriteField(pb::io::CodedOutputStream& out, const pb::FieldDescriptor* f, int depth) {
    const int n = f->number();
    const auto& o = f->options();
    // Repeated fields get two elements, but vector fields need their exact length, so vec2 and
    // vec3 override the count.
    int count = f->is_repeated() ? 2 : 1;
    if (o.HasExtension(cfg::vec2)) count = 2;
    if (o.HasExtension(cfg::vec3)) count = 3;
    switch (f->type()) {
    case pb::FieldDescriptor::TYPE_INT32: {
        std::vector<std::int32_t> values;
        for (int i = 0; i < count; ++i) {
            // Field 1 gives -63 and field 11 gives 307, then 308 for a second element, so negative
            // numbers are covered too. Enum fields start from the second declared value, wrapping
            // round if there is only one.
            std::int32_t v = n * 37 - 100 + i;
            if (o.HasExtension(cfg::enum_type)) {
                const auto* e = f->file()->pool()->FindEnumTypeByName(o.GetExtension(cfg::enum_type));
                if (e) v = e->value((1 + i) % e->value_count())->number();
            }
            values.push_back(v);
        }
        if (f->is_repeated()) {  // packed
            std::string packed;
            pb::io::StringOutputStream ps(&packed);
            {
                // The coded stream must be destroyed before the string is read, since its
                // destructor gives back the unused part of the buffer. The inner scope in Row is
                // there for the same reason.
                pb::io::CodedOutputStream po(&ps);
                for (auto v : values) WFL::WriteInt32NoTag(v, &po);
            }
            WFL::WriteBytes(n, packed, &out);
        } else {
            WFL::WriteInt32(n, values[0], &out);
        }
        break;
    }
    case pb::FieldDescriptor::TYPE_UINT32: WFL::WriteUInt32(n, 130u + n, &out); break;
    // Ten billion times the field number does not fit in 32 bits, so a reader that truncates is
    // caught.
    case pb::FieldDescriptor::TYPE_INT64: WFL::WriteInt64(n, 10000000000LL * n, &out); break;
    case pb::FieldDescriptor::TYPE_BOOL: WFL::WriteBool(n, true, &out); break;
    case pb::FieldDescriptor::TYPE_FLOAT:
        for (int i = 0; i < count; ++i) WFL::WriteFloat(n, n + 0.25f + i, &out);  // plain, one tag each
        break;
    case pb::FieldDescriptor::TYPE_DOUBLE: WFL::WriteDouble(n, n + 0.125, &out); break;
    case pb::FieldDescriptor::TYPE_STRING:
        for (int i = 0; i < count; ++i) WFL::WriteString(n, std::string("t").append(std::to_string(n)) + "_" + std::to_string(i), &out);
        break;
    case pb::FieldDescriptor::TYPE_MESSAGE: {
        const bool record = f->message_type()->file()->package().rfind("zt.cfg", 0) == 0;
        for (int i = 0; i < count; ++i) {
            // The depth limit stops a message type that contains itself from recursing for ever.
            // Past it, and for types outside zt.cfg, an empty message is written, which still
            // marks the field as present.
            std::string inner = record && depth < 3 ? Row(f->message_type(), depth + 1) : std::string();
            WFL::WriteBytes(n, inner, &out);
        }
        break;
    }
    default: break;
    }
}

std::string Row(const pb::Descriptor* m, int depth) {
    std::vector<const pb::Descriptor*> chain;
    // Each base is inserted at the front, so the fields of the root class are written first.
    for (const pb::Descriptor* d = m; d; d = BaseOf(d)) chain.insert(chain.begin(), d);
    std::string bytes;
    pb::io::StringOutputStream s(&bytes);
    {
        pb::io::CodedOutputStream out(&s);
        for (const pb::Descriptor* d : chain)
            for (int i = 0; i < d->field_count(); ++i) WriteField(out, d->field(i), depth);
    }
    return bytes;
}

}  // namespace

std::vector<const pb::Descriptor*> RecordMessages() {
    std::vector<const pb::Descriptor*> out;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ZT_SOURCE_DIR "/config/records"))
        if (entry.path().extension() == ".proto") files.push_back(entry.path());
    // Directory iteration has no defined order; sorting keeps the record list the same on each
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& path : files) {
        const pb::FileDescriptor* file =
            pb::DescriptorPool::generated_pool()->FindFileByName("config/records/" + path.filename().string());
        // Fails loudly, because skipping a schema that exists on disk but is not linked would
        // silently drop its records from the tests.
        if (!file) throw std::runtime_error("schema file not linked: " + path.string());
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* m = file->message_type(i);
            if (m->options().HasExtension(cfg::kind) && m->options().GetExtension(cfg::kind) != cfg::RECORD_KIND_BASE)
                out.push_back(m);
        }
    }
    return out;
}

std::string RegistryName(const pb::Descriptor* m) {
    const std::string& ns = m->file()->options().GetExtension(cfg::cpp_namespace);
    return ns.empty() ? m->name() : ns + "." + m->name();
}

std::string FullRow(const pb::Descriptor* m) { return Row(m, 0); }

}  // namespace zt::schemarows
