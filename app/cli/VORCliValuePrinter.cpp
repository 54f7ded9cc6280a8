#include "VORCliValuePrinter.h"

#include "runtime/VORNumberText.h"

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t BlockLines = 8192;
// Room for a position's text and the TAB and line end around it.
constexpr std::size_t NumberRoom = 32 + 2;

// The text of one block of lines, its buffer kept from block to block.
struct Block {
  std::unique_ptr<char[]> bytes;
  std::size_t capacity = 0;
  std::size_t size = 0;
  std::size_t index = 0;  // the block it holds
  bool ready = false;
};

void Format(const VORRawColldouble& values, const VORListValVORUnicodeString& names, std::size_t first,
            std::size_t last, Block& block) {
  const auto& items = names.Items();
  std::size_t room = 0;
  for (std::size_t i = first; i < last; ++i) room += NumberRoom + items[i].str().size();
  if (room > block.capacity) {
    block.bytes.reset(new char[room]);
    block.capacity = room;
  }
  char* at = block.bytes.get();
  for (std::size_t i = first; i < last; ++i) {
    at = VORNumberText::WriteFewestDecimals(at, at + 32, values[static_cast<int>(i + 1)]);
    *at++ = '\t';
    const std::string& name = items[i].str();
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    *at++ = '\n';
  }
  block.size = static_cast<std::size_t>(at - block.bytes.get());
}

}  // namespace

void VORCliValuePrinter::Print(const VORRawColldouble& values, const VORListValVORUnicodeString& names,
                               std::streambuf& output, int threads) {
  const auto count = static_cast<std::size_t>(values.Size());
  const std::size_t blocks = (count + BlockLines - 1) / BlockLines;
  const auto lines = [&](std::size_t index, Block& block) {
    Format(values, names, index * BlockLines, std::min(count, (index + 1) * BlockLines), block);
  };
  if (threads <= 1 || blocks < 4) {
    Block block;
    for (std::size_t index = 0; index < blocks; ++index) {
      lines(index, block);
      output.sputn(block.bytes.get(), static_cast<std::streamsize>(block.size));
    }
    return;
  }
  const auto workers = static_cast<std::size_t>(std::min<int>(threads - 1, static_cast<int>(blocks)));
  // Block i goes to slot i % slots once the block before it there is written.
  const std::size_t slots = 2 * workers;
  std::vector<Block> ring(slots);
  for (std::size_t s = 0; s < slots; ++s) ring[s].index = s;
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t taken = 0;  // the next block to format
  const auto work = [&] {
    for (;;) {
      std::size_t index;
      {
        std::unique_lock<std::mutex> lock(mutex);
        if (taken == blocks) return;
        index = taken++;
        Block& slot = ring[index % slots];
        changed.wait(lock, [&] { return slot.index == index && !slot.ready; });
      }
      Block& slot = ring[index % slots];
      lines(index, slot);
      {
        const std::lock_guard<std::mutex> lock(mutex);
        slot.ready = true;
      }
      changed.notify_all();
    }
  };
  std::vector<std::thread> pool;
  for (std::size_t w = 0; w < workers; ++w) pool.emplace_back(work);
  for (std::size_t index = 0; index < blocks; ++index) {
    Block& slot = ring[index % slots];
    {
      std::unique_lock<std::mutex> lock(mutex);
      if (taken == index) {
        // No worker took it yet (on a busy machine they may wait for a processor): its slot is
        // free, since the block before it there is written; format it here rather than wait.
        ++taken;
        lock.unlock();
        lines(index, slot);
        lock.lock();
        slot.ready = true;
      }
      changed.wait(lock, [&] { return slot.ready; });
    }
    output.sputn(slot.bytes.get(), static_cast<std::streamsize>(slot.size));
    {
      const std::lock_guard<std::mutex> lock(mutex);
      slot.ready = false;
      slot.index = index + slots;
    }
    changed.notify_all();
  }
  for (std::thread& worker : pool) worker.join();
}
