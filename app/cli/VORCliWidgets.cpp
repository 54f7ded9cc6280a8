// gridset widgets [--mode N] [--paths] [PATH]: the widgets of the grid set command's panel as macro lines
// name them (set WIDGET VALUE, click WIDGET, expect value WIDGET ...), read from the panel itself.
#include "VORCliSubcommand.h"

#include "macro/VORMacroNearest.h"
#include "macro/VORMacroWidgets.h"

#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

struct WidgetsOptions {
  std::string path;  // empty: every widget
  int mode = -1;     // -1: every mode
  bool paths = false;
};

struct Row {
  // Copied from the first listed mode that has the path, even if the widget is hidden there.
  VORMacroWidget widget;
  std::string modes;  // the modes it is shown in
  // Counts the modes named in the modes text; compared with the number of modes asked for to print
  // "all" or "none".
  int shownIn = 0;
};

int ListWidgets(const WidgetsOptions& options) {
  std::string error;
  const std::vector<VORMacroPanelMode> modes = VORMacroWidgets::CreationPanel(std::cerr, error);
  if (modes.empty()) return VORCliFail("widgets", "the panel cannot be shown: " + error);
  // The option itself accepts 0 to 99, because the real number of modes is known only once the
  // panel has been built. With five modes, 5 is refused here.
  if (options.mode >= static_cast<int>(modes.size()))
    return VORCliFail(
        "widgets",
        "--mode " + std::to_string(options.mode) + ": the panel has modes 0 to " + std::to_string(modes.size() - 1), 2);

  // One row per widget, in the panel's order, with the modes that show it.
  std::vector<Row> rows;
  // Maps a widget path to its index in rows, so that a widget met again in a later mode updates
  // its first row.
  std::map<std::string, std::size_t> rowOf;
  for (const VORMacroPanelMode& mode : modes) {
    if (options.mode >= 0 && mode.mode != options.mode) continue;
    for (const VORMacroWidget& widget : mode.widgets) {
      // The slash in the prefix keeps siblings out: for A/B, the paths A/B and A/B/C pass but A/BC
      // does not.
      if (!options.path.empty() && widget.path != options.path && widget.path.rfind(options.path + "/", 0) != 0)
        continue;
      // When the path is known, emplace changes nothing and returns the old index. Otherwise it
      // stores rows.size(), the slot that the push_back on the next line fills.
      auto [it, added] = rowOf.emplace(widget.path, rows.size());
      if (added) rows.push_back({widget, "", 0});
      // Taken after the push_back, which may move the rows in memory.
      Row& row = rows[it->second];
      // A hidden widget has its row by now, so one that no mode shows is still listed, as "none".
      if (!widget.shown) continue;
      row.modes += (row.modes.empty() ? "" : " ") + std::to_string(mode.mode);
      ++row.shownIn;
    }
  }
  if (rows.empty()) {
    std::vector<std::string> paths;
    // The suggestion is drawn from the paths of the first mode only, whatever mode was asked for.
    for (const VORMacroWidget& widget : modes.front().widgets) paths.push_back(widget.path);
    const std::string nearest = VORMacroNearest(options.path, paths);
    return VORCliFail("widgets",
                      "the panel has no widget " + options.path +
                          (nearest.empty() ? std::string() : "; did you mean " + nearest + "?"),
                      2);
  }
  const int asked = options.mode >= 0 ? 1 : static_cast<int>(modes.size());
  // If the path matches only hidden widgets, nothing is printed and the status is still 0.
  if (options.paths) {
    for (const Row& row : rows)
      if (row.shownIn > 0) std::cout << row.widget.path << "\n";
    return 0;
  }
  // The widths start at the lengths of the headings PATH, KIND and LINES.
  std::size_t pathWidth = 4;
  std::size_t kindWidth = 4;
  std::size_t linesWidth = 5;
  for (const Row& row : rows) {
    pathWidth = std::max(pathWidth, row.widget.path.size());
    kindWidth = std::max(kindWidth, row.widget.kind.size());
    linesWidth = std::max(linesWidth, row.widget.lines.size());
  }
  // Fills up to the width plus two blanks between columns. The subtraction is unsigned, so the
  // text must not be longer than width + 2.
  const auto pad = [](const std::string& text, std::size_t width) {
    return text + std::string(width - text.size() + 2, ' ');
  };
  std::cout << pad("PATH", pathWidth) << pad("KIND", kindWidth) << pad("LINES", linesWidth)
            << "SHOWN IN MODES  TITLE\n";
  for (const Row& row : rows) {
    // "all" is used only when several modes were asked for: with --mode 2, a shown widget prints
    // "2".
    const std::string shown = row.shownIn == asked && asked > 1 ? "all" : row.shownIn == 0 ? "none" : row.modes;
    std::string line = pad(row.widget.path, pathWidth) + pad(row.widget.kind, kindWidth) +
                       pad(row.widget.lines.empty() ? "-" : row.widget.lines, linesWidth) + pad(shown, 14);
    if (!row.widget.title.empty()) line += "\"" + row.widget.title + "\"";
    while (!line.empty() && line.back() == ' ') line.pop_back();
    std::cout << line << "\n";
  }
  // The legend names every mode, even when --mode narrowed the rows.
  std::cout << "\nmodes:";
  for (const VORMacroPanelMode& mode : modes) std::cout << " " << mode.mode << " \"" << mode.name << "\"";
  std::cout << "\n";
  return 0;
}

}  // namespace

void VORCliRegisterWidgets(CLI::App& app, VORCliRun& run) {
  auto options = std::make_shared<WidgetsOptions>();
  CLI::App* command =
      app.add_subcommand("widgets", "list the widgets of the grid set panel by the paths macro lines use");
  command->add_option("PATH", options->path, "only this widget and the widgets below it");
  command->add_option("--mode", options->mode, "only the widgets of this creation mode (0 to 4)")
      ->type_name("N")
      ->check(CLI::Range(0, 99));
  command->add_flag("--paths", options->paths, "only the paths of the widgets shown, one a line");
  command->footer(
      "Each widget: its path below the panel, its kind, the macro lines that act on it (every widget\n"
      "also takes expect text, sensitive and visible), the creation modes that show it and its title.\n"
      "OK, PREVIEW and CANCEL name the panel's own buttons.");
  command->callback([&run, options] { run.action = [options] { return ListWidgets(*options); }; });
}
