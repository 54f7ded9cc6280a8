// VORZELUIGridSetFrameCartIrreg: the panel's frame for both irregular creation modes.
//
// It shows the path of the value file in use and a browse button that opens the host's
// file-selection box. A confirmed file is opened with the frame's reader and imported into the
// frame's two lists (positions in millimetres, strictly ascending, and one name per position);
// the path is shown only after a successful import. The panel reads the path and the lists.
#pragma once

#include "VORDlgFrame.h"
#include "VORList.h"
#include "VORStatus.h"
#include "VORUnicodeString.h"
#include "valuelists/VORZELUIGridSetTextReader.h"

class VORDialog;
class VORDlgEditor;
class VORIFmuDialogBox;
class VORZELUIGridSetFilSelNotif;

class VORZELUIGridSetFrameCartIrreg : public VORDlgFrame {
public:
  // Creates the frame "_FrmCartIrreg" under parent (the panel): empty lists, a closed reader.
  explicit VORZELUIGridSetFrameCartIrreg(VORDialog* parent);
  ~VORZELUIGridSetFrameCartIrreg() override;

  // Releases the file box before the toolkit takes the frame down.
  void RequestDelayedDestruction() override;
  const char* GetResourceFilename(int level = 0) override;

  // Creates the widgets, the file box, the notification, the filter and the reactions.
  void Build();

  // The path shown in the path editor; empty when no file was imported (or without the editor).
  VORUnicodeString GetFilePath();
  // True after a successful import while the editor shows its path; a failed or stopped import,
  // a file that cannot be opened or any other text in the editor makes it false.
  bool HasImportedFile();
  // Copies of the lists of the last successful import (empty after a failure).
  void GetValuesAndNames(VORRawColldouble& values, VORListValVORUnicodeString& names);
  // The same lists without a copy, for callers that only read them (a check of a large file).
  const VORRawColldouble& ImportedValues() const { return values_; }
  const VORListValVORUnicodeString& ImportedNames() const { return names_; }

  // Imports the file that the reader holds open into the two lists. Answers 0 on success (also
  // for a file without records) and VOR_E_FAIL on every failure, the user's stop included; the
  // lists are empty after a failure.
  VORStatus ImportValueFile();

  // The import's message boxes, shown on the main window; nothing is shown without one.
  void ShowImportError(const VORUnicodeString& text);
  void ShowImportInfo(const VORUnicodeString& text);
  // Answers 0 for stop (and when no box can be shown), otherwise the box's answer: go on.
  int AskImportWarning(const VORUnicodeString& text);

  // Reactions attached by Build.
  void BrowseActivatedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void FileChosenCB(VORCommand* sender, VORNotification* notification, VORCBArg data);
  void FileBoxClosedCB(VORCommand* sender, VORNotification* notification, VORCBArg data);

  // The text of key in this frame's resource file, with the record number as its parameter when
  // recordNumber is above 0; "NLS error" when the key is missing.
  VORUnicodeString LookUpMessage(const char* key, int recordNumber = 0);

private:
  int ShowImportBox(int style, const VORUnicodeString& text);

  VORZELUIGridSetFilSelNotif* fileSelectedNotif_ = nullptr;
  VORDlgEditor* edtFilePath_ = nullptr;
  VORIFmuDialogBox* fileBox_ = nullptr;
  VORZELUIGridSetTextReader reader_;
  // The path of the last successful import; empty when the last file chosen was not imported.
  VORUnicodeString importedPath_;
  VORRawColldouble values_;
  VORListValVORUnicodeString names_;
};
