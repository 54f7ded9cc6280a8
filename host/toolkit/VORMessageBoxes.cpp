/*
 * Answers message boxes and records them in one state shared by the whole process. Show asks the
 * presenter if one is installed, otherwise takes the oldest queued answer, otherwise picks the
 * first button. The answer is then limited to the buttons the box has, logged and returned.
 */
#include "toolkit/VORMessageBoxes.h"

#include "runtime/VORCallout.h"

#include <algorithm>
#include <deque>

namespace {
struct MessageState {
  std::deque<VORMessageAnswer> answers;
  std::vector<VORMessageBoxRecord> log;
  VORMessagePresenter* presenter = nullptr;
};
MessageState& State() {
  static auto* state = new MessageState();
  return *state;
}

int AnswerCode(VORMessageAnswer answer) { return answer == VORMessageAnswer::Stop ? 2 : 1; }
}  // namespace

int VORMessageBoxes::Show(VORDlgNotify& box, const VORUnicodeString& title, const VORUnicodeString& text) {
  MessageState& state = State();
  int answer = 1;
  // While a presenter is installed, queued answers are not used up and wait for its removal.
  if (state.presenter) {
    VORCallout callout("a message box is being answered");
    answer = state.presenter->Present(box, title, text);
  } else if (!state.answers.empty()) {
    answer = AnswerCode(state.answers.front());
    state.answers.pop_front();
  }
  // A box with one button can only be answered with it.
  answer = std::clamp(answer, 1, box.GetButtonCount());
  // Logged after the limit, so a queued Stop on a box with one button is recorded as 1, just as it
  // is returned.
  state.log.push_back({box.GetKind(), box.GetButtonCount(), box.GetName().str(), title.str(), text.str(), answer});
  return answer;
}

void VORMessageBoxes::QueueAnswer(VORMessageAnswer answer, int count) {
  for (int i = 0; i < count; ++i) State().answers.push_back(answer);
}

int VORMessageBoxes::PendingAnswers() { return static_cast<int>(State().answers.size()); }

void VORMessageBoxes::ClearAnswers() { State().answers.clear(); }

const std::vector<VORMessageBoxRecord>& VORMessageBoxes::Log() { return State().log; }

void VORMessageBoxes::ClearLog() { State().log.clear(); }

void VORMessageBoxes::SetPresenter(VORMessagePresenter* presenter) { State().presenter = presenter; }
