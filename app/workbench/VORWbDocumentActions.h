// VORWbDocumentActions: the document's file, as File > New, Open, Save and Save As and the
// question on closing handle it. It keeps the path of the document's file.
#pragma once

#include "features/VORDocument.h"

#include <QObject>
#include <QString>

#include <string>

class VORWbMainWindow;

class VORWbDocumentActions : public QObject {
  Q_OBJECT

public:
  explicit VORWbDocumentActions(VORWbMainWindow& window) : window_(window) {}

  // Opens a document file without asking; false with error set. A long reading shows its
  // progress; when the user cancels it (cancelled then true) the open document stays as it was.
  bool OpenFile(const std::string& path, std::string& error, bool* cancelled = nullptr);
  // Saves to path; false with error set (also when the host's saving policy refuses).
  bool SaveFile(const std::string& path, std::string& error);
  const std::string& FilePath() const { return filePath_; }
  // An action taken back puts the path it had before.
  void SetFilePath(const std::string& path) { filePath_ = path; }
  // The folder of the document's file, where its file dialogs start; empty for a new document.
  QString DocumentFolder() const;

  // The menu's entries: they ask the user.
  void NewDocument();
  void OpenDocument();
  bool SaveDocument();
  bool SaveDocumentAs();
  // False when the user chose to keep the window as it is.
  bool MaybeSave();

private:
  // The document of the file at path, read with the progress shown; empty with error set.
  VORDocument_var ReadDocument(const std::string& path, std::string& error, bool* cancelled);

  VORWbMainWindow& window_;
  std::string filePath_;
};
