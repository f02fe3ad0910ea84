#pragma once

#include <string>
#include <vector>

namespace zt {

// A link of the markup: its id and the values after it. Every piece of one
// link holds the same object, which is how pieces of one link are told apart.
class ExUIRichEvent {
public:
    int id = 0;
    std::vector<std::string> params;
    int rawStart = 0;
    int rawLength = 0;
};

}  // namespace zt
