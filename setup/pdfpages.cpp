/*
 * Turns lists of boxes, lines and texts into the bytes of a PDF and measures text with the same
 * fonts, calling cairo through a table of function pointers filled at run time. Both public
 * functions first ask LoadCairo for that table and stop when it is null. Writing then goes one
 * way: the surface streams into Append, DrawPage paints each page, and the collected bytes reach
 * the caller only after the final status checks. Cairo keeps a drawing error in its context, so
 * the drawing calls go unchecked and the status is read at the end.
 */
#include "setup/pdfpages.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <dlfcn.h>

#include <mutex>
#include <type_traits>

namespace veldar {
namespace {

// The library's functions that the writer uses, typed by its own header.
struct Cairo {
  // decltype does not evaluate its operand, so naming the functions here creates no link-time
  // reference to the library.
  decltype(&::cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream;
  decltype(&::cairo_pdf_surface_set_size) pdf_surface_set_size;
  decltype(&::cairo_pdf_surface_set_metadata) pdf_surface_set_metadata;
  decltype(&::cairo_surface_finish) surface_finish;
  decltype(&::cairo_surface_destroy) surface_destroy;
  decltype(&::cairo_surface_status) surface_status;
  decltype(&::cairo_create) create;
  decltype(&::cairo_destroy) destroy;
  decltype(&::cairo_status) status;
  decltype(&::cairo_status_to_string) status_to_string;
  decltype(&::cairo_show_page) show_page;
  decltype(&::cairo_select_font_face) select_font_face;
  decltype(&::cairo_set_font_size) set_font_size;
  decltype(&::cairo_text_extents) text_extents;
  decltype(&::cairo_move_to) move_to;
  decltype(&::cairo_line_to) line_to;
  decltype(&::cairo_show_text) show_text;
  decltype(&::cairo_set_source_rgb) set_source_rgb;
  decltype(&::cairo_set_line_width) set_line_width;
  decltype(&::cairo_rectangle) rectangle;
  decltype(&::cairo_fill) fill;
  decltype(&::cairo_stroke) stroke;
};

// Loaded once and kept: the library holds font caches for the rest of the process.
const Cairo* LoadCairo(std::string& error) {
  static Cairo api;
  static std::string failure;
  static bool loaded = false;
  static std::once_flag once;
  // A normal return counts as done, so a failed load is not retried: later calls report the stored
  // reason.
  std::call_once(once, [] {
    // RTLD_NOW makes unresolved symbols fail here rather than in the middle of a page. The handle
    // is never closed, because the pointers in api must stay valid.
    void* library = dlopen(PdfLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      // dlerror may return null, which a std::string cannot be built from.
      const char* reason = dlerror();
      failure = reason ? reason : PdfLibraryName;
      return;
    }
    bool complete = true;
    // Each member's own pointer type is deduced and used for the cast. A missing symbol does not
    // stop the binding, so failure names the last one missing.
    auto bind = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(library, name));
      if (!fn) {
        complete = false;
        failure = std::string(PdfLibraryName) + ": " + name;
      }
    };
    bind(api.pdf_surface_create_for_stream, "cairo_pdf_surface_create_for_stream");
    bind(api.pdf_surface_set_size, "cairo_pdf_surface_set_size");
    bind(api.pdf_surface_set_metadata, "cairo_pdf_surface_set_metadata");
    bind(api.surface_finish, "cairo_surface_finish");
    bind(api.surface_destroy, "cairo_surface_destroy");
    bind(api.surface_status, "cairo_surface_status");
    bind(api.create, "cairo_create");
    bind(api.destroy, "cairo_destroy");
    bind(api.status, "cairo_status");
    bind(api.status_to_string, "cairo_status_to_string");
    bind(api.show_page, "cairo_show_page");
    bind(api.select_font_face, "cairo_select_font_face");
    bind(api.set_font_size, "cairo_set_font_size");
    bind(api.text_extents, "cairo_text_extents");
    bind(api.move_to, "cairo_move_to");
    bind(api.line_to, "cairo_line_to");
    bind(api.show_text, "cairo_show_text");
    bind(api.set_source_rgb, "cairo_set_source_rgb");
    bind(api.set_line_width, "cairo_set_line_width");
    bind(api.rectangle, "cairo_rectangle");
    bind(api.fill, "cairo_fill");
    bind(api.stroke, "cairo_stroke");
    loaded = complete;
  });
  if (!loaded) error = failure;
  return loaded ? &api : nullptr;
}

// The closure is the std::string given at surface creation. Chunks are appended by length since
// PDF data may contain zero bytes.
cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void SelectFont(const Cairo& c, cairo_t* cr, PdfFont font, double size) {
  const bool mono = font == PdfFont::Mono || font == PdfFont::MonoBold;
  const bool bold = font == PdfFont::SansBold || font == PdfFont::MonoBold;
  c.select_font_face(cr, mono ? "DejaVu Sans Mono" : "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                     bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  c.set_font_size(cr, size);
}

void DrawPage(const Cairo& c, cairo_t* cr, const PdfPage& page) {
  for (const PdfBox& b : page.boxes) {
    c.set_source_rgb(cr, b.gray, b.gray, b.gray);
    c.rectangle(cr, b.x, b.y, b.w, b.h);
    c.fill(cr);
  }
  // The boxes leave their gray as the source, so black is set again for the lines and texts.
  c.set_source_rgb(cr, 0, 0, 0);
  for (const PdfLine& l : page.lines) {
    c.set_line_width(cr, l.width);
    c.move_to(cr, l.x1, l.y1);
    c.line_to(cr, l.x2, l.y2);
    // Stroking clears the path, so each line keeps its own width.
    c.stroke(cr);
  }
  for (const PdfText& t : page.texts) {
    if (t.text.empty()) continue;
    SelectFont(c, cr, t.font, t.size);
    double x = t.x;
    if (t.align != PdfAlign::Left) {
      cairo_text_extents_t extents;
      c.text_extents(cr, t.text.c_str(), &extents);
      // With x = 300 and an advance of 40, Right starts at 260 and Centre at 280.
      x -= t.align == PdfAlign::Right ? extents.x_advance : extents.x_advance / 2;
    }
    c.move_to(cr, x, t.y);
    c.show_text(cr, t.text.c_str());
  }
}

}  // namespace

std::optional<std::string> WritePdf(const std::vector<PdfPage>& pages, const std::string& title,
                                    std::string& pdf) {
  std::string error;
  const Cairo* c = LoadCairo(error);
  if (!c) return error;
  std::string bytes;
  // The surface needs a size at creation; an empty list gives portrait.
  const bool firstLandscape = !pages.empty() && pages.front().landscape;
  cairo_surface_t* surface = c->pdf_surface_create_for_stream(
      Append, &bytes, firstLandscape ? A4Height : A4Width, firstLandscape ? A4Width : A4Height);
  c->pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
  c->pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "VELDAR");
  cairo_t* cr = c->create(surface);
  for (const PdfPage& page : pages) {
    // Cairo takes a new size only before anything is drawn on the page.
    c->pdf_surface_set_size(surface, page.Width(), page.Height());
    DrawPage(*c, cr, page);
    c->show_page(cr);
  }
  const cairo_status_t drawn = c->status(cr);
  c->destroy(cr);
  // Finishing writes the rest of the document through Append, so bytes is complete only after
  // this, and the surface status must be read between here and the destroy.
  c->surface_finish(surface);
  const cairo_status_t finished = c->surface_status(surface);
  c->surface_destroy(surface);
  if (drawn != CAIRO_STATUS_SUCCESS) return std::string(c->status_to_string(drawn));
  if (finished != CAIRO_STATUS_SUCCESS) return std::string(c->status_to_string(finished));
  // On failure the caller's string stays untouched.
  pdf = std::move(bytes);
  return std::nullopt;
}

std::optional<double> TextAdvance(PdfFont font, double size, const std::string& text) {
  std::string error;
  const Cairo* c = LoadCairo(error);
  if (!c) return std::nullopt;
  std::string unused;
  // Measuring needs a context, so a throwaway PDF surface supplies one.
  cairo_surface_t* surface = c->pdf_surface_create_for_stream(Append, &unused, A4Width, A4Height);
  cairo_t* cr = c->create(surface);
  SelectFont(*c, cr, font, size);
  cairo_text_extents_t extents{};
  c->text_extents(cr, text.c_str(), &extents);
  const bool measured = c->status(cr) == CAIRO_STATUS_SUCCESS;
  c->destroy(cr);
  // Destroying the surface can still call Append, so unused must outlive it.
  c->surface_destroy(surface);
  if (!measured) return std::nullopt;
  return extents.x_advance;
}

}  // namespace veldar
