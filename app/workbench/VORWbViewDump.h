// VORWbViewDump: what the 3D view drew, as JSON, for scripts and tests: the view's size, every
// text it drew with its kind ("face", "bubble", "feature", "tag", "dimension"), its text, what it
// belongs to and its rectangle in the view's pixels, and the status bar's text.
//
//   {"width": 1074, "height": 735, "view": "top",
//    "texts": [{"kind": "bubble", "text": "Col.1", "owner": "Columns", "rect": [x, y, w, h]}, ...],
//    "lines": [{"owner": "Columns", "face": "Col.1", "from": [x, y], "to": [x, y]}, ...],
//    "status": "...", "statusMessage": "...", "statusState": "..."}
#pragma once

#include <QByteArray>
#include <QString>

#include <string>

class VORWbView3D;
enum class VORWbStandardView;

class VORWbViewDump {
public:
  // The word of --view for a standard view ("top", "iso", ...), and back (false: unknown word).
  static const char* Word(VORWbStandardView view);
  static bool FromWord(const std::string& word, VORWbStandardView& view);

  // The JSON of the view's last repaint; message is the status bar's passing message, state its
  // permanent text.
  static QByteArray Json(const VORWbView3D& view, const QString& message, const QString& state);
  // Writes it to path, whole or not at all; false with error set.
  static bool Write(const std::string& path, const QByteArray& json, std::string& error);
};
