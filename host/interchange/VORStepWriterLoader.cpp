// The STEP writer of programs that load the STEP export module on first use. Linking the STEP
// libraries into a program costs every start of it tens of milliseconds of symbol binding (tens
// of thousands of relocations), whatever the program is asked to do; most runs of gridset export
// nothing to STEP.
#include "interchange/VORStepWriter.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace {

using WriteFunction = void (*)(const VORGridSetFeature&, const std::string&, VORExportResult&);

constexpr const char* ModuleName = "libVORStepExport.so";

// The module is looked up in the library folder beside the program's folder (where the build
// puts the host library), then as the program's own libraries are. Loaded once, kept until the
// program ends.
WriteFunction Writer() {
  static WriteFunction write = [] {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    void* module = nullptr;
    if (!error) module = ::dlopen((program.parent_path().parent_path() / "lib" / ModuleName).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) module = ::dlopen(ModuleName, RTLD_NOW | RTLD_LOCAL);
    return module ? reinterpret_cast<WriteFunction>(::dlsym(module, "VORStepExportWrite")) : nullptr;
  }();
  return write;
}

}  // namespace

bool VORStepWriter::IsAvailable() { return Writer() != nullptr; }

VORExportResult VORStepWriter::Write(const VORGridSetFeature& gridSet, const std::string& path) {
  WriteFunction write = Writer();
  if (!write) return VORExportResult::Failure(std::string("STEP export is not available: its module ") + ModuleName +
                                              " cannot be loaded");
  VORExportResult result;
  write(gridSet, path, result);
  return result;
}
