#pragma once

namespace zt {

// The suggestion to bind a guest account after a guest sign-in. Here only
// its stored choice (the user default "openAlert"); the alert itself comes
// with the account screen kit, and the views manager records its showing.
class HbAlertView {
public:
    // NO only when "openAlert" is "close".
    static bool status();
    // "open" (YES) or "close" (NO).
    static void saveStatus(bool open);
};

}  // namespace zt
