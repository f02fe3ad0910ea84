/*
 * Hands one stack-held record generator to protoc's plugin entry point, which drives it.
 */
#include <google/protobuf/compiler/plugin.h>

#include "config/codegen/RecordGenerator.h"

int main(int argc, char* argv[]) {
    zt::codegen::RecordGenerator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
