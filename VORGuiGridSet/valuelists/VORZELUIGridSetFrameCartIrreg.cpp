/*
 * Turns a file chosen by the user into the positions and names of an irregular grid. Build makes
 * the widgets, the file box and the notification and attaches the callbacks, so nothing reacts
 * before it has run. BrowseActivatedCB shows the box; FileChosenCB opens the path with reader_,
 * runs ImportValueFile and keeps the path editor, importedPath_ and the two lists in step. It then
 * notifies the parent, which can ask HasImportedFile and read the lists. Questions and errors of
 * the import come back through FrameMessages to blocking boxes on the main window.
 */
#include "valuelists/VORZELUIGridSetFrameCartIrreg.h"

#include "VORApplicationFrame.h"
#include "VORCleaner.h"
#include "VORDlgEditor.h"
#include "VORDlgLabel.h"
#include "VORDlgNotify.h"
#include "VORDlgPushButton.h"
#include "VORDlgStyles.h"
#include "VORFileMenuMethods.h"
#include "VORIFmuDialogBox.h"
#include "VORMsgCatalog.h"
#include "panel/VORZELUIGridSetFilSelNotif.h"
#include "valuelists/VORZELUIGridSetValueFileImport.h"

namespace {

constexpr int FrameStyle = 0x80001;
// The path is shown, never typed: only an import sets it.
constexpr int PathEditorStyle = VORDlg::ReadOnlyEditor;
constexpr int FileBoxStyle = 512;
constexpr int Justification = 30;

// The import's questions and messages, shown through the frame's message boxes.
class FrameMessages : public VORZELUIGridSetValueFileImport::Messages {
public:
  explicit FrameMessages(VORZELUIGridSetFrameCartIrreg& frame) : frame_(frame) {}

  void ShowError(const char* key, int record) override { frame_.ShowImportError(frame_.LookUpMessage(key, record)); }
  void ShowInfo(const char* key) override { frame_.ShowImportInfo(frame_.LookUpMessage(key)); }
  // A zero answer, which also comes back when no box can be shown, becomes false, so the import
  // does not go on unasked.
  bool AskGoOn(const char* key, int record) override {
    return frame_.AskImportWarning(frame_.LookUpMessage(key, record)) != 0;
  }

private:
  VORZELUIGridSetFrameCartIrreg& frame_;
};

}  // namespace

VORZELUIGridSetFrameCartIrreg::VORZELUIGridSetFrameCartIrreg(VORDialog* parent)
    : VORDlgFrame(parent, "_FrmCartIrreg", FrameStyle), reader_('\t') {}

VORZELUIGridSetFrameCartIrreg::~VORZELUIGridSetFrameCartIrreg() {
  edtFilePath_ = nullptr;
  // Normally released by RequestDelayedDestruction; a frame destroyed with its parent must not
  // keep the box's reference alive.
  if (fileBox_) {
    fileBox_->Release();
    fileBox_ = nullptr;
  }
  // The notification made in Build belongs to this frame. Its deletion waits for the end of the
  // transaction, as a send that still uses it may be under way.
  if (fileSelectedNotif_) {
    VORCleaner::DeleteOnTransactionEnd(fileSelectedNotif_);
    fileSelectedNotif_ = nullptr;
  }
}

void VORZELUIGridSetFrameCartIrreg::RequestDelayedDestruction() {
  // Nulling the pointer after the release keeps the destructor, which checks it again, from
  // releasing the same reference twice.
  if (fileBox_) {
    fileBox_->Release();
    fileBox_ = nullptr;
  }
  VORDlgFrame::RequestDelayedDestruction();
}

const char* VORZELUIGridSetFrameCartIrreg::GetResourceFilename(int level) {
  // Level 0 is this class's own file; higher levels go to the base with one taken off, so level 1
  // asks VORDlgFrame for its level 0.
  if (level > 0) return VORDlgFrame::GetResourceFilename(level - 1);
  return "VORZELUIGridSetFrameCartIrreg";
}

void VORZELUIGridSetFrameCartIrreg::Build() {
  VORDlgLabel* label = new VORDlgLabel(this, "LblFilePath", 0);
  edtFilePath_ = new VORDlgEditor(this, "EdtFilePath", PathEditorStyle);
  VORDlgPushButton* browse = new VORDlgPushButton(this, "PshFileBrowse", 0);

  // A box left from an earlier call is released first, since the creation below writes over the
  // pointer.
  if (fileBox_) {
    fileBox_->Release();
    fileBox_ = nullptr;
  }
  VORFileMenuMethods::CreateCurrentDocEnvDialogBox(this, "Browser", FileBoxStyle, fileBox_, nullptr);

  if (!fileSelectedNotif_) fileSelectedNotif_ = new VORZELUIGridSetFilSelNotif();

  if (!label || !edtFilePath_ || !browse || !fileBox_) return;

  VORUnicodeString description;
  if (!GetResourceValueFromKey("Browser.FilterType.1", description)) description = "NLS error";
  const VORUnicodeString pattern = "*.tsv;*.txt";
  fileBox_->SetFilters(&description, &pattern, 1);

  AddAnalyseNotificationCB(browse, browse->GetActivateNotification(), &VORZELUIGridSetFrameCartIrreg::BrowseActivatedCB,
                           nullptr);
  // OK and Cancel are observed on the dialog inside the box, not on fileBox_ itself; without that
  // dialog neither callback is attached.
  if (VORDialog* boxDialog = fileBox_->GetBoxDialog()) {
    AddAnalyseNotificationCB(boxDialog, fileBox_->GetOKNotification(), &VORZELUIGridSetFrameCartIrreg::FileChosenCB,
                             nullptr);
    AddAnalyseNotificationCB(boxDialog, fileBox_->GetCancelNotification(),
                             &VORZELUIGridSetFrameCartIrreg::FileBoxClosedCB, nullptr);
  }

  label->SetGridConstraints(0, 0, 2, 1, Justification);
  edtFilePath_->SetGridConstraints(1, 0, 1, 1, Justification);
  browse->SetGridConstraints(1, 1, 1, 1, Justification);
  SetGridColumnResizable(0, 1);
}

VORUnicodeString VORZELUIGridSetFrameCartIrreg::GetFilePath() {
  if (!edtFilePath_) return VORUnicodeString();
  return edtFilePath_->GetText();
}

bool VORZELUIGridSetFrameCartIrreg::HasImportedFile() {
  // The emptiness test is needed because an empty editor would otherwise equal an empty
  // importedPath_ and pass for an import.
  return !importedPath_.IsEmpty() && GetFilePath() == importedPath_;
}

void VORZELUIGridSetFrameCartIrreg::GetValuesAndNames(VORRawColldouble& values, VORListValVORUnicodeString& names) {
  values = values_;
  names = names_;
}

VORStatus VORZELUIGridSetFrameCartIrreg::ImportValueFile() {
  FrameMessages messages(*this);
  return VORZELUIGridSetValueFileImport::Run(reader_, values_, names_, messages);
}

VORUnicodeString VORZELUIGridSetFrameCartIrreg::LookUpMessage(const char* key, int recordNumber) {
  VORUnicodeString text;
  int found = 0;
  if (recordNumber > 0) {
    VORUnicodeString parameter;
    parameter.BuildFromNum(recordNumber, "%d");
    found = GetResourceValueFromKey(key, text, &parameter, 1);
  } else {
    found = GetResourceValueFromKey(key, text, nullptr, 0);
  }
  if (!found) text = "NLS error";
  return text;
}

int VORZELUIGridSetFrameCartIrreg::ShowImportBox(int style, const VORUnicodeString& text) {
  VORApplicationFrame* application = VORApplicationFrame::GetFrame();
  if (!application) return 0;
  VORDialog* mainWindow = application->GetMainWindow();
  if (!mainWindow) return 0;
  // The box belongs to the main window, not to the panel, and goes once it has been answered.
  VORDlgNotify* box = new VORDlgNotify(mainWindow, "FileImportMsgBox", style);
  const VORUnicodeString title = VORMsgCatalog::BuildMessage("VORZELUIGridSetPanel", "Title", nullptr, 0, "");
  // DisplayBlocked returns once the user has answered, so the box can be given up right after and
  // the answer handed to the caller.
  const int answer = box->DisplayBlocked(text, title);
  box->RequestDelayedDestruction();
  return answer;
}

void VORZELUIGridSetFrameCartIrreg::ShowImportError(const VORUnicodeString& text) {
  ShowImportBox(VORDlg::ErrorBox, text);
}

void VORZELUIGridSetFrameCartIrreg::ShowImportInfo(const VORUnicodeString& text) {
  ShowImportBox(VORDlg::InformationBox, text);
}

int VORZELUIGridSetFrameCartIrreg::AskImportWarning(const VORUnicodeString& text) {
  const int answer = ShowImportBox(VORDlg::WarningGoOnStopBox, text);
  // The second button is stop; it maps to 0, the value ShowImportBox gives without a window, so
  // callers need one test only.
  return answer == VORDlg::SecondButton ? 0 : answer;
}

void VORZELUIGridSetFrameCartIrreg::BrowseActivatedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (fileBox_) fileBox_->SetBoxVisibility(VORDlg::Shown);
}

void VORZELUIGridSetFrameCartIrreg::FileBoxClosedCB(VORCommand*, VORNotification*, VORCBArg) {
  if (fileBox_) fileBox_->SetBoxVisibility(VORDlg::Hidden);
}

void VORZELUIGridSetFrameCartIrreg::FileChosenCB(VORCommand*, VORNotification*, VORCBArg) {
  if (!fileBox_ || !edtFilePath_ || !fileSelectedNotif_) return;
  VORUnicodeString path;
  fileBox_->GetSelectedPath(path);
  if (!path.IsEmpty()) {
    // The old path is forgotten before the new file is tried, so HasImportedFile is false on both
    // failure branches below. An empty path skips this block and leaves the previous import as it
    // was.
    importedPath_.Reset();
    if (VORFailed(reader_.Open(path))) {
      // The lists of the previous file go with its path: an empty path never shows old values.
      values_.RemoveAll();
      names_.RemoveAll();
      ShowImportError(LookUpMessage("ImportErrMsg.1"));
      edtFilePath_->SetText(VORUnicodeString(), VORDlg::Silent);
    } else if (VORSucceeded(ImportValueFile())) {
      edtFilePath_->SetText(path, VORDlg::Silent);
      importedPath_ = path;
    } else {
      edtFilePath_->SetText(VORUnicodeString(), VORDlg::Silent);
    }
  }
  // The box is hidden and the parent told after a failure too, so the panel can react to a path
  // that has gone empty.
  fileBox_->SetBoxVisibility(VORDlg::Hidden);
  SendNotification(GetFather(), fileSelectedNotif_);
}
