// The block pool behind face objects, built with its slabs even under the sanitizer (the host's
// copy hands blocks to the global allocator there), so that the sanitizer checks the slabs too.
#include "features/VORBlockPool.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

namespace {

TEST(BlockPoolTest, BlocksAreDistinctAlignedAndKeepWhatIsWrittenInThem) {
  VORBlockPool pool(88);
  EXPECT_EQ(pool.BlockSize() % alignof(std::max_align_t), 0u);
  EXPECT_GE(pool.BlockSize(), 88u);
  // More than one slab's worth, each block filled with its own byte.
  const std::size_t count = 3 * VORBlockPool::SlabBytes / pool.BlockSize();
  std::vector<unsigned char*> blocks;
  std::set<unsigned char*> seen;
  for (std::size_t i = 0; i < count; ++i) {
    auto* block = static_cast<unsigned char*>(pool.Allocate());
    ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
    ASSERT_TRUE(seen.insert(block).second) << "block " << i << " handed out twice";
    std::memset(block, static_cast<int>(i & 0xFF), pool.BlockSize());
    blocks.push_back(block);
  }
  for (std::size_t i = 0; i < count; ++i)
    for (std::size_t b = 0; b < pool.BlockSize(); ++b)
      ASSERT_EQ(blocks[i][b], static_cast<unsigned char>(i & 0xFF)) << "block " << i << " was overwritten";
  EXPECT_GE(pool.SlabCount(), 3u);
  for (unsigned char* block : blocks) pool.Release(block);
}

TEST(BlockPoolTest, ReleasedBlocksAreReusedAndEmptySlabsAreBoundedAfterChurn) {
  VORBlockPool pool(40);
  std::mt19937 random(7);
  std::vector<void*> alive;
  // Random making and dropping, as reads of faces and releases in any order do.
  for (int round = 0; round < 20000; ++round) {
    if (!alive.empty() && random() % 3 == 0) {
      std::size_t k = random() % alive.size();
      pool.Release(alive[k]);
      alive[k] = alive.back();
      alive.pop_back();
    } else {
      alive.push_back(pool.Allocate());
    }
  }
  std::shuffle(alive.begin(), alive.end(), random);
  for (void* block : alive) pool.Release(block);
  EXPECT_LE(pool.SlabCount(), VORBlockPool::SpareSlabs) << "no more than the spare slabs stay once all is back";

  // A block given back is the next one handed out: no new slab for one object made and dropped.
  const std::size_t slabs = pool.SlabCount();
  void* block = pool.Allocate();
  pool.Release(block);
  void* again = pool.Allocate();
  EXPECT_EQ(again, block);
  pool.Release(again);
  EXPECT_EQ(pool.SlabCount(), std::max<std::size_t>(slabs, 1));
}

TEST(BlockPoolTest, SlabsPastTheSpareOnesAreGivenBack) {
  VORBlockPool pool(64);
  const std::size_t perSlab = (VORBlockPool::SlabBytes - 64) / pool.BlockSize();
  const std::size_t slabs = VORBlockPool::SpareSlabs + 8;
  std::vector<void*> blocks(perSlab * slabs);
  for (void*& block : blocks) block = pool.Allocate();
  EXPECT_GE(pool.SlabCount(), slabs);
  for (void* block : blocks) pool.Release(block);
  EXPECT_EQ(pool.SlabCount(), VORBlockPool::SpareSlabs);
  // The spare slabs serve the next allocations without growing.
  for (void*& block : blocks) block = pool.Allocate();
  EXPECT_LE(pool.SlabCount(), slabs + 1);
  for (void* block : blocks) pool.Release(block);
}

}  // namespace
