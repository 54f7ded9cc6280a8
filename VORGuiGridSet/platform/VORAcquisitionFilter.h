// VORAcquisitionFilter: an extra test an acquisition agent applies to a pick its types accept;
// the pick is refused when the filter answers false. Made by VORStateCommand::Filter, which owns it.
#pragma once

#include "VORExport.h"

#include <functional>

class VORAcquisitionAgent;

class VORHostAPI VORAcquisitionFilter {
public:
  using Method = std::function<bool(VORAcquisitionAgent* agent, void* data)>;

  VORAcquisitionFilter(Method method, void* data);
  ~VORAcquisitionFilter();
  VORAcquisitionFilter(const VORAcquisitionFilter&) = delete;
  VORAcquisitionFilter& operator=(const VORAcquisitionFilter&) = delete;

  // True when the agent may take the pick (a filter without method lets everything through).
  bool Accepts(VORAcquisitionAgent* agent) const;

private:
  Method method_;
  void* data_;
};
