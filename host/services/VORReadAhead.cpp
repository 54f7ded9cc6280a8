#include "services/VORReadAhead.h"

#include "runtime/VORNumberAhead.h"

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <utility>

namespace {

VORReadAhead::Tuning& CurrentTuning() {
  static VORReadAhead::Tuning tuning;
  return tuning;
}

int Processors() {
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
  return std::max(1u, std::thread::hardware_concurrency());
}

// GRIDSET_THREADS as a whole number from 1, or 0 when it is unset or anything else.
int ThreadsAsked() {
  const char* text = std::getenv("GRIDSET_THREADS");
  if (!text || !*text) return 0;
  long asked = 0;
  for (const char* c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return 0;
    asked = std::min(asked * 10 + (*c - '0'), 1L << 20);
  }
  return static_cast<int>(asked);
}

}  // namespace

VORReadAhead::Tuning VORReadAhead::SetTuning(const Tuning& tuning) { return std::exchange(CurrentTuning(), tuning); }

bool VORReadAhead::Wanted(std::int64_t fileSize) {
  const Tuning& tuning = CurrentTuning();
  return fileSize >= tuning.smallestFile && (tuning.threads > 0 || Threads() > 1);
}

int VORReadAhead::Threads() {
  const int processors = Processors();
  int asked = CurrentTuning().threads;
  if (asked <= 0) asked = ThreadsAsked();
  // Lines are handed out one by one on the calling thread, which a few threads keep fed: more
  // of them by default would only wait, and hold chunks.
  constexpr int Default = 8;
  return asked <= 0 ? std::min(processors, Default) : std::min(asked, processors);
}

void VORReadAhead::Chunk::Reserve(std::size_t wanted) {
  if (wanted <= capacity) return;
  const std::size_t grown = std::max(wanted, capacity * 2);
  std::unique_ptr<char[]> larger(new char[grown]);
  if (size) std::memcpy(larger.get(), bytes.get(), size);
  bytes = std::move(larger);
  capacity = grown;
}

VORReadAhead::VORReadAhead(std::int64_t offset, BlockReader reader, const VORServedRecords* served)
    : reader_(std::move(reader)), chunkBytes_(std::max<std::size_t>(1, CurrentTuning().chunkBytes)),
      // The log strips a byte-order mark from the first line it is served, the threads from the
      // file's first line: where those differ (a reading from the middle), it is served line by line.
      keep_(served && (offset == 0) == (served->Lines() == 0)), readOffset_(offset) {
  const int threads = Threads();
  // The calling thread reads and hands out; the others cut. A chunk per worker, and one more,
  // keep them busy while the reading goes on; more would only hold memory.
  window_ = threads > 1 ? static_cast<std::size_t>(threads) + 1 : 1;
  for (int i = 1; i < threads; ++i) workers_.emplace_back([this] { Work(); });
}

VORReadAhead::~VORReadAhead() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& worker : workers_) worker.join();
}

void VORReadAhead::Work() {
  for (;;) {
    Chunk* chunk = nullptr;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      work_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
      if (stopping_) return;
      chunk = queue_.front();
      queue_.pop_front();
    }
    try {
      CutLines(*chunk);
    } catch (...) {
      chunk->error = std::current_exception();
    }
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      chunk->cut = true;
    }
    cut_.notify_all();
  }
}

void VORReadAhead::CutLines(Chunk& chunk) const {
  chunk.lines.clear();
  const char* bytes = chunk.bytes.get();
  const auto add = [&](std::size_t start, std::size_t end, bool lineEnd) {
    // The reader reads CR LF as LF; a CR the end of the file or a failing read ends stays.
    const bool crlf = lineEnd && end > start && bytes[end - 1] == '\r';
    const std::string_view text(bytes + start, end - start - (crlf ? 1 : 0));
    const std::string_view field = text.substr(0, std::min(text.find('\t'), VORNumberAhead::Longest + 1));
    Line line{0.0, static_cast<std::uint64_t>(end) << 16 | static_cast<std::uint64_t>(field.size()) << 8 |
                       (crlf ? Line::Crlf : 0)};
    if (field.size() <= VORNumberAhead::Longest && VORNumberAhead::Read(field, line.value)) line.bits |= Line::Read;
    // A record as the log counts it: after the byte-order mark that may open the file, not
    // empty and no comment.
    std::string_view kept = text;
    if (chunk.offset == 0 && chunk.lines.empty() && kept.substr(0, 3) == "\xEF\xBB\xBF") kept.remove_prefix(3);
    if (!kept.empty() && kept.front() != '#') {
      line.bits |= Line::Record;
      if (keep_) chunk.kept->Add(static_cast<std::uint32_t>(chunk.lines.size()), kept);
    }
    chunk.lines.push_back(line);
  };
  std::size_t start = 0;
  while (start < chunk.size) {
    const void* lf = std::memchr(bytes + start, '\n', chunk.size - start);
    if (!lf) break;
    const auto end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes);
    add(start, end, true);
    start = end + 1;
  }
  if (chunk.atEnd) add(start, chunk.size, false);
}

std::unique_ptr<VORReadAhead::Chunk> VORReadAhead::ReadChunk() {
  std::unique_ptr<Chunk> chunk;
  if (!spare_.empty()) {
    chunk = std::move(spare_.back());
    spare_.pop_back();
  } else {
    chunk = std::make_unique<Chunk>();
  }
  chunk->Reserve(chunkBytes_ + 2 * BlockSize);
  chunk->size = carry_.size();
  if (!carry_.empty()) std::memcpy(chunk->bytes.get(), carry_.data(), carry_.size());
  chunk->offset = readOffset_ - static_cast<std::int64_t>(carry_.size());
  chunk->atEnd = false;
  chunk->failure = VOR_S_OK;
  chunk->cut = false;
  chunk->error = nullptr;
  if (keep_) {
    // A log took the block of its last reading.
    if (chunk->kept)
      chunk->kept->Clear();
    else
      chunk->kept = std::make_unique<VORServedRecords::Block>();
  }
  carry_.clear();
  std::size_t searched = 0;
  for (;;) {
    // The chunk ends at the first LF at or after its first chunkBytes_ bytes.
    const std::size_t from = std::max(searched, chunkBytes_ - 1);
    if (from < chunk->size) {
      const char* bytes = chunk->bytes.get();
      if (const void* lf = std::memchr(bytes + from, '\n', chunk->size - from)) {
        const auto end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes) + 1;
        carry_.assign(bytes + end, bytes + chunk->size);
        chunk->size = end;
        return chunk;
      }
      searched = chunk->size;
    }
    chunk->Reserve(chunk->size + BlockSize);
    const VORStatus got = reader_(chunk->bytes.get() + chunk->size, BlockSize, readOffset_);
    if (got <= 0) {
      // The end of the file, or a read that failed: what was read before it is the last chunk.
      chunk->atEnd = true;
      chunk->failure = got;
      readDone_ = true;
      return chunk;
    }
    chunk->size += static_cast<std::size_t>(got);
    readOffset_ += got;
  }
}

void VORReadAhead::Advance() {
  if (current_) spare_.push_back(std::move(current_));
  next_ = 0;
  start_ = 0;
  while (ahead_.size() < window_ && !readDone_) {
    ahead_.push_back(ReadChunk());
    Chunk* chunk = ahead_.back().get();
    if (workers_.empty()) {
      CutLines(*chunk);
      chunk->cut = true;
    } else {
      {
        const std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back(chunk);
      }
      work_.notify_one();
    }
  }
  if (ahead_.empty()) return;
  Chunk* front = ahead_.front().get();
  std::unique_lock<std::mutex> lock(mutex_);
  if (!front->cut && !queue_.empty() && queue_.front() == front) {
    // No worker took it yet (on a busy machine they may wait for a processor): cut it here
    // rather than wait.
    queue_.pop_front();
    lock.unlock();
    try {
      CutLines(*front);
    } catch (...) {
      front->error = std::current_exception();
    }
    lock.lock();
    front->cut = true;
  }
  cut_.wait(lock, [front] { return front->cut; });
  lock.unlock();
  current_ = std::move(ahead_.front());
  ahead_.pop_front();
  if (current_->error) std::rethrow_exception(std::exchange(current_->error, nullptr));
}

VORStatus VORReadAhead::ReadLine(std::vector<char>& line, bool& atEnd, VORServedRecords* served) {
  line.clear();
  atEnd = false;
  while (!current_ || next_ == current_->lines.size()) {
    if (current_ && current_->atEnd) {
      // Past the last line: the end again, or the failure again.
      VORNumberAhead::Forget();
      if (current_->failure < 0) return current_->failure;
      atEnd = true;
      return VOR_S_OK;
    }
    Advance();
    if (!current_) {
      atEnd = true;
      return VOR_S_OK;
    }
  }
  const std::size_t index = next_++;
  const Line at = current_->lines[index];
  const char* bytes = current_->bytes.get() + start_;
  const std::size_t end = at.End();
  line.assign(bytes, bytes + (end - start_ - ((at.bits & Line::Crlf) ? 1 : 0)));
  start_ = end + 1;
  if (at.Field() <= VORNumberAhead::Longest)
    VORNumberAhead::Expect(std::string_view(bytes, at.Field()), (at.bits & Line::Read) != 0, at.value);
  else
    VORNumberAhead::Forget();
  if (current_->atEnd && next_ == current_->lines.size()) {
    // A line a failing read cut short is not served.
    if (current_->failure < 0) return current_->failure;
    atEnd = true;
  }
  if (served) {
    if (keep_)
      served->Served(current_->kept, static_cast<std::uint32_t>(index), (at.bits & Line::Record) != 0);
    else
      served->Served(std::string_view(line.data(), line.size()));
  }
  return VOR_S_OK;
}

std::int64_t VORReadAhead::Position() const {
  if (!current_) return ahead_.empty() ? readOffset_ : ahead_.front()->offset;
  if (next_ == 0) return current_->offset;
  return current_->offset + static_cast<std::int64_t>(std::min(start_, current_->size));
}
