#pragma once

#include <memory>
#include <utility>

namespace google::protobuf {
class Message;
}

namespace zt {

// A protocol record as it travels between the threads: shared, because a
// feature may keep a received record as its own state.
using RecordPtr = std::shared_ptr<google::protobuf::Message>;

// One message identifier with its record (or none). Pooled.
class MessagePackage {
public:
    int id = 0;
    RecordPtr record;

    void Init(int newId, RecordPtr newRecord) {
        id = newId;
        record = std::move(newRecord);
    }
    void Dispose() {
        id = 0;
        record.reset();
    }
};

using MessagePackagePtr = std::unique_ptr<MessagePackage>;

}  // namespace zt
