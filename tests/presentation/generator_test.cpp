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
      {"<!--veldar:akar b-->", "c<sub>2</sub> = 2.6875"},
      {"<!--veldar:lelaran b-->", "3"},
      {"<!--veldar:lelaran n-->", "5"},
      // 50 iterations, of which the table shows the rows up to r = 48.
      {"<!--veldar:lelaran rf-->", "50"},
      {"<!--veldar:sel s/6 xr -1-->", "5.00000"},
      {"<!--veldar:akar s/2-->", "c<sub>3</sub> = 2.9894"},
      // Checked values show as the markers they check.
      {"<!--veldar:cek b akar 2.6875-->", "c<sub>2</sub> = 2.6875"},
      {"<!--veldar:cek b lelaran 3-->", "3"},
      {"<!--veldar:cek k keluar 1-->", "1"},
      {"<!--veldar:cek s/2 pesan result c3 =-->",
       "<b>\"Hasil Akhir : hampiran akar c3 =    2.9894\"</b>"},
      {"<!--veldar:cek b sel f(cr) 1 0.51563-->", "0.51563"},
      {"<!--veldar:cek b nilai galat 0.3125-->", "0.312"},
      {"<!--veldar:cek b nilai sisa 1.152-->", "1.15"},
      {"<!--veldar:nilai n perubahan-->", "9.29 × 10<sup>−8</sup>"},
      {"<!--veldar:cek k pesan error f(cr) divergen-->",
       "<b>\"Nilai f(cr) divergen. Kemungkinan menuju titik singular\"</b>"},
      {"<!--veldar:versi-->", "9.9"},
  };
  std::string body =
      "<!--veldar:tabel b --metode Bagidua --fungsi 1 --a0 0.5 --b0 4 --n 3-->"
      "<!--veldar:tabel n --metode Newton-Raphson --fungsi 1 --x0 5 --e1 0.000001-->"
      "<!--veldar:tabel rf --metode \"Regula Falsi\" --fungsi 2 --a0 0 --b0 1.5 --e1 0.00001-->"
      "<!--veldar:tabel s --metode Berurutan --x_1 5 --x0 4 --n 4-->"
      "<!--veldar:tabel k --fungsi 13 --a0 1.4 --b0 2 --n 10-->";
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
      // A checked value that the run does not give.
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:cek b akar 2.6876-->",
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:cek b lelaran 4-->",
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:cek b sel cr 2 2.68751-->",
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:cek b nilai galat 0.32-->",
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:cek b pesan error divergen-->",
      "<!--veldar:tabel b --fungsi 1 --n 3--><!--veldar:cek b pesan info divergen-->",
      "<!--veldar:tabel b --metode Semua --n 3--><!--veldar:nilai b titik-->",
      "<!--veldar:tabel b --metode Bagidua --n 3--><!--veldar:newton-tanpa-batas b-->",
  };
  for (const char* body : bodies) {
    SCOPED_TRACE(body);
    Pages(body);
    EXPECT_THROW(Generate(), std::exception);
  }
}

// The plain Newton iteration beside the program's rows: equal while f' stays below the
// program's limit of 1e10, apart after it.
TEST_F(GeneratorTest, NewtonWithoutTheLimitAgreesWithTheProgramUntilTheLimitActs) {
  Pages("<!--veldar:tabel n --metode Newton-Raphson --fungsi 2 --x0 0.5 --n 6-->"
        "<!--veldar:newton-tanpa-batas n-->");
  const std::string page = Generate();
  const auto row = [](int r, const char* program, const char* plain) {
    return "<tr><td align=\"right\">" + std::to_string(r) + "</td><td align=\"right\">" +
           program + "</td><td align=\"right\">" + plain + "</td></tr>";
  };
  EXPECT_NE(page.find(row(1, "51.65000", "51.65000")), std::string::npos);
  EXPECT_NE(page.find(row(2, "-13511438.79839", "46.48500")), std::string::npos);
  EXPECT_NE(page.find(row(4, "–", "37.65285")), std::string::npos) << "the program stopped";
  EXPECT_NE(page.find("<td align=\"right\">1.00000</td></tr>\n</table>"), std::string::npos)
      << "it runs on to the root";
}

// Exercises and their answers: a chapter page with exercises, the answer page, the contents.
class ExerciseTest : public GeneratorTest {
 protected:
  void Book(const std::string& exercises, const std::string& answers) {
    Write("index.html", "<html><head><title>Isi</title></head><body>"
                        "<a href=\"bab.html\">1</a><a href=\"jawaban.html\">2</a></body></html>");
    Write("bab.html", "<html><head><title>Bab</title></head><body><h1>2. Bab</h1><ol>" +
                          exercises + "</ol></body></html>");
    Write("jawaban.html", "<html><head><title>Jawaban</title></head><body>" + answers +
                              "</body></html>");
  }
  std::string GenerateAnswers() {
    NoPictures pictures;
    veldar::book::Book(root_ / "book", "9.9", pictures).Write(root_ / "out");
    std::ifstream in(root_ / "out" / "jawaban.html");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

constexpr const char* kExercise = "<li>Bagidua pada fungsi 1 di [0.5, 4] dengan N = 3."
                                  "<!--veldar:latihan b-1--></li>";
constexpr const char* kAnswer =
    "<!--veldar:jawaban b-1--><!--veldar:tabel j --fungsi 1 --n 3-->"
    "<p>Hasilnya <!--veldar:cek j akar 2.6875-->.</p>";

TEST_F(ExerciseTest, AnAnswerShowsItsExerciseAndLinksBothWays) {
  Book(kExercise, kAnswer);
  const std::string answers = GenerateAnswers();
  EXPECT_NE(answers.find("<h3><a name=\"b-1\">Latihan 2.1</a></h3>"), std::string::npos);
  EXPECT_NE(answers.find("Bagidua pada fungsi 1 di [0.5, 4] dengan N = 3. "
                         "<a href=\"bab.html#soal-b-1\">"),
            std::string::npos);
  EXPECT_NE(answers.find("Hasilnya c<sub>2</sub> = 2.6875."), std::string::npos);
  std::ifstream in(root_ / "out" / "bab.html");
  std::ostringstream chapter;
  chapter << in.rdbuf();
  EXPECT_NE(chapter.str().find("<a name=\"soal-b-1\"></a> <a href=\"jawaban.html#b-1\">"),
            std::string::npos);
}

TEST_F(ExerciseTest, TheBuildStopsWhereAnAnswerDisagreesOrIsMissing) {
  const std::string second = "<li>Fungsi 5 dengan N = 4.<!--veldar:latihan b-2--></li>";
  struct Case {
    const char* what;
    std::string exercises, answers;
  };
  const Case cases[] = {
      {"a number the run does not give", kExercise,
       "<!--veldar:jawaban b-1--><!--veldar:tabel j --fungsi 1 --n 3-->"
       "<!--veldar:cek j akar 2.6876-->"},
      {"an exercise without its answer", std::string(kExercise) + second, kAnswer},
      {"an answer to no exercise", kExercise,
       std::string(kAnswer) + "<!--veldar:jawaban b-9--><!--veldar:cek j lelaran 3-->"},
      {"an exercise answered twice", kExercise,
       std::string(kAnswer) + "<!--veldar:jawaban b-1--><!--veldar:cek j lelaran 3-->"},
      {"an answer that checks nothing", kExercise,
       "<!--veldar:jawaban b-1--><!--veldar:tabel j --fungsi 1 --n 3--><!--veldar:akar j-->"},
      {"an exercise that names no function",
       "<li>Bagidua dengan N = 3.<!--veldar:latihan b-1--></li>", kAnswer},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Book(c.exercises, c.answers);
    EXPECT_THROW(GenerateAnswers(), std::runtime_error);
  }
  Book(kExercise, kAnswer);
  EXPECT_NO_THROW(GenerateAnswers()) << "the fixture itself is sound";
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
