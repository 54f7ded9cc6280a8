// The host's message boxes. Every box shown is logged (kind, title, text, answer). Headless, a
// box is answered from a queue that a test or a macro fills; an empty queue answers with the
// first button. A view (the workbench) installs a presenter that shows real boxes instead.
#pragma once

#include "VORDlgNotify.h"
#include "VORExport.h"

#include <string>
#include <vector>

// An answer given in advance: go on (first button), stop (second button), ok (first button).
enum class VORMessageAnswer { GoOn, Stop, Ok };

struct VORMessageBoxRecord {
  VORDlgNotifyKind kind = VORDlgNotifyKind::Information;
  int buttons = 1;
  std::string name;
  std::string title;
  std::string text;
  int answer = 1;
};

// Shows a box and waits for the user's answer (1 or 2).
class VORHostAPI VORMessagePresenter {
public:
  virtual ~VORMessagePresenter() = default;
  virtual int Present(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) = 0;
};

class VORHostAPI VORMessageBoxes {
public:
  // Shows box (as DisplayBlocked does) and answers its button.
  static int Show(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text);

  static void QueueAnswer(VORMessageAnswer answer, int count = 1);
  static int PendingAnswers();
  static void ClearAnswers();

  static const std::vector<VORMessageBoxRecord>& Log();
  static void ClearLog();

  // presenter null: the headless queue. The presenter is not owned.
  static void SetPresenter(VORMessagePresenter* presenter);
};
