// The byte queue: compaction, growth, reads that fail without side effects.
#include "net/byte_queue.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

std::vector<uint8_t> Bytes(int n, int first = 0) {
    std::vector<uint8_t> v(static_cast<size_t>(n));
    // The counter is a byte and wraps from 255 to 0, so long runs repeat every 256 values.
    std::iota(v.begin(), v.end(), static_cast<uint8_t>(first));
    return v;
}

// Returns a copy, which stays good when a later append moves or replaces the queue's storage.
std::vector<uint8_t> Waiting(const CByteQueue& q) { return {q.GetData(), q.GetData() + q.GetSize()}; }

// A queue of the connection's capacity whose waiting bytes stand at [read, write).
CByteQueue QueueAt(int read, int write) {
    CByteQueue q;
    q.Reset(40960);
    const auto filler = Bytes(write);
    q.Append(write, filler.data());
    // Consuming after the append puts the read offset where the test wants it, using the queue's
    // own calls alone.
    q.Consume(read);
    return q;
}

}  // namespace

TEST(ByteQueue, CompactsWhenTheTailIsFull) {
    // 955 bytes wait and 5 are free at the end, so 10 more do not fit there. Moving the waiting
    // bytes to the front makes room without growth, and the write offset becomes 955 + 10 = 965.
    CByteQueue q = QueueAt(40000, 40955);
    const auto before = Waiting(q);
    const auto added = Bytes(10, 200);
    q.Append(10, added.data());
    EXPECT_EQ(q.GetCapacity(), 40960);
    EXPECT_EQ(q.GetReadOffset(), 0);
    EXPECT_EQ(q.GetWriteOffset(), 965);
    auto expected = before;
    expected.insert(expected.end(), added.begin(), added.end());
    EXPECT_EQ(Waiting(q), expected);
}

TEST(ByteQueue, DoublesWhenTheWaitingBytesDoNotFit) {
    // With the read offset at 0 there is nothing to gain by moving bytes: 40000 + 2048 is more
    // than 40960, so the capacity doubles.
    CByteQueue q = QueueAt(0, 40000);
    const auto added = Bytes(2048, 7);
    q.Append(2048, added.data());
    EXPECT_EQ(q.GetCapacity(), 81920);
    EXPECT_EQ(q.GetWriteOffset(), 42048);
    EXPECT_EQ(Waiting(q).back(), added.back());

    // A reset drops the waiting bytes and also brings a grown queue back to the size asked for.
    q.Reset(40960);
    EXPECT_EQ(q.GetCapacity(), 40960);
    EXPECT_EQ(q.GetSize(), 0);
}

TEST(ByteQueue, AppendLongerThanTwiceTheCapacityGrowsToFit) {
    CByteQueue q = QueueAt(0, 40000);
    const auto added = Bytes(100000, 3);
    q.Append(100000, added.data());
    EXPECT_EQ(q.GetSize(), 140000);
    // Doubling once gives 81920, still short of 140000. The test fixes only the lower bound, not
    // the exact growth.
    EXPECT_GE(q.GetCapacity(), 140000);
    EXPECT_TRUE(std::equal(added.begin(), added.end(), q.GetData() + 40000));

    CByteQueue empty;  // no storage at all before its first reset
    empty.Append(3, added.data());
    EXPECT_EQ(Waiting(empty), std::vector<uint8_t>(added.begin(), added.begin() + 3));
}

TEST(ByteQueue, EmptyQueueAtTheEndRestartsAtZero) {
    CByteQueue q = QueueAt(40960, 40960);
    const auto added = Bytes(4, 9);
    q.Append(4, added.data());
    EXPECT_EQ(q.GetReadOffset(), 0);
    EXPECT_EQ(q.GetWriteOffset(), 4);
    EXPECT_EQ(Waiting(q), added);
}

TEST(ByteQueue, ReadsTooLongChangeNothing) {
    CByteQueue q;
    q.Reset(16);
    const auto four = Bytes(4, 1);
    q.Append(4, four.data());
    uint8_t out[8] = {};
    EXPECT_TRUE(q.Take(0, out));
    EXPECT_FALSE(q.Take(5, out));
    EXPECT_FALSE(q.Peek(5, out));
    EXPECT_FALSE(q.Consume(5));
    EXPECT_EQ(Waiting(q), four);
    // The source begins with 1, so a failed read that copied even one byte would show here.
    EXPECT_EQ(out[0], 0);

    EXPECT_TRUE(q.Peek(2, out));
    EXPECT_EQ(q.GetSize(), 4);
    EXPECT_TRUE(q.Take(3, out));
    EXPECT_EQ(std::vector<uint8_t>(out, out + 3), std::vector<uint8_t>(four.begin(), four.begin() + 3));
    EXPECT_EQ(q.GetSize(), 1);
    EXPECT_EQ(q.GetReadOffset(), 3);  // reading never moves bytes
}
