#pragma once

#include <string>

namespace zt {

// The installed application and resource versions, read from the key-value
// store on first use (-1 means not read yet; a missing key reads 0) and
// written through at once.
class ClientVersion {
public:
    static int get_AppVersion();
    static void set_AppVersion(int value);
    static int get_ResVersion();
    static void set_ResVersion(int value);
    static std::string get_StrAppVersion();
    static std::string get_StrResVersion();
    static void ResetStatics();
};

}  // namespace zt
