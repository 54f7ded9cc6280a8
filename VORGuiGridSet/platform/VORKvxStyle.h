// Style flags of a parameter editor (VORIKvxParamFrame::CreateEditor), combined with |.
#pragma once

inline constexpr int VORKvxWithSpinner = 0x0001;  // arrows that step the value
inline constexpr int VORKvxNoLabel = 0x0002;      // no label with the parameter's name
inline constexpr int VORKvxNoFormula = 0x0004;    // no formula can be attached from the editor
inline constexpr int VORKvxNoRename = 0x0008;     // the parameter cannot be renamed from the editor
inline constexpr int VORKvxNoRange = 0x0010;      // the range cannot be changed from the editor
