// VORWbIcons: the workbench's icons. The desktop theme's icon of that name when the theme has
// one, else the workbench's own drawing (an SVG file built into the program).
#pragma once

#include <QIcon>

// theme: the icon's name in the desktop theme, or null when no theme has a fitting one;
// own: the name of the workbench's own drawing ("gridset" for icons/gridset.svg).
QIcon VORWbIcon(const char* theme, const char* own);
