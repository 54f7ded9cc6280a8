// VORAcquisitionAgent: a dialog agent that takes picks of objects (paths from the document's
// root to the picked object). It takes a pick whose leaf offers one of the interfaces it
// acquires and that its filter lets through; the path stays its value until re-armed.
#pragma once

#include "VORDialogAgent.h"
#include "VORExport.h"
#include "VORHandle.h"
#include "VORPathElement.h"

#include <string>
#include <utility>
#include <vector>

class VORAcquisitionFilter;

class VORHostAPI VORAcquisitionAgent : public VORDialogAgent {
public:
  VOR_DECLARE_CLASS(VORAcquisitionAgent)

  explicit VORAcquisitionAgent(const VORString& name, std::uint64_t behaviour = 0, VORCommandMode mode = VORDialogMode);
  ~VORAcquisitionAgent() override;

  VORMetaClass* GetMetaObject() const override;

  // The filter a pick must pass besides its type; null: none. The filter belongs to the command
  // that made it (VORStateCommand::Filter), the agent only uses it.
  void SetFilter(VORAcquisitionFilter* filter) { filter_ = filter; }
  VORAcquisitionFilter* GetFilter() const { return filter_; }

  // The interfaces (by class name) a picked object may offer to be taken.
  void SetAcquiredInterfaces(std::vector<std::string> interfaces) { acquired_ = std::move(interfaces); }
  void AddAcquiredInterface(const char* interfaceName);
  const std::vector<std::string>& GetAcquiredInterfaces() const { return acquired_; }
  // True when the leaf of the path offers one of the acquired interfaces and the filter passes.
  virtual bool AcceptsPick(VORPathElement* path);
  // Offers a pick: taken (value set, agent valuated) when the agent is not valuated and accepts
  // it. Called by the host's engine.
  bool OfferPick(VORPathElement* path);

  // Gives the agent a value as a pick would, without valuating it (SetValuation does). The agent
  // keeps its own reference to the path.
  virtual void SetValue(VORPathElement* path);
  // The picked path; null when there is none. The agent keeps it until re-armed (and then until
  // the end of the transaction), the caller does not release it.
  VORPathElement* GetValue() const { return value_.get(); }
  // The picked object: the leaf of the path; empty when there is no value.
  VORBaseUnknown_var GetElementValue() const;

  void InitializeAcquisition() override;

private:
  VORAcquisitionFilter* filter_ = nullptr;
  std::vector<std::string> acquired_;
  VORHandle<VORPathElement> value_;
};
