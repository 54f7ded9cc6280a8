/*
 * Shows one host notification as a modal Qt box and returns the number of the answer, 1 or 2. The
 * icon follows the box's kind and the button texts come from the box, which also gives its kind's
 * title when the caller's is empty. The recorder is told once the box has closed, just before the
 * answer is returned.
 */
#include "VORWbMessagePresenter.h"

#include <QMessageBox>
#include <QPushButton>

int VORWbMessagePresenter::Present(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) {
  if (quiet_) return box.GetButtonCount() == 2 ? 2 : 1;
  QMessageBox message(parent_);
  message.setObjectName("HostMessageBox");
  switch (box.GetKind()) {
    case VORDlgNotifyKind::Error: message.setIcon(QMessageBox::Critical); break;
    case VORDlgNotifyKind::Information: message.setIcon(QMessageBox::Information); break;
    case VORDlgNotifyKind::Warning: message.setIcon(QMessageBox::Warning); break;
  }
  const VORUnicodeString shownTitle = title.IsEmpty() ? box.GetKindTitle() : title;
  message.setWindowTitle(QString::fromUtf8(shownTitle.c_str()));
  message.setText(QString::fromUtf8(text.c_str()));
  const bool twoAnswers = box.GetButtonCount() == 2;
  QPushButton* first = message.addButton(QString::fromUtf8(box.GetButtonTitle(1).c_str()),
                                         twoAnswers ? QMessageBox::AcceptRole : QMessageBox::AcceptRole);
  first->setObjectName("Button1");
  QPushButton* second = nullptr;
  if (twoAnswers) {
    second = message.addButton(QString::fromUtf8(box.GetButtonTitle(2).c_str()), QMessageBox::RejectRole);
    second->setObjectName("Button2");
    // Escape or the window's close button stop: the careful answer.
    message.setEscapeButton(second);
  } else {
    message.setEscapeButton(first);
  }
  message.setDefaultButton(first);
  message.exec();
  // With one button the answer is 1 however the box was closed. With two, Escape counts as a click
  // on the escape button, so it gives 2.
  const int answer = twoAnswers && message.clickedButton() == second ? 2 : 1;
  if (recorder_) recorder_(twoAnswers ? (answer == 1 ? "go-on" : "stop") : "ok");
  return answer;
}
