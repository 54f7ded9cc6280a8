// VORCallbackManager: a publisher of named events (a parameter's value change, a model change).
// Subscribers register through VORCommand::AddCallback and are called in subscription order
// each time the event is dispatched.
#pragma once

#include "VORExport.h"

#include <functional>
#include <string>
#include <vector>

using VORCBArg = void*;

class VORHostAPI VORCallbackManager {
public:
  using Callback = std::function<void(VORCallbackManager* publisher, const char* event, void* eventData,
                                      VORCBArg clientData)>;

  VORCallbackManager();
  virtual ~VORCallbackManager();
  VORCallbackManager(const VORCallbackManager&) = delete;
  VORCallbackManager& operator=(const VORCallbackManager&) = delete;

  // subscriber identifies the subscription for RemoveCallbacks (any pointer; usually the command).
  int Subscribe(const void* subscriber, const char* event, Callback callback, VORCBArg clientData);
  // Removes the subscriber's callbacks on event with that client data (event null: on any event).
  void RemoveCallbacks(const void* subscriber, const char* event, VORCBArg clientData);
  void RemoveAllCallbacksOf(const void* subscriber);
  void DispatchCallbacks(const char* event, void* eventData = nullptr);
  int CountCallbacks(const char* event = nullptr) const;

  // True while publisher exists (subscribers that outlive their publisher ask before removing).
  static bool IsAlive(const VORCallbackManager* publisher);

private:
  struct Entry {
    int identifier;
    const void* subscriber;
    std::string event;
    Callback callback;
    VORCBArg clientData;
    bool removed;
  };
  std::vector<Entry> entries_;
  int nextIdentifier_ = 1;
  int dispatching_ = 0;
};
