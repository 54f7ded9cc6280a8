#include "VORWbMacroActions.h"

#include "VORWbActionCheckpoint.h"
#include "VORWbMacroRecorder.h"
#include "VORWbMainWindow.h"
#include "VORWbMessagePresenter.h"
#include "VORWbSentence.h"
#include "VORWbView3D.h"
#include "interchange/VORExportLines.h"
#include "interchange/VORIfcImportLine.h"
#include "macro/VORMacroDriver.h"
#include "toolkit/VORMessageBoxes.h"

#include <QFileDialog>
#include <QMessageBox>

#include <iostream>
#include <sstream>

void VORWbMacroActions::StartRecording() {
  window_.Recorder().Start();
  window_.UpdateActions();
}

void VORWbMacroActions::StopRecording() {
  VORWbMacroRecorder& recorder = window_.Recorder();
  recorder.Stop();
  window_.UpdateActions();
  const QString path = QFileDialog::getSaveFileName(&window_, tr("Save Macro"), QString(), tr("Macros (*.macro)"));
  if (path.isEmpty()) return;
  std::string error;
  if (!recorder.Save(path.toStdString(), error)) QMessageBox::critical(&window_, tr("Save Macro"), VORWbSentence(error));
}

void VORWbMacroActions::AskRunMacro() {
  const QString path = QFileDialog::getOpenFileName(&window_, tr("Run Macro"), window_.Documents().DocumentFolder(),
                                                    tr("Macros (*.macro);;All files (*)"));
  if (path.isEmpty()) return;
  std::string error;
  if (!RunMacro(path.toStdString(), error)) QMessageBox::warning(&window_, tr("Run Macro"), VORWbSentence(error));
}

bool VORWbMacroActions::RunMacro(const std::string& path, std::string& error) {
  if (running_) {
    error = tr("A macro is already running.").toStdString();
    return false;
  }
  bool ran = false;
  {
    // A macro answers its message boxes itself ("answer" lines, else the first button), as it
    // does headless; the window shows what the macro did once it is done, also when the run is
    // cut short (out of memory).
    struct Running {
      VORWbMacroActions& actions;
      explicit Running(VORWbMacroActions& a) : actions(a) {
        actions.running_ = true;
        VORMessageBoxes::SetPresenter(nullptr);
      }
      ~Running() {
        VORMessageBoxes::SetPresenter(&actions.window_.Presenter());
        actions.running_ = false;
      }
    } running(*this);
    ran = runner_ ? runner_(path, error) : RunWithDriver(path, error);
  }
  window_.Refresh();
  window_.View()->FitAll();
  return ran;
}

bool VORWbMacroActions::RunWithDriver(const std::string& path, std::string& error) {
  // The run is one action of the user: a line that runs out of memory takes the whole run back,
  // as an action of the window would be.
  VORWbActionCheckpoint checkpoint;
  std::ostringstream errors;
  VORMacroOptions options;
  options.engine = window_.Engine();
  options.documentPath = window_.FilePath();
  VORIfcImportLine::Add();
  VORExportLines::Add();
  VORMacroDriver driver(std::cout, errors, options);
  const bool ran = driver.RunFiles({path}) == 0;
  error = driver.GetFailure().empty() ? errors.str() : driver.GetFailure();
  if (!ran && driver.RanOutOfMemory()) {
    checkpoint.RollBack();
    error += "; everything the macro did was undone";
  }
  return ran;
}
