#pragma once

namespace zt {

class RecordTypeRegistry;

// Adds the runtime's scene, fight, marriage, role-creation, camp and property
// library records under their "ConfRuntime." names.
void RegisterConfRuntimeRecords(RecordTypeRegistry& registry);

}  // namespace zt
