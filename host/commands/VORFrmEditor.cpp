#include "VORFrmEditor.h"

namespace {
VORFrmEditor*& Current() {
  static VORFrmEditor* current = nullptr;
  return current;
}
}  // namespace

VORFrmEditor::VORFrmEditor() = default;

VORFrmEditor::~VORFrmEditor() {
  if (Current() == this) Current() = nullptr;
}

VORFrmEditor* VORFrmEditor::GetCurrentEditor() { return Current(); }

void VORFrmEditor::SetCurrentEditor(VORFrmEditor* editor) { Current() = editor; }
