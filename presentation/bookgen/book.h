// The course book: hand-written pages (templates) whose markers the generator replaces with
// what the program itself computes.
//
// A marker is an HTML comment <!--veldar:NAME ARGUMENTS-->:
//   gaya                      the book's style sheet (gaya.css), inside <head>
//   navigasi                  links to the previous page, the contents and the next page, in
//                             the order of the contents page's links
//   tabel ID OPTIONS          a run of `veldar --tabel OPTIONS`: its dialog entries, its
//                             command, its table(s) and messages; ID names it for the markers
//                             below
//   sampling ID OPTIONS       a list of `veldar --sampling OPTIONS`, shown likewise
//   sel ID[/K] COLUMN ROW     one cell of that run's table (K-th table of a Berurutan run,
//                             from 1), its padding blanks removed; COLUMN is a heading with its
//                             blanks removed (cr, f(cr), GMutlak) or a column number, ROW the
//                             row's r or "akhir" for the last row
//   akar ID[/K]               the run's final result as "c5 = 2.9996" (the K-th, from 1), the
//                             point's index as a subscript; also the point of a diverged
//                             direct iteration, which the program calls no approximation
//   lelaran ID[/K]            how many iterations the run (its K-th method) performed, read
//                             from the name of its final result, else from its table
//   nilai ID WHAT             a number of the run's last state in the engine, to three
//                             significant digits: titik (the last point), perubahan (its change
//                             from the point before), galat (its distance from the nearest root
//                             of the function), sisa (|f| there)
//   keluar ID                 the run's exit status on the batch line
//   cek ID[/K] WHAT ... VALUE the marker akar, lelaran, sel, nilai or keluar (WHAT and its arguments)
//                             shown as above, after checking that the run gives VALUE (akar:
//                             the number; nilai: to three significant digits); "cek ID[/K]
//                             pesan KIND TEXT" shows the run's first (K-th) message of the
//                             kind after checking that it holds TEXT
//   newton-tanpa-batas ID     beside a Newton-Raphson run, the same iteration in plain
//                             arithmetic (without the program's limit of f'), to convergence
//   latihan KEY               at the end of an exercise (<li> ... marker): its anchor and the
//                             link to its answer; an exercise names its function ("fungsi N")
//   jawaban KEY               in jawaban.html: the heading "Latihan C.I", the exercise's text and
//                             the link back; the answer that follows up to the next one must
//                             check at least one number with "cek"
//   gambar NAME               a picture the generator draws, gambar/NAME.png
//   fungsi-daftar             the 21 test functions with the methods each allows
//   fungsi-rinci              one section per function: formula, derivative, roots, g(x)
//   gx-daftar                 the g(x) variants with their fixed points
//   gx-bukan-akar             the variants with a fixed point that is no root of f
//   turunan ID                the f'(x) the parameter dialog derives from the typed f(x) (--fx)
//                             of run ID, quoted as a program text
//   gmiring ID                |g'(x0)| as the dialog shows it beside the typed g(x) (--g) of
//                             run ID, with its note "kemungkinan divergen" where it is >= 1
//   rumus-galat "TEXT"        the dialog's message for TEXT typed as f(x), which it cannot read
//   versi                     the program's version
//   kutip "TEXT"              a text the program shows (a box, a caption, a button), quoted as the
//                             book quotes program texts: bold, in double quotes
//   kutip-id "TEXT" GLOSS     in a translation, a program text that the program shows only in
//                             Indonesian: TEXT quoted, then the English GLOSS in brackets; once
//                             the program shows the text in the page's language, the marker
//                             becomes kutip with that text, or kutip-jendela where a window
//                             has it
//   kutip-jendela "TEXT" ARG... in a translation, the window text whose Indonesian source text
//                             is TEXT (its accelerator '&' may be left out), quoted as kutip does
//                             in the translation the windows show, without its accelerator; the
//                             ARGs fill its %1, %2, ... in order
// A translation (the English book) has pages of the same names as the Indonesian book, with the
// same markers that make its content (tabel, sampling, gambar, the catalogue's, newton-tanpa-batas,
// latihan, jawaban) in the same order; its numbers are the Indonesian runs' numbers. Its runs are
// shown as the batch line prints them in the translation's program language; where that is
// Indonesian, each caption and message is glossed in English, and "cek ID pesan" checks the
// Indonesian text. A picture that comes out the same as in Indonesian is the Indonesian book's.
// An unknown marker, a run the batch line refuses, a cell that does not exist, a checked value
// the run does not give, or an exercise without exactly one answer stops the generator, so that
// no page can quote what the program does not show.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "presentation/bookgen/language.h"
#include "presentation/bookgen/runs.h"

namespace veldar::book {

// Draws the book's pictures.
class PictureMaker {
 public:
  struct Size {
    int width;
    int height;
  };
  // Draws picture `name` into `file` (PNG); throws for a name it does not know.
  virtual Size Draw(const std::string& name, const std::filesystem::path& file) = 0;
  // Whether picture `name` comes out the same as in Indonesian, showing no words of its own: a
  // translation then shows the Indonesian book's picture.
  virtual bool SameAsIndonesian(const std::string& name) {
    (void)name;
    return false;
  }

 protected:
  ~PictureMaker() = default;
};

class Book {
 public:
  // The Indonesian book.
  Book(std::filesystem::path templates, std::string version, PictureMaker& pictures);
  // The book in `language` beside `source`, the Indonesian book, which is written first: its own
  // templates and pictures, the Indonesian book's style sheet, version and runs. `program` is the
  // language the batch line prints the runs' texts in; a run printed in another language than
  // Indonesian must give the Indonesian book's numbers.
  // `windows` are the windows' texts in `language`, which kutip-jendela quotes.
  Book(std::filesystem::path templates, const Book& source, PictureMaker& pictures,
       BookLanguage language, BookLanguage program, WindowTexts windows = {});

  // Reads the templates, runs every example and writes the pages and their pictures into
  // `folder` (materi/, or materi/en/ for the English book), which it empties first.
  void Write(const std::filesystem::path& folder);

 private:
  struct Page {
    std::string file;
    std::string title;
    std::string text;
  };
  struct NamedRun {
    BatchCommand cmd;    // in Indonesian: the run whose numbers the markers quote
    BatchOutput output;
    BatchCommand shownCmd;  // the same run as the page shows it, in the program language
    BatchOutput shown;
  };
  struct Exercise {
    std::string page;  // the file the exercise is on
    std::string html;  // its text
    int chapter = 0;
    int index = 0;  // 1, 2, ... on its page
  };

  void ReadTemplates();
  void CheckBesideSource() const;
  void RunExamples();
  void CollectExercises();
  void CheckAnswers() const;
  std::string Name(const Page& page) const;
  std::string Expand(const Page& page, const std::string& text);
  std::string Replace(const Page& page, const std::string& name, const std::string& args);
  std::string Navigation(const Page& page) const;
  const NamedRun& Run(const std::string& id) const;
  const Trace& TraceOf(const std::string& id);
  std::string Value(const Page& page, const std::string& name, const std::vector<std::string>& w,
                    bool plain);
  std::string Check(const Page& page, const std::vector<std::string>& w);
  std::string NewtonWithoutLimit(const Page& page, const std::string& id);
  std::string Answer(const Page& page, const std::string& key);
  std::string Picture(const std::string& name);
  std::string Quote(const Page& page, const std::string& name, const std::string& args) const;
  // A program text in bold double quotes; its words (not a formula's) glossed where the page's
  // language is not the runs'.
  std::string ProgramText(const std::string& text, bool words) const;
  std::string TypedNote(const Page& page, const std::string& name, const std::string& args);

  const Book* source_ = nullptr;
  BookLanguage language_ = BookLanguage::Indonesian;
  BookLanguage program_ = BookLanguage::Indonesian;
  WindowTexts windows_;
  std::filesystem::path templates_;
  std::string version_;
  PictureMaker& pictures_;
  std::filesystem::path out_;
  std::string style_;
  std::vector<Page> pages_;            // index.html first, then the contents' order
  std::map<std::string, PictureMaker::Size> drawn_;  // the pictures in gambar/
  std::map<std::string, NamedRun> runs_;
  std::map<std::string, Trace> traces_;
  std::map<std::string, Exercise> exercises_;
  std::map<std::string, int> answers_;  // how often each exercise is answered
};

}  // namespace veldar::book
