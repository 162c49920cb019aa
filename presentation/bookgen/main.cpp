// Generates the course material into the program's data folder at build time:
//   veldar_bookgen TEMPLATE_FOLDER DATA_FOLDER VERSION TRANSLATION_FILE
// writes DATA_FOLDER/materi (the book and its pictures) from TEMPLATE_FOLDER, DATA_FOLDER/materi/en
// (the English book, quoting the windows' English texts of TRANSLATION_FILE) from TEMPLATE_FOLDER/en, DATA_FOLDER/images and images/en (the slides in
// both languages) and DATA_FOLDER/glyph (the auto-play glyphs). Any failure ends it with status
// 1, so that the build stops rather than install material that disagrees with the program.
#include <cstdio>
#include <exception>
#include <filesystem>

#include <QGuiApplication>
#include <QImage>

#include "presentation/bookgen/book.h"
#include "presentation/bookgen/catalogue_pages.h"
#include "presentation/bookgen/scenes.h"
#include "presentation/bookgen/slides.h"

namespace {

using veldar::book::BookLanguage;
using veldar::book::PictureMaker;

// The language the batch line prints the English book's runs in: the English book quotes the
// program's English texts, with the numbers of the Indonesian runs.
constexpr BookLanguage kEnglishBookRuns = BookLanguage::English;

class BookPictures final : public PictureMaker {
 public:
  BookPictures(veldar::book::Scenes& scenes, BookLanguage language)
      : scenes_(scenes), language_(language) {}

  Size Draw(const std::string& name, const std::filesystem::path& file) override {
    const QImage image = Picture(name, language_);
    if (!image.save(QString::fromStdString(file.string()), "PNG"))
      throw std::runtime_error("cannot write " + file.string());
    return {image.width(), image.height()};
  }

  bool SameAsIndonesian(const std::string& name) override {
    return language_ == BookLanguage::Indonesian ||
           Picture(name, language_) == Picture(name, BookLanguage::Indonesian);
  }

 private:
  QImage Picture(const std::string& name, BookLanguage language) {
    const bool function = name.rfind("fungsi-", 0) == 0;
    const Size size = function ? Size{280, 180} : Size{560, 340};
    QImage image(size.width, size.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QRectF area(0, 0, size.width, size.height);
    if (function)
      scenes_.DrawFunction(std::stoi(name.substr(7)), p, area, veldar::book::BookStyle());
    else if (!scenes_.Draw(name, p, area, veldar::book::BookStyle(), language))
      throw std::runtime_error("no picture named " + name);
    p.end();
    return image;
  }

  veldar::book::Scenes& scenes_;
  BookLanguage language_;
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s TEMPLATE_FOLDER DATA_FOLDER VERSION TRANSLATION_FILE\n", argv[0]);
    return 2;
  }
  QGuiApplication app(argc, argv);
  try {
    const std::filesystem::path templates = argv[1];
    const std::filesystem::path data = argv[2];
    veldar::book::Scenes scenes;
    BookPictures pictures(scenes, BookLanguage::Indonesian);
    veldar::book::Book book(templates, argv[3], pictures);
    book.Write(data / "materi");
    BookPictures englishPictures(scenes, BookLanguage::English);
    veldar::book::Book(templates / "en", book, englishPictures, BookLanguage::English,
                       kEnglishBookRuns, veldar::book::WindowTexts(argv[4]))
        .Write(data / "materi" / "en");
    veldar::book::WriteSlides(scenes, data / "images");
    veldar::book::WriteSlides(scenes, data / "images" / "en", BookLanguage::English);
    veldar::book::WriteGlyphs(data / "glyph");
  } catch (const std::exception& e) {
    std::fprintf(stderr, "veldar_bookgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
