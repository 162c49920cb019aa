// The book generator quotes only what the program shows: its markers give the batch line's
// numbers, and a marker that names no run, no cell or no known picture stops it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "presentation/bookgen/book.h"

namespace veldar::book {
namespace {

namespace fs = std::filesystem;

class NoPictures final : public PictureMaker {
 public:
  Size Draw(const std::string& name, const fs::path&) override {
    if (name != "known") throw std::runtime_error("no picture " + name);
    return {10, 20};
  }
};

class GeneratorTest : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("veldar_bookgen_" + std::to_string(::getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    fs::create_directories(root_ / "book");
    Write("gaya.css", "body { color: black; }\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  void Write(const std::string& file, const std::string& text) {
    std::ofstream(root_ / "book" / file) << text;
  }
  // A contents page linking page.html, and page.html with `body`.
  void Pages(const std::string& body) {
    Write("index.html", "<html><head><title>Isi</title></head><body>"
                        "<a href=\"page.html\">x</a></body></html>");
    Write("page.html", "<html><head><title>Halaman</title><!--veldar:gaya--></head><body>" +
                           body + "</body></html>");
  }
  std::string Generate() {
    NoPictures pictures;
    Book(root_ / "book", "9.9", pictures).Write(root_ / "out");
    std::ifstream in(root_ / "out" / "page.html");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path root_;
};

TEST_F(GeneratorTest, MarkersQuoteTheRunAsTheBatchLinePrintsIt) {
  struct Case {
    const char* marker;
    const char* expected;
  };
  const Case cases[] = {
      {"<!--veldar:sel b cr 2-->", "2.68750"},
      {"<!--veldar:sel b GMutlak akhir-->", "0.87500"},
      {"<!--veldar:sel b f(ar) 0-->", "-3.75000"},
      {"<!--veldar:sel b 3 1-->", "4.00000"},
      {"<!--veldar:akar b-->", "c2 = 2.6875"},
      {"<!--veldar:lelaran b-->", "3"},
      {"<!--veldar:lelaran n-->", "5"},
      // 50 iterations, of which the table shows the rows up to r = 48.
      {"<!--veldar:lelaran rf-->", "50"},
      {"<!--veldar:sel s/6 xr -1-->", "5.00000"},
      {"<!--veldar:akar s/2-->", "c3 = 2.9894"},
      {"<!--veldar:versi-->", "9.9"},
  };
  std::string body =
      "<!--veldar:tabel b --metode Bagidua --fungsi 1 --a0 0.5 --b0 4 --n 3-->"
      "<!--veldar:tabel n --metode Newton-Raphson --fungsi 1 --x0 5 --e1 0.000001-->"
      "<!--veldar:tabel rf --metode \"Regula Falsi\" --fungsi 2 --a0 0 --b0 1.5 --e1 0.00001-->"
      "<!--veldar:tabel s --metode Berurutan --x_1 5 --x0 4 --n 4-->";
  for (const Case& c : cases) body += std::string("[") + c.marker + "]";
  Pages(body);
  const std::string page = Generate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    EXPECT_NE(page.find(std::string("[") + c.expected + "]"), std::string::npos);
  }
  EXPECT_NE(page.find("veldar --tabel --metode &quot;Regula Falsi&quot; --fungsi 2"), std::string::npos);
  EXPECT_EQ(page.find("<!--veldar"), std::string::npos);
}

TEST_F(GeneratorTest, RefusesWhatTheProgramDoesNotShow) {
  const char* bodies[] = {
      "<!--veldar:tidakada-->",
      "<!--veldar:sel tanpa cr 0-->",
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:sel b cr 3-->",
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:sel b g(x) 0-->",
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:sel b/2 cr 0-->",
      "<!--veldar:tabel b --fungsi 1 --a0 3.5 --b0 4--><!--veldar:akar b-->",
      "<!--veldar:tabel b --fungsi 1 --n 99-->",
      "<!--veldar:tabel b --metode Newton-Raphson --fungsi 3-->",
      "<!--veldar:gambar tidakada-->",
      "<!--veldar:tabel b --fungsi 1--><!--veldar:tabel b --fungsi 2-->",
      "<!--veldar:sel",
  };
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    Pages(body);
    EXPECT_THROW(Generate(), std::exception);
  }
}

TEST_F(GeneratorTest, EveryPageBelongsToTheContents) {
  Pages("<!--veldar:gambar known-->");
  Write("lepas.html", "<html><head><title>Lepas</title></head><body></body></html>");
  EXPECT_THROW(Generate(), std::runtime_error);
  fs::remove(root_ / "book" / "lepas.html");
  EXPECT_NE(Generate().find("<img src=\"gambar/known.png\" width=\"10\" height=\"20\">"),
            std::string::npos);
}

}  // namespace
}  // namespace veldar::book
