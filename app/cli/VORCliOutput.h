// VORCliOutput: the program's standard output, written with write(2) through a buffer of its own
// so that a failed write is seen with its reason. After the first failure the rest of the output
// is dropped (a full disk must not cost the whole run), and Finish tells the program.
#pragma once

#include <streambuf>
#include <string>
#include <vector>

class VORCliOutput : public std::streambuf {
public:
  explicit VORCliOutput(int descriptor = 1);
  ~VORCliOutput() override;
  VORCliOutput(const VORCliOutput&) = delete;
  VORCliOutput& operator=(const VORCliOutput&) = delete;

  // Writes what is buffered. True when every byte so far reached the descriptor; else false with
  // reason set to the system's reason of the first failure.
  bool Finish(std::string& reason);

protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* bytes, std::streamsize count) override;
  int sync() override;

private:
  void WriteOut(const char* bytes, std::size_t count);
  bool Drain();

  int descriptor_;
  std::vector<char> buffer_;
  int error_ = 0;  // errno of the first failed write, 0 while none failed
};
