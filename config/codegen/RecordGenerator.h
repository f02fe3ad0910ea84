#pragma once

#include <string>
#include <vector>

#include <google/protobuf/compiler/code_generator.h>

namespace zt::codegen {

// Writes the configuration record classes of the schema: per .proto one header
// and one source named by the file's (zt.cfg.header) mark, and one
// registration source for all of them. Parameters (comma separated):
//   namespace=<ns>  root namespace of the classes (default zt)
//   no_ext          leaves out the hand-written member hooks
class RecordGenerator : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const google::protobuf::FileDescriptor* file, const std::string& parameter,
                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
    bool GenerateAll(const std::vector<const google::protobuf::FileDescriptor*>& files, const std::string& parameter,
                     google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
    bool HasGenerateAll() const override { return true; }
};

}  // namespace zt::codegen
