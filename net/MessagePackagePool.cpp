/*
 * Recycles packages between the threads through one process-wide list behind a mutex. Applying
 * takes the newest free packages and makes new ones only for the shortfall. Giving back clears a
 * package before it enters the list, so one taken out carries no old record. A reset hook empties
 * the list.
 */
#include "net/MessagePackagePool.h"

#include <mutex>
#include <vector>

#include "platform/engine/StaticState.h"

namespace zt {

namespace {

struct PackagePool {
    std::mutex lock;
    std::vector<MessagePackagePtr> free;
};

PackagePool& Pool() {
    static PackagePool pool;
    static const bool registered = [] {
        // Added inside a static's initializer, so it is registered once, after `pool` exists.
        engine::StaticState::AddResetHook([] {
            std::lock_guard lock(Pool().lock);
            Pool().free.clear();
        });
        return true;
    }();
    (void)registered;
    return pool;
}

}  // namespace

MessagePackagePtr MessagePackagePool::ApplyPackage(int id, RecordPtr record) {
    MessagePackagePtr package;
    {
        auto& pool = Pool();
        std::lock_guard lock(pool.lock);
        if (!pool.free.empty()) {
            package = std::move(pool.free.back());
            pool.free.pop_back();
        }
    }
    if (!package) package = std::make_unique<MessagePackage>();
    package->Init(id, std::move(record));
    return package;
}

void MessagePackagePool::ApplyPackages(int count, std::vector<MessagePackagePtr>& into) {
    if (count <= 0) return;
    // Counts what `into` already holds: three there and a count of five make eight. Reserving that
    // many up front keeps the pushes below from reallocating under the lock.
    const std::size_t wanted = into.size() + static_cast<std::size_t>(count);
    into.reserve(wanted);
    {
        auto& pool = Pool();
        std::lock_guard lock(pool.lock);
        while (into.size() < wanted && !pool.free.empty()) {
            into.push_back(std::move(pool.free.back()));
            pool.free.pop_back();
        }
    }
    while (into.size() < wanted) into.push_back(std::make_unique<MessagePackage>());
}

void MessagePackagePool::ReclaimPackage(MessagePackagePtr package) {
    if (!package) return;
    // The record goes outside the pool lock: its destructor may be long.
    package->Dispose();
    auto& pool = Pool();
    std::lock_guard lock(pool.lock);
    pool.free.push_back(std::move(package));
}

void MessagePackagePool::ReclaimPackages(std::deque<MessagePackagePtr>& packages) {
    // As in ReclaimPackage, the records are dropped before the lock is taken. Null entries are
    // skipped in both loops and go with the final clear.
    for (MessagePackagePtr& package : packages)
        if (package) package->Dispose();
    auto& pool = Pool();
    {
        std::lock_guard lock(pool.lock);
        for (MessagePackagePtr& package : packages)
            if (package) pool.free.push_back(std::move(package));
    }
    packages.clear();
}

int MessagePackagePool::FreeCount() {
    auto& pool = Pool();
    std::lock_guard lock(pool.lock);
    return static_cast<int>(pool.free.size());
}

}  // namespace zt
