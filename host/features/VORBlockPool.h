// VORBlockPool: memory for many small objects of one size that come and go in bulk, as a grid
// set's face objects do (a read of 100,000 faces makes and drops 100,000 of them). Blocks are cut
// from 64 KiB slabs. A slab whose last block comes back is kept for reuse, up to SpareSlabs of
// them (16 MiB): the next read of as many faces then finds its memory mapped already instead of
// having the system map and clear fresh pages. Slabs past that are given back at once.
//
// Slabs are mapped from the system SlabsPerMapping at a time, aligned on their size (an aligned
// allocation from the heap pads each slab with up to its own size again). A slab given back
// keeps its addresses, its memory left for the system to take back, and is the first to be used
// again.
//
// Not thread safe: host objects live in the user-interface thread. Under AddressSanitizer the
// blocks come from the global allocator, so that a use after release is still caught.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class VORBlockPool {
public:
  explicit VORBlockPool(std::size_t blockSize);
  ~VORBlockPool();
  VORBlockPool(const VORBlockPool&) = delete;
  VORBlockPool& operator=(const VORBlockPool&) = delete;

  // A block of the pool's size; throws std::bad_alloc when no memory is left.
  void* Allocate();
  // Gives back a block that Allocate gave.
  void Release(void* block);

  std::size_t BlockSize() const { return blockSize_; }
  // Slabs held, the spare ones included (for tests).
  std::size_t SlabCount() const { return slabCount_; }

  static constexpr std::size_t SlabBytes = 64 * 1024;
  static constexpr std::size_t SpareSlabs = 256;
  static constexpr std::size_t SlabsPerMapping = 32;

private:
  struct Slab;
  Slab* NewSlab();
  void Unlink(Slab* slab);
  void PushFront(Slab* slab);
  static Slab* SlabOf(void* block);
  void* MapSlab();
  void GiveBack(Slab* slab);

  std::size_t blockSize_;
  std::uint32_t blocksPerSlab_;
  Slab* partial_ = nullptr;  // slabs with at least one free block
  Slab* spare_ = nullptr;    // empty slabs kept for reuse, linked by next
  std::size_t spareCount_ = 0;
  std::vector<Slab*> givenBack_;  // slabs whose memory went back to the system
  char* unused_ = nullptr;     // the part of the last mapping no slab was cut from yet
  char* mappedEnd_ = nullptr;
  std::size_t mappings_ = 0;
  std::size_t slabCount_ = 0;
};
