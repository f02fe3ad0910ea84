#pragma once

namespace zt {

// Messages of the friend list.
class FriendMgrHandler {
public:
    static constexpr int RecentContactListRequestId = 2072;
    // Asks the server for the recent contacts; counted until the message exists.
    static void RecentContactListRequest() { ++requests_; }
    static int requests() { return requests_; }

private:
    inline static int requests_ = 0;
};

}  // namespace zt
