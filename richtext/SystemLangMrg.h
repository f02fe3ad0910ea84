#pragma once

#include <map>
#include <string>

namespace zt {

// System texts by number in the current language. The language tables are
// not read yet; a few built-in texts stand in for them.
class SystemLangMrg {
public:
    static std::string GetSystemLang(int id);
    static void SetSystemLang(int id, std::string text);

private:
    static std::map<int, std::string>& Texts();
};

}  // namespace zt
