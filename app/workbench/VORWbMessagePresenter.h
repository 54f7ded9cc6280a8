// VORWbMessagePresenter: shows the host's message boxes as modal Qt message boxes of the same kind
// (error, information, warning with one answer or with go on / stop), with the host's own button
// texts, and tells the recorder how the user answered.
#pragma once

#include "toolkit/VORMessageBoxes.h"

#include <functional>
#include <string>

class QWidget;

class VORWbMessagePresenter : public VORMessagePresenter {
public:
  using AnswerRecorder = std::function<void(const std::string& answer)>;

  explicit VORWbMessagePresenter(QWidget* parent) : parent_(parent) {}
  int Present(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) override;
  void SetAnswerRecorder(AnswerRecorder recorder) { recorder_ = std::move(recorder); }
  // While quiet, boxes are not shown: a question is answered with its second answer (stop), any
  // other box as read; nothing is recorded.
  void SetQuiet(bool quiet) { quiet_ = quiet; }

private:
  QWidget* parent_;
  AnswerRecorder recorder_;
  bool quiet_ = false;
};
