#pragma once

namespace zt {

class RecordTypeRegistry;

// Adds every record class of the configuration schema to the registry.
void RegisterConfRecords(RecordTypeRegistry& registry);

}  // namespace zt
