#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "net/FixedMemoryStream.h"
#include "net/MessageDataPool.h"
#include "net/MessagePackagePool.h"
#include "protocol/records/position.pb.h"

namespace {

using zt::MessageDataBlock;
using zt::MessageDataBlockPtr;
using zt::MessageDataPool;

TEST(MessageDataBlockTest, DataSizeStoresNoNegativeAndBuffersOnlyGrow) {
    MessageDataBlock block;
    block.SetDataSize(-3);
    EXPECT_EQ(block.DataSize(), 0);
    block.SetDataSize(100);
    EXPECT_EQ(block.BufferLength(), 100);
    block.SetDataSize(10);
    EXPECT_EQ(block.DataSize(), 10);
    EXPECT_EQ(block.BufferLength(), 100);
    block.id = 7;
    block.Dispose();
    EXPECT_EQ(block.DataSize(), 0);
    EXPECT_EQ(block.id, 0);
    EXPECT_EQ(block.BufferLength(), 100);
    block.Release();
    EXPECT_EQ(block.Buffer(), nullptr);
}

TEST(MessageDataPoolTest, KeepsThirtyFreeBlocksWithTheBuffersTheyGrewTo) {
    std::vector<MessageDataBlockPtr> taken;
    const std::uint8_t bytes[64] = {1, 2, 3};
    for (int i = 0; i < 31; ++i) taken.push_back(MessageDataPool::ApplyDataBlock(i, 64, bytes));
    for (auto& block : taken) MessageDataPool::ReclaimDataBlock(std::move(block));
    EXPECT_EQ(MessageDataPool::FreeCount(), 30);

    // A reused block keeps its larger buffer and reports the smaller size.
    auto reused = MessageDataPool::ApplyDataBlock(9, 10, bytes);
    EXPECT_EQ(reused->id, 9);
    EXPECT_EQ(reused->DataSize(), 10);
    EXPECT_EQ(reused->BufferLength(), 64);
    EXPECT_EQ(reused->Buffer()[2], 3);
    EXPECT_EQ(MessageDataPool::FreeCount(), 29);

    MessageDataPool::ReclaimDataBlock(nullptr);
    EXPECT_EQ(MessageDataPool::FreeCount(), 29);
}

TEST(MessageDataPoolTest, AFreshBlockHasExactlyItsSizeAndGrowsLikeAnyOther) {
    const std::uint8_t bytes[48] = {5, 6, 7};
    auto block = MessageDataPool::ApplyDataBlock(4, 20, bytes);
    EXPECT_EQ(block->BufferLength(), 20);
    EXPECT_EQ(block->Buffer()[1], 6);
    block->SetDataSize(48);
    EXPECT_EQ(block->BufferLength(), 48);
    block->Buffer()[47] = 1;
    block->Release();
    EXPECT_EQ(block->Buffer(), nullptr);
    EXPECT_EQ(block->BufferLength(), 0);
    block->SetDataSize(8);
    EXPECT_EQ(block->BufferLength(), 8);
    auto empty = MessageDataPool::ApplyDataBlock(4, 0, bytes);
    EXPECT_EQ(empty->DataSize(), 0);
    EXPECT_NE(empty->Buffer(), nullptr);
}

TEST(MessageDataPoolTest, ACopiedBodyHoldsExactlyItsBytesWhateverItsLength) {
    // Short bodies are copied in pieces that overlap: every length around the
    // piece sizes, into a reused block whose bytes past the body must stay.
    std::uint8_t source[64];
    for (int i = 0; i < 64; ++i) source[i] = static_cast<std::uint8_t>(i + 1);
    for (int size = 0; size <= 40; ++size) {
        SCOPED_TRACE(size);
        auto spare = MessageDataPool::ApplyDataBlock(1, 64, source);
        std::fill(spare->Buffer(), spare->Buffer() + 64, std::uint8_t{0xEE});
        MessageDataBlock* expected = spare.get();
        MessageDataPool::ReclaimDataBlock(std::move(spare));
        auto block = MessageDataPool::ApplyDataBlock(2, size, source);
        ASSERT_EQ(block.get(), expected);
        EXPECT_EQ(std::vector<std::uint8_t>(block->Buffer(), block->Buffer() + size),
                  std::vector<std::uint8_t>(source, source + size));
        EXPECT_EQ(std::vector<std::uint8_t>(block->Buffer() + size, block->Buffer() + 64),
                  std::vector<std::uint8_t>(static_cast<std::size_t>(64 - size), 0xEE));
        MessageDataPool::ReclaimDataBlock(std::move(block));
    }
}

TEST(MessageDataPoolTest, ReadsABodyFromTheStreamPosition) {
    std::uint8_t window[16] = {9, 9, 4, 5, 6, 7};
    zt::FixedMemoryStream stream(window, sizeof window);
    stream.SetLength(6);
    stream.SetPosition(2);
    auto block = MessageDataPool::ApplyDataBlock(3, 3, stream);
    EXPECT_EQ(stream.Position(), 5);
    EXPECT_EQ(std::vector<std::uint8_t>(block->Buffer(), block->Buffer() + block->DataSize()),
              (std::vector<std::uint8_t>{4, 5, 6}));
    EXPECT_ANY_THROW(MessageDataPool::ApplyDataBlock(3, 2, stream));
    EXPECT_ANY_THROW(MessageDataPool::ApplyDataBlock(3, -1, stream));
}

TEST(MessagePackagePoolTest, ReclaimedPackagesLetGoOfTheirRecordAndAreReused) {
    auto record = std::make_shared<zt::pb::PBPosition>();
    auto package = zt::MessagePackagePool::ApplyPackage(513, record);
    EXPECT_EQ(package->id, 513);
    EXPECT_EQ(record.use_count(), 2);
    const auto* address = package.get();
    zt::MessagePackagePool::ReclaimPackage(std::move(package));
    EXPECT_EQ(record.use_count(), 1);
    EXPECT_EQ(zt::MessagePackagePool::FreeCount(), 1);
    auto again = zt::MessagePackagePool::ApplyPackage(5, nullptr);
    EXPECT_EQ(again.get(), address);
    EXPECT_EQ(again->record.get(), nullptr);
}

}  // namespace

namespace {

TEST(MessagePackagePoolTest, ABatchTakesFreePackagesFirstThenMakesTheRest) {
    auto first = zt::MessagePackagePool::ApplyPackage(1, nullptr);
    const auto* address = first.get();
    zt::MessagePackagePool::ReclaimPackage(std::move(first));
    std::vector<zt::MessagePackagePtr> batch;
    zt::MessagePackagePool::ApplyPackages(3, batch);
    ASSERT_EQ(batch.size(), 3u);
    EXPECT_EQ(batch[0].get(), address);
    for (const auto& package : batch) {
        ASSERT_NE(package, nullptr);
        EXPECT_EQ(package->id, 0);
        EXPECT_EQ(package->record.get(), nullptr);
    }
    EXPECT_EQ(zt::MessagePackagePool::FreeCount(), 0);
}

}  // namespace
