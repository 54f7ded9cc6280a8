#include "services/VORRunsInOrder.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The slots runs are made in: run r in slot r % size, made once the run size before it was taken.
class Pipeline {
public:
  Pipeline(std::size_t runs, std::size_t slots) : runs_(runs), slots_(slots) {}

  // A thread of the pool: makes the next run not yet claimed, as soon as its slot is free.
  void Work(const std::function<void(std::size_t, std::string&)>& make) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (true) {
      changed_.wait(lock, [this] { return stop_ || claimed_ >= runs_ || claimed_ < taken_ + slots_.size(); });
      if (stop_ || claimed_ >= runs_) return;
      const std::size_t run = claimed_++;
      Slot& slot = slots_[run % slots_.size()];
      lock.unlock();
      slot.text.clear();
      try {
        make(run, slot.text);
      } catch (...) {
        lock.lock();
        if (!failure_) failure_ = std::current_exception();
        stop_ = true;
        changed_.notify_all();
        return;
      }
      lock.lock();
      slot.ready = run + 1;
      changed_.notify_all();
    }
  }

  // The caller's thread: takes the runs in order, making a run itself when no thread has taken
  // it up yet (on a loaded machine the pool's threads may wait long for a processor).
  bool Take(const std::function<void(std::size_t, std::string&)>& make,
            const std::function<bool(std::size_t, std::string&)>& take) {
    for (std::size_t run = 0; run < runs_; ++run) {
      Slot& slot = slots_[run % slots_.size()];
      {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!stop_ && claimed_ == run) {
          ++claimed_;
          lock.unlock();
          slot.text.clear();
          make(run, slot.text);
          lock.lock();
          slot.ready = run + 1;
        }
        changed_.wait(lock, [&] { return stop_ || slot.ready == run + 1; });
        if (stop_) return false;
      }
      const bool more = take(run, slot.text);
      std::lock_guard<std::mutex> lock(mutex_);
      if (!more) {
        stop_ = true;
        changed_.notify_all();
        return false;
      }
      taken_ = run + 1;
      changed_.notify_all();
    }
    return true;
  }

  // Every thread ends at its next look (the runs ahead are dropped).
  void Stop() {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    changed_.notify_all();
  }

  std::exception_ptr Failure() const { return failure_; }

private:
  struct Slot {
    std::string text;
    std::size_t ready = 0;  // the run made in it, plus one; 0 for none yet
  };
  const std::size_t runs_;
  std::vector<Slot> slots_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t claimed_ = 0;
  std::size_t taken_ = 0;
  bool stop_ = false;
  std::exception_ptr failure_;
};

}  // namespace

std::size_t VORRunsInOrder::Threads() {
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

bool VORRunsInOrder::Run(std::size_t runs, const std::function<void(std::size_t, std::string&)>& make,
                         const std::function<bool(std::size_t, std::string&)>& take, std::size_t asked) {
  const std::size_t threads = std::min(asked, std::max<std::size_t>(runs, 1));
  Pipeline pipeline(runs, 2 * std::max<std::size_t>(threads, 1));
  std::vector<std::thread> pool;
  pool.reserve(threads);
  bool whole = false;
  try {
    for (std::size_t i = 0; i < threads; ++i) pool.emplace_back([&pipeline, &make] { pipeline.Work(make); });
    whole = pipeline.Take(make, take);
  } catch (...) {
    // make or take threw on this thread (or a thread could not start): the pool stops before the
    // exception goes on.
    pipeline.Stop();
    for (std::thread& thread : pool) thread.join();
    throw;
  }
  pipeline.Stop();
  for (std::thread& thread : pool) thread.join();
  if (std::exception_ptr failure = pipeline.Failure()) std::rethrow_exception(failure);
  return whole;
}
