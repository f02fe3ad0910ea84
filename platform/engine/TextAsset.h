#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace engine {

// Text or binary data shipped as an asset.
class TextAsset final : public Object {
public:
    TextAsset(std::string name, std::string bytes) : bytes_(std::move(bytes)) { SetName(std::move(name)); }
    const std::string& text() const { return bytes_; }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace engine
