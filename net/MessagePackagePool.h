#pragma once

#include <deque>
#include <vector>

#include "net/MessagePackage.h"

namespace zt {

// The free list of identifier-record pairs, shared by every network thread.
// It keeps any number of free packages.
class MessagePackagePool {
public:
    static MessagePackagePtr ApplyPackage(int id, RecordPtr record);
    // `count` packages for a batch, under one lock, appended to `into`
    // (fields cleared; the caller sets them with Init).
    static void ApplyPackages(int count, std::vector<MessagePackagePtr>& into);
    static void ReclaimPackage(MessagePackagePtr package);
    // The same for a batch, under one lock; empties `packages`.
    static void ReclaimPackages(std::deque<MessagePackagePtr>& packages);

    static int FreeCount();
};

}  // namespace zt
