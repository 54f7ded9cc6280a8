/*
 * Names the standard views and turns what the 3D view last drew into indented JSON text. Word and
 * FromWord read one table in opposite directions, so a word and its view cannot drift apart. Json
 * reads the drawn texts and lines from the view and touches no file; Write takes the finished
 * bytes and reports a failure through its error string.
 */
#include "VORWbViewDump.h"

#include "VORWbView3D.h"
#include "services/VORAtomicFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>

namespace {
const std::pair<const char*, VORWbStandardView> Views[] = {
    {"top", VORWbStandardView::Top},   {"bottom", VORWbStandardView::Bottom}, {"front", VORWbStandardView::Front},
    {"back", VORWbStandardView::Back}, {"left", VORWbStandardView::Left},     {"right", VORWbStandardView::Right},
    {"iso", VORWbStandardView::Iso}};

// Pixels to a hundredth: enough to tell rectangles apart, short to read.
double Pixels(double value) { return std::round(value * 100.0) / 100.0; }
}  // namespace

const char* VORWbViewDump::Word(VORWbStandardView view) {
  for (const auto& [word, each] : Views)
    if (each == view) return word;
  // A value absent from the table gets the iso word, so the result is never null.
  return "iso";
}

bool VORWbViewDump::FromWord(const std::string& word, VORWbStandardView& view) {
  // The match is on exact characters, so "Top" is not found; on a miss view keeps the value the
  // caller gave it.
  for (const auto& [each, value] : Views)
    if (word == each) {
      view = value;
      return true;
    }
  return false;
}

QByteArray VORWbViewDump::Json(const VORWbView3D& view, const QString& message, const QString& state) {
  QJsonArray texts;
  for (const VORWbDrawnText& text : view.DrawnTexts()) {
    QJsonObject object;
    object["kind"] = VORWbTextKindWord(text.kind);
    object["text"] = QString::fromStdString(text.text);
    object["owner"] = QString::fromStdString(text.owner);
    // Left, top, width and height in that order, each rounded: 12.346 is written as 12.35.
    object["rect"] = QJsonArray{Pixels(text.rect.x()), Pixels(text.rect.y()), Pixels(text.rect.width()),
                                Pixels(text.rect.height())};
    // An oblique slot's own outline, centred on its rectangle: the room it takes is that, not the
    // rectangle round it.
    if (!text.slot.isEmpty() && std::fabs(std::remainder(text.angle, 90.0)) > 0.5)
      object["outline"] = QJsonObject{{"angle", Pixels(text.angle)}, {"length", Pixels(text.slot.width())},
                                      {"width", Pixels(text.slot.height())}};
    texts.append(object);
  }
  QJsonArray lines;
  for (const VORWbDrawnLine& line : view.DrawnLines()) {
    QJsonObject object;
    object["owner"] = QString::fromStdString(line.owner);
    object["face"] = QString::fromStdString(line.face);
    object["from"] = QJsonArray{Pixels(line.from.x()), Pixels(line.from.y())};
    object["to"] = QJsonArray{Pixels(line.to.x()), Pixels(line.to.y())};
    lines.append(object);
  }
  QJsonObject root;
  root["width"] = view.width();
  root["height"] = view.height();
  root["view"] = Word(view.StandardView());
  root["texts"] = texts;
  root["lines"] = lines;
  // Both parts joined: "Saved" and "3 faces" give "Saved | 3 faces". If either is empty the other
  // stands alone, without the separator.
  QString status = message;
  if (!state.isEmpty()) status += (status.isEmpty() ? QString() : QStringLiteral(" | ")) + state;
  root["status"] = status;
  root["statusMessage"] = message;
  root["statusState"] = state;
  return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool VORWbViewDump::Write(const std::string& path, const QByteArray& json, std::string& error) {
  // As every save: only a regular file or a new name is written, whole or not at all.
  if (VORResult<> written = VORAtomicFile::Replace(path, json.toStdString()); !written) {
    // Set only on failure; after a successful write error still holds what the caller had in it.
    error = "cannot write " + path + " (" + written.Reason() + ")";
    return false;
  }
  return true;
}
