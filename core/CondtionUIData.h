#pragma once

#include <string>

namespace zt {

// A display record of one condition line.
class CondtionUIData {
public:
    std::string text;
};

}  // namespace zt
