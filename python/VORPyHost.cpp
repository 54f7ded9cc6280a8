#include "VORPyHost.h"

#include "VORPyPresenter.h"
#include "VORPyWords.h"
#include "runtime/VORCallout.h"
#include "runtime/VORInstallLayout.h"
#include "runtime/VORPluginLoader.h"
#include "services/VORSettings.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORResourceCatalog.h"

#include <chrono>
#include <dlfcn.h>
#include <filesystem>
#include <system_error>
#include <thread>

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

VORPyHost::Call::Call() : thread_(nullptr) {
  // The module's objects and errors are the main interpreter's; a second one is refused at import.
  if (PyInterpreterState_Get() != PyInterpreterState_Main())
    throw py::import_error("gridset runs in the main interpreter only");
  thread_ = PyEval_SaveThread();
  VORPyHost& host = Get();
  host.lock.lock();
  ++host.depth_;
}

VORPyHost::Call::~Call() {
  VORPyHost& host = Get();
  --host.depth_;
  // Counted until the GIL is back, so that Close does not let the interpreter end between the two.
  ++host.leaving_;
  host.lock.unlock();
  PyEval_RestoreThread(thread_);
  --host.leaving_;
}

std::unique_ptr<py::error_already_set> VORPyHost::Call::TakeKept() {
  VORPyHost& host = Get();
  if (!host.kept_ || host.keptDepth_ < host.depth_) return nullptr;
  return std::move(host.kept_);
}

void VORPyHost::RaiseKept(std::unique_ptr<py::error_already_set> kept) {
  if (!kept) return;
  kept->restore();
  throw py::error_already_set();
}

void VORPyHost::RefuseChange(const char* what) {
  if (const char* callout = VORCallout::Refusal())
    VORPyRaise(1, std::string("cannot ") + what + " while " + callout +
                      ": the document and the command may not change until it ends");
}

void VORPyHost::Keep(py::error_already_set& error) {
  if (kept_) {
    error.discard_as_unraisable("gridset callback, after an earlier error");
    return;
  }
  kept_ = std::make_unique<py::error_already_set>(std::move(error));
  keptDepth_ = depth_;
}

void VORPyHost::Close() {
  closing_ = true;
  py::gil_scoped_release release;
  lock.lock();  // never given back: see the header
  while (leaving_.load() != 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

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
  // The host's own texts (prompts, message box titles) are beside its programs, which the
  // interpreter is not: bin/resources beside bin/plugins in the build tree, else the installed
  // resource folder.
  const std::string plugins = settings.PluginDirectory();
  const std::filesystem::path beside = std::filesystem::path(plugins).parent_path() / "resources";
  std::error_code ignored;
  VORResourceCatalog::Instance().AddFolder(std::filesystem::is_directory(beside, ignored)
                                               ? beside.string()
                                               : VORInstallLayout::InstalledResourceFolder(plugins));
  std::ostringstream errors;
  VORPluginLoader::LoadDirectory(settings.PluginDirectory(), errors);
  pluginErrors_ = errors.str();
  host_ = std::make_unique<VORMacroHost>(out_, false);
}
