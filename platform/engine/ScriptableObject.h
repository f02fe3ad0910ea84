#pragma once

#include "platform/engine/Object.h"

namespace engine {

// Base of data assets. A class is made from data when it is registered with
// ScriptRegistration::AddScriptable and names its fields in
// `static void Fields(engine::RecordFields<T>&)`.
class ScriptableObject : public Object {
public:
    ~ScriptableObject() override = default;
};

}  // namespace engine
