#include "native/sdk/common/Log.h"

namespace zt {

std::string Log::descriptionWithLocale(const iOS::Value& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_array()) {
        std::string text = "(\n";
        for (const auto& element : value) {
            text += '\t';
            text += descriptionWithLocale(element);
            text += ",\n";
        }
        return text + ")";
    }
    if (value.is_object()) {
        std::string text = "{\n";
        for (const auto& [key, element] : value.items()) text += "\t" + key + " = " + descriptionWithLocale(element) + ";\n";
        return text + "}\n";
    }
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_null()) return "<null>";
    return value.dump();
}

}  // namespace zt
