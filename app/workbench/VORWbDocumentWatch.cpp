/*
 * Merges changes of the current document, its features and its undo log into one Changed signal.
 * Observers call Schedule, and a zero timer runs Flush from the event loop, so a burst of edits
 * gives one signal.
 */
#include "VORWbDocumentWatch.h"

#include <QTimer>

VORWbDocumentWatch::VORWbDocumentWatch(QObject* parent) : QObject(parent) {
  currentObserver_ = VORDocument::ObserveCurrent([this] {
    Follow();
    Schedule();
  });
  Follow();
}

VORWbDocumentWatch::~VORWbDocumentWatch() {
  VORDocument::UnobserveCurrent(currentObserver_);
  if (document_) {
    document_->Unobserve(documentObserver_);
    document_->UndoLog().SetObserver(nullptr);
  }
}

void VORWbDocumentWatch::Follow() {
  VORDocument* current = VORDocument::Current();
  // Returning early avoids observing the same document twice.
  if (current == document_.get()) return;
  if (document_) {
    document_->Unobserve(documentObserver_);
    document_->UndoLog().SetObserver(nullptr);
  }
  // The handle keeps the document alive until we have let go of it.
  document_ = VORDocument_var(current);
  if (!document_) return;
  documentObserver_ = document_->Observe([this](VORDocumentEvent, VORFeature&) { Schedule(); });
  document_->UndoLog().SetObserver([this] { Schedule(); });
}

void VORWbDocumentWatch::Schedule() {
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, this, &VORWbDocumentWatch::Flush);
}

void VORWbDocumentWatch::Flush() {
  if (!scheduled_) return;
  // Cleared before the signal, so that a change made by a receiver schedules another one.
  scheduled_ = false;
  emit Changed();
}
