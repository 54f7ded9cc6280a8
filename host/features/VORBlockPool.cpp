#include "features/VORBlockPool.h"

#include <new>

#include <sys/mman.h>

// The pool's own test builds it with slabs under the sanitizer too.
#if !defined(VOR_BLOCK_POOL_ALWAYS_SLABS)
#if defined(__SANITIZE_ADDRESS__)
#define VOR_BLOCK_POOL_PASS_THROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VOR_BLOCK_POOL_PASS_THROUGH 1
#endif
#endif
#endif

// A slab starts with this header; its blocks follow. Slabs are aligned on their size, so the slab
// of a block is found by clearing the low bits of the block's address.
struct VORBlockPool::Slab {
  Slab* previous = nullptr;
  Slab* next = nullptr;
  void* freeBlocks = nullptr;  // released blocks, each holding the address of the next
  std::uint32_t used = 0;      // blocks handed out
  std::uint32_t carved = 0;    // blocks ever cut from the slab's untouched end
  bool listed = false;         // in the list of slabs with free blocks
};

namespace {
constexpr std::size_t Alignment = alignof(std::max_align_t);

std::size_t RoundUp(std::size_t size, std::size_t to) { return (size + to - 1) / to * to; }
}  // namespace

VORBlockPool::VORBlockPool(std::size_t blockSize)
    : blockSize_(RoundUp(blockSize < sizeof(void*) ? sizeof(void*) : blockSize, Alignment)),
      blocksPerSlab_(static_cast<std::uint32_t>((SlabBytes - RoundUp(sizeof(Slab), Alignment)) / blockSize_)) {}

VORBlockPool::~VORBlockPool() {
  // Blocks still handed out keep their slabs: nothing that may still be used is unmapped.
  while (Slab* slab = spare_) {
    spare_ = slab->next;
    munmap(slab, SlabBytes);
  }
  for (Slab* slab : givenBack_) munmap(slab, SlabBytes);
  if (unused_ != mappedEnd_) munmap(unused_, static_cast<std::size_t>(mappedEnd_ - unused_));
}

void* VORBlockPool::MapSlab() {
  if (!givenBack_.empty()) {
    Slab* slab = givenBack_.back();
    givenBack_.pop_back();
    return slab;
  }
  if (unused_ == mappedEnd_) {
    // One slab more than needed leaves room to align the start; what lies outside is unmapped.
    constexpr std::size_t size = SlabBytes * SlabsPerMapping;
    void* mapped = mmap(nullptr, size + SlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(mapped);
    const std::uintptr_t first = RoundUp(start, SlabBytes);
    const std::uintptr_t last = first + size;
    if (first > start) munmap(mapped, first - start);
    if (start + size + SlabBytes > last) munmap(reinterpret_cast<void*>(last), start + size + SlabBytes - last);
#ifdef MADV_POPULATE_WRITE
    // A pool that fills a second mapping makes many objects (a million faces' reading): its pages
    // are asked for in one call rather than by a fault for each as blocks are cut. The first
    // mapping stays lazy, so that a small document takes no more memory than it uses.
    if (mappings_++ > 0) madvise(reinterpret_cast<void*>(first), size, MADV_POPULATE_WRITE);
#endif
    unused_ = reinterpret_cast<char*>(first);
    mappedEnd_ = reinterpret_cast<char*>(last);
  }
  void* slab = unused_;
  unused_ += SlabBytes;
  return slab;
}

void VORBlockPool::GiveBack(Slab* slab) {
  // The addresses stay the pool's, so that giving slabs back never splits the mapping; the
  // list of them lives outside the slabs, whose pages are not touched again until reused. The
  // system takes the pages when it needs them rather than at once: a document of a million
  // faces closing (or the program ending) gives back thousands of slabs, and freeing their pages
  // one call at a time cost more than the rest of the teardown.
  givenBack_.push_back(slab);
  madvise(slab, SlabBytes, MADV_FREE);
}

VORBlockPool::Slab* VORBlockPool::SlabOf(void* block) {
  return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(std::uintptr_t{SlabBytes} - 1));
}

VORBlockPool::Slab* VORBlockPool::NewSlab() {
  if (Slab* slab = spare_) {
    spare_ = slab->next;
    --spareCount_;
    return new (slab) Slab();
  }
  void* memory = MapSlab();
  ++slabCount_;
  return new (memory) Slab();
}

void VORBlockPool::Unlink(Slab* slab) {
  if (slab->previous) slab->previous->next = slab->next;
  else partial_ = slab->next;
  if (slab->next) slab->next->previous = slab->previous;
  slab->previous = slab->next = nullptr;
  slab->listed = false;
}

void VORBlockPool::PushFront(Slab* slab) {
  slab->previous = nullptr;
  slab->next = partial_;
  if (partial_) partial_->previous = slab;
  partial_ = slab;
  slab->listed = true;
}

void* VORBlockPool::Allocate() {
#ifdef VOR_BLOCK_POOL_PASS_THROUGH
  return ::operator new(blockSize_);
#else
  if (!partial_) PushFront(NewSlab());
  Slab* slab = partial_;
  void* block;
  if (slab->freeBlocks) {
    block = slab->freeBlocks;
    slab->freeBlocks = *static_cast<void**>(block);
  } else {
    block = reinterpret_cast<char*>(slab) + RoundUp(sizeof(Slab), Alignment) + std::size_t{slab->carved} * blockSize_;
    ++slab->carved;
  }
  ++slab->used;
  if (slab->used == blocksPerSlab_) Unlink(slab);
  return block;
#endif
}

void VORBlockPool::Release(void* block) {
  if (!block) return;
#ifdef VOR_BLOCK_POOL_PASS_THROUGH
  ::operator delete(block);
#else
  Slab* slab = SlabOf(block);
  *static_cast<void**>(block) = slab->freeBlocks;
  slab->freeBlocks = block;
  --slab->used;
  if (slab->used == 0) {
    if (slab->listed) Unlink(slab);
    if (spareCount_ >= SpareSlabs) {
      GiveBack(slab);
      --slabCount_;
    } else {
      slab->next = spare_;
      spare_ = slab;
      ++spareCount_;
    }
    return;
  }
  if (!slab->listed) PushFront(slab);
#endif
}
