#pragma once

#include <string>
#include <vector>

#include <google/protobuf/descriptor.h>

// Rows built from the configuration schema's descriptors, for checks that run
// over every record type.
namespace zt::schemarows {

// Every record message of the schema (the record bases left out).
std::vector<const google::protobuf::Descriptor*> RecordMessages();
// The name the registry knows the record by.
std::string RegistryName(const google::protobuf::Descriptor* m);
// A flat row with every field of the record and of its bases set, nested
// records filled down to a few levels; lists carry more than one element.
std::string FullRow(const google::protobuf::Descriptor* m);

}  // namespace zt::schemarows
