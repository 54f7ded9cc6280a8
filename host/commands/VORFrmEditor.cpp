#include "VORFrmEditor.h"

#include "features/VORDocument.h"

namespace {
VORFrmEditor*& Explicit() {
  static VORFrmEditor* current = nullptr;
  return current;
}

// The host's editor when nobody set one: the editor of whatever document is current. What it
// holds points into the document, so it is emptied whenever another document becomes current.
VORFrmEditor* DefaultEditor() {
  static VORFrmEditor* editor = [] {
    auto* made = new VORFrmEditor();
    VORDocument::ObserveCurrent([made] {
      made->GetCSO()->Empty(1);
      made->GetHSO()->Empty();
    });
    return made;
  }();
  return editor;
}
}  // namespace

VORFrmEditor::VORFrmEditor() = default;

VORFrmEditor::~VORFrmEditor() {
  if (Explicit() == this) Explicit() = nullptr;
}

VORFrmEditor* VORFrmEditor::GetCurrentEditor() { return Explicit() ? Explicit() : DefaultEditor(); }

void VORFrmEditor::SetCurrentEditor(VORFrmEditor* editor) { Explicit() = editor; }
