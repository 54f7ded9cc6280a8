// The panel's GetValuesAndNames as the command calls it on Preview and OK, read through the
// panel's frames: regular symmetric with n faces after the origin, and irregular symmetric over a
// value file of n records (the import is done once, before the timing).
#include "panel/VORZELUIGridSetPanel.h"
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"

#include "PanelFakes.h"

#include "VORApplicationFrame.h"
#include "VORDlgPushButton.h"
#include "runtime/VORTransaction.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORUserActions.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Drives a real panel without a user and times its GetValuesAndNames. PanelSession builds the
// panel on a fake direction, sets the creation mode and tears the window down at the end. The
// regular benchmark then sets spacing, face count and secondary step through the panel, while the
// irregular one presses the browse button and chooses a generated file. That setup comes before
// the timing loop, which only reads values and names into fresh lists.
class PanelSession {
public:
  explicit PanelSession(int mode)
      : direction_(VORHandle<PanelFakeDirection>::Adopt(new PanelFakeDirection())),
        panel_(new VORZELUIGridSetPanel(VORApplicationFrame::GetFrame()->GetMainWindow(), VORIZELGridSet_var())) {
    panel_->Build(VORBaseUnknown_var(direction_), false);
    panel_->SetCreationMode(mode);
  }
  ~PanelSession() {
    // The session does not delete panel_ itself; it destroys the main window the panel was created
    // under. direction_ is released only after this body, so it outlasts both calls.
    VORMainWindow::Destroy();
    VORTransaction::Flush();
  }
  VORZELUIGridSetPanel* operator->() const { return panel_; }

private:
  VORHandle<PanelFakeDirection> direction_;
  VORZELUIGridSetPanel* panel_;
};

std::string MakeValueFile(long count) {
  const std::string path =
      (std::filesystem::temp_directory_path() / ("vor-bench-panel-values-" + std::to_string(count) + ".tsv")).string();
  // The name holds only the count, so later runs reuse the file; after a change to the format
  // below, old files must be deleted first.
  if (std::filesystem::exists(path)) return path;
  std::FILE* out = std::fopen(path.c_str(), "wb");
  // A tenth of the planes lie before the origin; the symmetric mode drops them.
  for (long i = 0; i < count; ++i) std::fprintf(out, "%.2f\tF%ld\n", static_cast<double>(i - count / 10) * 12.5, i);
  std::fclose(out);
  return path;
}

void PanelRegularSymmetric(benchmark::State& state) {
  PanelSession panel(RegularSymmetric);
  panel->SetSpacing(1000.0);
  panel->SetNbFacesAftOrg(static_cast<int>(state.range(0)));
  panel->SetSecondaryEnabled(true);
  panel->SetSecondaryStep(5.0);
  for (auto _ : state) {
    VORRawColldouble values;
    VORListValVORUnicodeString names;
    panel->GetValuesAndNames(values, names);
    benchmark::DoNotOptimize(values.Items().data());
    benchmark::DoNotOptimize(names.Items().data());
  }
  // The n faces after the origin, their n mirror images and the origin itself: 2001 for n = 1000.
  state.SetItemsProcessed(state.iterations() * (2 * state.range(0) + 1));
}
BENCHMARK(PanelRegularSymmetric)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void PanelIrregularSymmetric(benchmark::State& state) {
  PanelSession panel(IrregularSymmetric);
  auto* browse = dynamic_cast<VORDlgPushButton*>(panel->GetIrregularFrame()->FindChild("PshFileBrowse"));
  // The order matters: the press comes before the file choice, and HasValueFile then confirms the
  // import. The null test comes first because the cast yields null for a missing child or another
  // type.
  if (!browse || VORFailed(VORUserActions::Press(browse)) ||
      VORFailed(VORUserActions::ChooseFile(VORUnicodeString(MakeValueFile(state.range(0))))) ||
      !panel->HasValueFile()) {
    state.SkipWithError("the value file was not imported");
    return;
  }
  for (auto _ : state) {
    VORRawColldouble values;
    VORListValVORUnicodeString names;
    panel->GetValuesAndNames(values, names);
    benchmark::DoNotOptimize(values.Items().data());
    benchmark::DoNotOptimize(names.Items().data());
  }
  // Counts the records of the file, not the planes returned.
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PanelIrregularSymmetric)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
