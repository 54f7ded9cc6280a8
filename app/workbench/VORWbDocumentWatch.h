// VORWbDocumentWatch: follows the host's current document for the window. Every change of the
// document, of its undo log or of the current document itself is gathered into one Changed signal
// per turn of the event loop, so that a grid set of thousands of faces set at once is redrawn once.
#pragma once

#include "features/VORDocument.h"

#include <QObject>

class VORWbDocumentWatch : public QObject {
  Q_OBJECT

public:
  explicit VORWbDocumentWatch(QObject* parent = nullptr);
  ~VORWbDocumentWatch() override;

  VORDocument* Document() const { return document_.get(); }

  // Emits Changed now if a change is waiting (tests and the screenshot call it before looking).
  void Flush();
  // Forgets a waiting change without telling it: the caller brings everything up to date itself.
  void Forget() { scheduled_ = false; }

signals:
  void Changed();

private:
  void Follow();
  void Schedule();

  VORDocument_var document_;
  int documentObserver_ = 0;
  int currentObserver_ = 0;
  bool scheduled_ = false;
};
