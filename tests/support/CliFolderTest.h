// A test of a command-line program with a folder of its own under the temporary folder, named
// after the process and the test, made empty before the test and removed after it.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

class CliFolderTest : public ::testing::Test {
protected:
  // tag: how the folders of this kind of test begin.
  explicit CliFolderTest(std::string tag) : tag_(std::move(tag)) {}

  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              (tag_ + "-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // A file of the folder with exactly those bytes; its path.
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(folder_ / name, std::ios::binary) << text;
    return (folder_ / name).string();
  }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;

private:
  std::string tag_;
};
