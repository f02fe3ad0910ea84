#pragma once

#include <string>

#include "platform/runtime/Exceptions.h"

namespace zt {

// Every error the console reports about a line.
class JumpCommandException : public runtime::Exception {
public:
    explicit JumpCommandException(std::string message) : runtime::Exception(std::move(message)) {}
    const char* TypeName() const noexcept override { return "JumpCommandException"; }
};

}  // namespace zt
