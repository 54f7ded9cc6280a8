// VORPyHost: the one host of the process for Python. Every Document shares its command engine,
// and the host's current document is switched to the document a call works on. Every call that
// reaches the host goes through one lock with the GIL released (VORPyHost::Call), so that a long
// call (an OK on a large grid set, an open, an export) lets other Python threads run, and two
// threads never enter the host at once.
//
// The host calls back into Python (a message box's handler, an export's progress). An error
// raised there cannot cross the host: it is kept, the host's action is ended the cautious way
// (the box gets its last button, the export is cancelled), and the call raises it once the host
// has returned.
//
// At the interpreter's exit (Close, from atexit) the exports still running are cancelled and the
// host is held from then on, so that no thread is inside it when the interpreter goes: a thread
// that calls it afterwards waits, without the GIL, until the process ends.
#pragma once

#include "macro/VORMacroHost.h"

#include <pybind11/pybind11.h>

#include <atomic>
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
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;
    // The error a callback raised during this call (or one it ran); the caller raises it (GIL
    // held) once the call has ended.
    std::unique_ptr<pybind11::error_already_set> TakeKept();

  private:
    PyThreadState* thread_;
  };

  // Raises the kept error, if any (GIL held).
  static void RaiseKept(std::unique_ptr<pybind11::error_already_set> kept);
  // Raises RefusedError when this thread runs inside one of the host's callouts (a handler, a
  // progress callable) and what is asked (what: "make a document") would change the host.
  static void RefuseChange(const char* what);

  std::recursive_mutex lock;
  VORMacroHost& Host();
  bool Started() const { return host_ != nullptr; }
  std::string TakeOutput();
  const std::string& PluginErrors() const { return pluginErrors_; }
  void SetPresenter(pybind11::object handler);

  // Keeps the first error a callback raised during the current call (GIL held, host held); it
  // belongs to that call, not to one it runs inside of.
  void Keep(pybind11::error_already_set& error);
  bool HasKept() const { return kept_ != nullptr && keptDepth_ >= depth_; }
  // The interpreter's exit: see above. Called with the GIL held.
  void Close();
  bool Closing() const { return closing_.load(); }

private:
  VORPyHost();
  ~VORPyHost();
  void Start();

  std::ostringstream out_;
  std::unique_ptr<VORMacroHost> host_;
  std::unique_ptr<VORPyPresenter> presenter_;
  std::string pluginErrors_;
  std::unique_ptr<pybind11::error_already_set> kept_;
  int depth_ = 0;  // calls inside one another, on the thread that holds the lock
  int keptDepth_ = 0;  // the depth of the call kept_ belongs to
  std::atomic<bool> closing_{false};
  std::atomic<int> leaving_{0};  // threads that left the lock and wait for the GIL
};
