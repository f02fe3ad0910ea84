#pragma once

// The older names of two object look-ups, now those of ObjectCommon.
#include "ui/widgets/ObjectCommon.h"

namespace zt {

inline engine::GameObject* FindChildObject(engine::GameObject* root, std::string_view path) {
    return ObjectCommon::GetChild(root, path);
}
template <class T>
T* FindChildWidget(engine::GameObject* root, std::string_view path) {
    return ObjectCommon::GetChildComponent<T>(root, path);
}

}  // namespace zt
