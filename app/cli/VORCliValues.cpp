// gridset values FILE: a user's check of a value file before using it in an irregular mode.
//
// It runs the plug-in's own import, not a parser of its own: the irregular frame of the panel is
// built in the headless host (its sources are compiled into this program), its browse button is
// pressed and FILE is confirmed in the file box, exactly as a user does it. Every message box of
// the import is printed to standard error and every warning is answered go on. The positions and
// names imported are printed in order, one line each: the position, a TAB, the name.
#include "VORCliSubcommand.h"

#include "VORApplicationFrame.h"
#include "VORDlgFrame.h"
#include "VORDlgNotify.h"
#include "VORDlgPushButton.h"
#include "VORDlgStyles.h"
#include "runtime/VORTransaction.h"
#include "toolkit/VORFileDialogBox.h"
#include "toolkit/VORMainWindow.h"
#include "toolkit/VORMessageBoxes.h"
#include "toolkit/VORUserActions.h"
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Prints each box instead of showing it, and answers with its first button: go on.
class PrintingPresenter : public VORMessagePresenter {
public:
  int Present(VORDlgNotify& box, const VORUnicodeString&, const VORUnicodeString& text) override {
    const char* kind = box.GetKind() == VORDlgNotifyKind::Error     ? "error"
                       : box.GetKind() == VORDlgNotifyKind::Warning ? "warning"
                                                                    : "info";
    std::fprintf(stderr, "%s: %s\n", kind, text.c_str());
    return VORDlg::FirstButton;
  }
};

// Writes a position in plain decimal notation with the fewest decimals (up to 6) that read back
// as the same double; other values in the shortest form that reads back.
char* WritePosition(char* at, char* end, double value) {
  static constexpr double Powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  for (int decimals = 0; decimals < 7; ++decimals) {
    const double scaled = value * Powers[decimals];
    if (!(std::fabs(scaled) < 9007199254740992.0) || scaled != std::nearbyint(scaled)) continue;
    // Both are exact doubles, so the quotient is what a reader of the decimal text gets.
    if (scaled / Powers[decimals] != value) continue;
    long long digits = static_cast<long long>(scaled);
    if (digits < 0 || std::signbit(value)) {
      *at++ = '-';
      digits = -digits;
    }
    char text[24];
    char* last = std::to_chars(text, text + sizeof text, digits).ptr;
    int count = static_cast<int>(last - text);
    if (count <= decimals) {  // 0.05: zeros between the point and the digits
      *at++ = '0';
      *at++ = '.';
      for (int zeros = decimals - count; zeros > 0; --zeros) *at++ = '0';
      std::memcpy(at, text, static_cast<std::size_t>(count));
      return at + count;
    }
    std::memcpy(at, text, static_cast<std::size_t>(count - decimals));
    at += count - decimals;
    if (decimals > 0) {
      *at++ = '.';
      std::memcpy(at, last - decimals, static_cast<std::size_t>(decimals));
      at += decimals;
    }
    return at;
  }
  return std::to_chars(at, end, value).ptr;
}

void PrintValues(const VORRawColldouble& values, const VORListValVORUnicodeString& names) {
  // Lines are put together in one buffer and written a megabyte at a time.
  constexpr std::size_t Chunk = 1 << 20;
  std::vector<char> out(Chunk + 64);
  std::size_t used = 0;
  const auto flush = [&] {
    std::fwrite(out.data(), 1, used, stdout);
    used = 0;
  };
  for (int i = 1; i <= values.Size(); ++i) {
    const std::string& name = names[i].str();
    if (used + 32 + name.size() + 2 > out.size()) {
      flush();
      if (32 + name.size() + 2 > out.size()) out.resize(32 + name.size() + 2);
    }
    char* at = WritePosition(out.data() + used, out.data() + used + 32, values[i]);
    *at++ = '\t';
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    *at++ = '\n';
    used = static_cast<std::size_t>(at - out.data());
  }
  flush();
  std::fflush(stdout);
}

int CheckValueFile(const std::string& path) {
  PrintingPresenter presenter;
  VORMessageBoxes::SetPresenter(&presenter);

  // The frame's father stands in for the panel; under the main window when the host has one.
  VORDialog* mainWindow = VORApplicationFrame::GetFrame() ? VORApplicationFrame::GetFrame()->GetMainWindow() : nullptr;
  auto* panel = new VORDlgFrame(mainWindow, "_FrmGridSetPanel", 0);
  auto* frame = new VORZELUIGridSetFrameCartIrreg(panel);
  frame->Build();

  int status = 1;
  auto* browse = dynamic_cast<VORDlgPushButton*>(frame->FindChild("PshFileBrowse"));
  if (browse && VORSucceeded(VORUserActions::Press(browse)) &&
      VORSucceeded(VORUserActions::ChooseFile(VORUnicodeString(path))) && !frame->GetFilePath().IsEmpty()) {
    PrintValues(frame->ImportedValues(), frame->ImportedNames());
    status = 0;
  } else {
    std::fprintf(stderr, "gridset values: %s was not imported\n", path.c_str());
  }

  frame->RequestDelayedDestruction();
  if (mainWindow)
    panel->RequestDelayedDestruction();
  else
    panel->Release();
  VORTransaction::Flush();
  VORMainWindow::Destroy();
  VORMessageBoxes::SetPresenter(nullptr);
  return status;
}

}  // namespace

void VORCliRegisterValues(CLI::App& app, VORCliRun& run) {
  CLI::App* values = app.add_subcommand(
      "values", "check a value file: print its positions and names (position TAB name), its warnings on stderr");
  auto path = std::make_shared<std::string>();
  values->add_option("FILE", *path, "the value file (*.tsv, *.txt)")->required();
  values->callback([&run, path] { run.action = [path] { return CheckValueFile(*path); }; });
}
