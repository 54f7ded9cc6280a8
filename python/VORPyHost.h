// VORPyHost: the one host of the process for Python. Every Document shares its command engine,
// and the host's current document is switched to the document a call works on. Every call that
// reaches the host goes through one lock with the GIL released (VORPyHost::Call), so that a long
// call (an OK on a large grid set, an open, an export) lets other Python threads run, and two
// threads never enter the host at once.
#pragma once

#include "macro/VORMacroHost.h"

#include <pybind11/pybind11.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>

class VORPyPresenter;

class VORPyHost {
public:
  // Never destroyed: the host's objects may outlive the interpreter's last reference, and the
  // plug-in's registrations stay for the life of the process anyway.
  static VORPyHost& Get();

  // Holds the host's lock with the GIL released for the duration of a call into the host.
  class Call {
  public:
    Call();

  private:
    pybind11::gil_scoped_release release_;
    std::lock_guard<std::recursive_mutex> guard_;
  };

  std::recursive_mutex lock;
  VORMacroHost& Host();
  bool Started() const { return host_ != nullptr; }
  std::string TakeOutput();
  const std::string& PluginErrors() const { return pluginErrors_; }
  void SetPresenter(pybind11::object handler);

private:
  VORPyHost();
  ~VORPyHost();
  void Start();

  std::ostringstream out_;
  std::unique_ptr<VORMacroHost> host_;
  std::unique_ptr<VORPyPresenter> presenter_;
  std::string pluginErrors_;
};
