// The floor the saves and exports are measured against: the same bytes, made beforehand,
// written to a file in one go and flushed with fsync, each round.
#pragma once

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

// Writes text to path each round of state; the file is removed at the end.
inline void VORBenchPlainWrite(benchmark::State& state, const std::string& text, const std::string& path) {
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = fd >= 0;
    for (std::size_t done = 0; ok && done < text.size();) {
      const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
      ok = wrote > 0;
      if (ok) done += static_cast<std::size_t>(wrote);
    }
    ok = ok && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    if (!ok) state.SkipWithError("the plain write failed");
  }
  state.counters["file_bytes"] = static_cast<double>(text.size());
  std::filesystem::remove(path);
}
