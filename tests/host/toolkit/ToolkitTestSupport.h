// Helpers of the toolkit tests: an event recorder in the manner of a signal spy, and a fixture
// that leaves no widget, message or setting behind.
#pragma once

#include "VORCallbackManager.h"
#include "VORDialog.h"
#include "VORHostStateGuard.h"
#include "runtime/VORTransaction.h"
#include "services/VORSettings.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORResourceCatalog.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Records the change events of one widget: how many of each kind.
class EventSpy {
public:
  explicit EventSpy(VORDialog* widget) : publisher_(&widget->GetEventPublisher()) {
    for (const char* event : {VORDialog::VisibilityChanged, VORDialog::SensitivityChanged, VORDialog::TitleChanged,
                              VORDialog::LayoutChanged, VORDialog::ChildrenChanged, VORDialog::TextChanged,
                              VORDialog::ValueChanged, VORDialog::RangeChanged, VORDialog::FormatChanged,
                              VORDialog::LinesChanged, VORDialog::ColumnsChanged, VORDialog::SelectionChanged,
                              VORDialog::StateChanged, VORDialog::ButtonsChanged})
      publisher_->Subscribe(this, event,
                            [this](VORCallbackManager*, const char* e, void*, VORCBArg) { ++counts_[e]; }, nullptr);
  }
  ~EventSpy() {
    if (VORCallbackManager::IsAlive(publisher_)) publisher_->RemoveAllCallbacksOf(this);
  }
  int Count(const char* event) const {
    auto found = counts_.find(event);
    return found == counts_.end() ? 0 : found->second;
  }
  int Total() const {
    int total = 0;
    for (const auto& [event, count] : counts_) total += count;
    return total;
  }
  void Clear() { counts_.clear(); }

private:
  VORCallbackManager* publisher_;
  std::map<std::string, int> counts_;
};

// Leaves no widget, message, setting or pending deletion behind.
class ToolkitTest : public ::testing::Test {
private:
  VORHostStateGuard hostState_;
};
