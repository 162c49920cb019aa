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
//   akar ID[/K]               the run's final result as "c5 = 2.9996" (the K-th, from 1)
//   lelaran ID[/K]            how many iterations the run (its K-th method) performed, read
//                             from the name of its final result, else from its table
//   gambar NAME               a picture the generator draws, gambar/NAME.png
//   fungsi-daftar             the 21 test functions with the methods each allows
//   fungsi-rinci              one section per function: formula, derivative, roots, g(x)
//   gx-daftar                 the g(x) variants with their fixed points
//   versi                     the program's version
// An unknown marker, a run the batch line refuses or a cell that does not exist stops the
// generator, so that no page can quote what the program does not show.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

 protected:
  ~PictureMaker() = default;
};

class Book {
 public:
  Book(std::filesystem::path templates, std::string version, PictureMaker& pictures);

  // Reads the templates, runs every example and writes the pages and their pictures into
  // `folder` (materi/), which it empties first.
  void Write(const std::filesystem::path& folder);

 private:
  struct Page {
    std::string file;
    std::string title;
    std::string text;
  };
  struct NamedRun {
    BatchCommand cmd;
    BatchOutput output;
  };

  void ReadTemplates();
  void RunExamples();
  std::string Expand(const Page& page);
  std::string Replace(const Page& page, const std::string& name, const std::string& args);
  std::string Navigation(const Page& page) const;
  const NamedRun& Run(const std::string& id) const;
  std::string Picture(const std::string& name);

  std::filesystem::path templates_;
  std::string version_;
  PictureMaker& pictures_;
  std::filesystem::path out_;
  std::string style_;
  std::vector<Page> pages_;            // index.html first, then the contents' order
  std::map<std::string, NamedRun> runs_;
};

}  // namespace veldar::book
