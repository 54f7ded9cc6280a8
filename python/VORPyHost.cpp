#include "VORPyHost.h"

#include "VORPyPresenter.h"
#include "runtime/VORInstallLayout.h"
#include "runtime/VORPluginLoader.h"
#include "services/VORSettings.h"
#include "toolkit/VORMessageBoxes.h"

#include <dlfcn.h>
#include <filesystem>
#include <system_error>

namespace py = pybind11;

namespace {

// The folder of this module, for its default plug-in directory.
std::filesystem::path ModuleFolder() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&ModuleFolder), &info) == 0 || info.dli_fname == nullptr) return {};
  std::error_code error;
  std::filesystem::path path = std::filesystem::canonical(info.dli_fname, error);
  return error ? std::filesystem::path() : path.parent_path();
}

}  // namespace

VORPyHost& VORPyHost::Get() {
  static VORPyHost* host = new VORPyHost();
  return *host;
}

VORPyHost::VORPyHost() = default;
VORPyHost::~VORPyHost() = default;

VORPyHost::Call::Call() : release_(), guard_(VORPyHost::Get().lock) {}

VORMacroHost& VORPyHost::Host() {
  if (!host_) Start();
  return *host_;
}

std::string VORPyHost::TakeOutput() {
  std::string text = out_.str();
  out_.str(std::string());
  return text;
}

void VORPyHost::SetPresenter(py::object handler) {
  presenter_ = handler.is_none() ? nullptr : std::make_unique<VORPyPresenter>(std::move(handler));
  VORMessageBoxes::SetPresenter(presenter_.get());
}

void VORPyHost::Start() {
  VORSettings& settings = VORSettings::Current();
  if (settings.pluginDirectory.empty()) {
    // Built beside the programs (python/gridset/ next to bin/plugins/), or installed.
    const std::filesystem::path folder = ModuleFolder();
    if (!folder.empty()) settings.pluginDirectory = VORInstallLayout::PluginDirectoryOfModule(folder.string());
  }
  std::ostringstream errors;
  VORPluginLoader::LoadDirectory(settings.PluginDirectory(), errors);
  pluginErrors_ = errors.str();
  host_ = std::make_unique<VORMacroHost>(out_, false);
}
