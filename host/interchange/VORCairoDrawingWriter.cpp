/*
 * Renders a drawing sheet to PDF or PNG bytes with cairo. Pdf and Png each make a surface and hand
 * it to Draw, which scales it to millimetres and lets VORSheetPainter::Paint call back into
 * CairoPainter. Collect gathers what cairo writes into the caller's string. Failures come back as
 * cairo's text, an empty string meaning success.
 */
#include "interchange/VORCairoDrawingWriter.h"

#include "interchange/VORCairoFontRuns.h"
#include "interchange/VORCairoTextMetrics.h"
#include "interchange/VORSheetPainter.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;

// Cairo hands over its output in pieces, so each is appended; closure is the string that Pdf or
// Png was given.
cairo_status_t Collect(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

class CairoPainter : public VORSheetPainter {
public:
  // The context is borrowed: Draw creates and destroys it. The font, black and the butt caps set
  // here are what the drawing methods count on, so a method that changes one puts it back. Other
  // caps would lengthen each dash by the line width.
  explicit CairoPainter(cairo_t* cr) : cr_(cr) {
    cairo_select_font_face(cr_, VORCairoTextMetrics::Family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_BUTT);
  }
  void BeginSet(const std::string&) override {}
  void EndSet() override {}
  void Line(VORDrawingPoint from, VORDrawingPoint to, VORSheetPen pen) override {
    Pen(pen);
    cairo_move_to(cr_, from.x, from.y);
    cairo_line_to(cr_, to.x, to.y);
    cairo_stroke(cr_);
  }
  void Rectangle(double left, double top, double width, double height, VORSheetPen pen) override {
    Pen(pen);
    cairo_rectangle(cr_, left, top, width, height);
    cairo_stroke(cr_);
  }
  // The outline is two half circles of radius r centred s to either side of c, their ends joined
  // by straight lines that cairo_arc and the closing add. With r = 5 and s = 3 it is 16 long and
  // 10 wide; s = 0 gives a circle.
  void Bubble(VORDrawingPoint c, double r, double s, double angle) override {
    Pen(VORSheetPen::Bubble);
    cairo_save(cr_);
    cairo_translate(cr_, c.x, c.y);
    // Cairo's y axis points down and its positive angles turn clockwise, so the negated angle
    // turns counterclockwise on the sheet.
    cairo_rotate(cr_, -angle * Pi / 180.0);
    cairo_new_path(cr_);
    cairo_arc(cr_, s, 0.0, r, -Pi / 2, Pi / 2);
    cairo_arc(cr_, -s, 0.0, r, Pi / 2, 3 * Pi / 2);
    cairo_close_path(cr_);
    // The path is no part of the state that save and restore handle, so the outline outlives the
    // restore.
    cairo_restore(cr_);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    // The white fill hides lines already drawn beneath; preserving the path leaves it for the
    // stroke.
    cairo_fill_preserve(cr_);
    cairo_set_source_rgb(cr_, 0, 0, 0);
    cairo_stroke(cr_);
  }
  void Text(VORDrawingPoint at, double size, const std::string& text, VORSheetAnchor anchor, double angle) override {
    cairo_save(cr_);
    cairo_translate(cr_, at.x, at.y);
    cairo_rotate(cr_, -angle * Pi / 180.0);
    cairo_set_font_size(cr_, size);
    double x = 0.0, y = 0.0;
    if (anchor == VORSheetAnchor::Middle) {
      // Half the measured width centres the text along its line, and the shift in y lowers the
      // baseline in proportion to the size. Other anchors start the text at the point itself.
      x -= VORCairoTextMetrics::Shared().Width(text, size) / 2;
      y += CapitalMiddle * size;
    }
    cairo_move_to(cr_, x, y);
    // Each run in its font, each from where the one before it ended. DejaVu Sans is the font
    // set outside every text (the restore below brings it back): it is changed only for a run
    // another font writes.
    cairo_font_face_t* current = nullptr;
    for (const VORCairoFontRuns::Run& run : VORCairoFontRuns::Shared().Cut(text)) {
      // A null face stands for the default family, so a text that needs no other font never sets
      // one.
      if (run.face != current) {
        if (run.face) {
          cairo_set_font_face(cr_, run.face);
        } else {
          cairo_select_font_face(cr_, VORCairoTextMetrics::Family, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        }
        current = run.face;
      }
      cairo_show_text(cr_, run.text.c_str());
    }
    // Showing text leaves a current point behind, which the restore would not remove.
    cairo_new_path(cr_);
    cairo_restore(cr_);
  }

private:
  void Pen(VORSheetPen pen) {
    static const double dashes[] = {Dash, DashGap, Dot, DashGap};
    const bool dashed = pen == VORSheetPen::GridLine || pen == VORSheetPen::OriginLine;
    // The dash pattern stays set from one stroke to the next, so solid pens must clear it with a
    // count of 0.
    cairo_set_dash(cr_, dashes, dashed ? 4 : 0, 0.0);
    switch (pen) {
      // Widths are in millimetres, as the context is scaled: 0.18 comes to about 0.51 points in
      // the PDF.
      case VORSheetPen::GridLine: cairo_set_line_width(cr_, 0.18); break;
      case VORSheetPen::OriginLine: cairo_set_line_width(cr_, 0.35); break;
      case VORSheetPen::Bubble: cairo_set_line_width(cr_, 0.35); break;
      case VORSheetPen::Dimension: cairo_set_line_width(cr_, 0.13); break;
      case VORSheetPen::Frame: cairo_set_line_width(cr_, 0.5); break;
    }
  }

  cairo_t* cr_;
};

// Draws the sheet in millimetres on a surface whose units are scale millimetres.
std::string Draw(cairo_surface_t* surface, const VORDrawingSheet& sheet, double scale, bool background) {
  cairo_t* cr = cairo_create(surface);
  // scale is the number of surface units in one millimetre.
  cairo_scale(cr, scale, scale);
  // A new RGB24 image is all black, which would swallow the black lines.
  if (background) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
  }
  CairoPainter painter(cr);
  VORSheetPainter::Paint(sheet, painter);
  cairo_show_page(cr);
  // Cairo keeps the first error and ignores later drawing calls, so one check after painting
  // covers them all. It must come before the context is destroyed.
  const cairo_status_t status = cairo_status(cr);
  cairo_destroy(cr);
  return status == CAIRO_STATUS_SUCCESS ? std::string() : cairo_status_to_string(status);
}
}  // namespace

std::string VORCairoDrawingWriter::Pdf(const VORDrawingSheet& sheet, std::string& bytes) {
  bytes.clear();
  // A point is 1/72 inch: a sheet 210 mm wide becomes about 595.3 points.
  const double points = 72.0 / 25.4;
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(Collect, &bytes, sheet.width * points, sheet.height * points);
  std::string problem = Draw(surface, sheet, points, false);
  // Finishing writes out the rest of the PDF through Collect, so bytes is complete, and a late
  // write error visible, only after it.
  cairo_surface_finish(surface);
  if (problem.empty() && cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    problem = cairo_status_to_string(cairo_surface_status(surface));
  cairo_surface_destroy(surface);
  return problem;
}

std::string VORCairoDrawingWriter::Png(const VORDrawingSheet& sheet, std::string& bytes) {
  bytes.clear();
  const double dots = PngResolution / 25.4;
  // Rounding up keeps a last partial dot: 1000.2 dots take 1001 pixels.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(sheet.width * dots)),
                                                        static_cast<int>(std::ceil(sheet.height * dots)));
  std::string problem = Draw(surface, sheet, dots, true);
  // A sheet that failed to draw is not encoded, which leaves bytes empty.
  if (problem.empty()) {
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, Collect, &bytes);
    if (status != CAIRO_STATUS_SUCCESS) problem = cairo_status_to_string(status);
  }
  cairo_surface_destroy(surface);
  return problem;
}
