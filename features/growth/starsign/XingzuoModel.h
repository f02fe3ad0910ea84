#pragma once

#include <string>
#include <vector>

namespace zt {

// The star-sign model. For now it holds the star-sign list (each entry the
// sign's texts, its name first), which the star-sign feature fills.
class XingzuoModel {
public:
    static std::vector<std::vector<std::string>>& get_listShuxing() {
        static std::vector<std::vector<std::string>> list;
        return list;
    }
};

}  // namespace zt
