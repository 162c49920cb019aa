// The book generator quotes only what the program shows: its markers give the batch line's
// numbers, and a marker that names no run, no cell or no known picture stops it.
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "presentation/bookgen/book.h"

namespace veldar::book {
namespace {

namespace fs = std::filesystem;

// Stands in for the real picture drawing. It writes no file and reports a fixed size of 10 by 20,
// so the width and height a test finds in an img tag come from this return value. Any name but the
// two it knows throws, which is how the marker "gambar tidakada" stops a build.
class NoPictures final : public PictureMaker {
 public:
  Size Draw(const std::string& name, const fs::path&) override {
    if (name != "known" && name != "worded") throw std::runtime_error("no picture " + name);
    return {10, 20};
  }
};

// The English pictures: "known" shows no words and comes out as in Indonesian, "worded" does not.
class EnglishPictures final : public PictureMaker {
 public:
  // Unlike NoPictures this one leaves a file behind, holding the picture's name and no image data,
  // so that a test can tell from the output folder which pictures were drawn for the English book.
  Size Draw(const std::string& name, const fs::path& file) override {
    if (name != "known" && name != "worded") throw std::runtime_error("no picture " + name);
    std::ofstream(file) << name;
    return {10, 20};
  }
  // True sends the page to the Indonesian book's picture, "../gambar/known.png", and leaves no
  // file of that name under en/gambar. False makes the English book draw its own copy.
  bool SameAsIndonesian(const std::string& name) override { return name == "known"; }
};

// A file that cannot be opened gives an empty string and no exception, so a missing output page
// shows up as a failed search for the expected text.
std::string ReadText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Gives each test a scratch folder of its own: templates go to root_/book, generated pages to
// root_/out. A test writes its templates first with Write or Pages and then calls Generate, which
// may be repeated after the templates change.
class GeneratorTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test's name together keep test programs that run at the same time out
    // of each other's folders.
    root_ = fs::temp_directory_path() /
            ("veldar_bookgen_" + std::to_string(::getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted run with the same process id may have left. The folder has to be
    // made before the first Write, because an ofstream creates files but no folders, and its
    // failure here would pass unnoticed.
    fs::remove_all(root_);
    fs::create_directories(root_ / "book");
    Write("gaya.css", "body { color: black; }\n");
  }
  void TearDown() override { fs::remove_all(root_); }

  // Replaces a file of the same name, so a loop can call it again for its next case. The name may
  // contain a subfolder, as in "en/bab.html", if that folder exists already.
  void Write(const std::string& file, const std::string& text) {
    std::ofstream(root_ / "book" / file) << text;
  }
  // A contents page linking page.html, and page.html with `body`.
  void Pages(const std::string& body) {
    // The contents page has to link page.html, since the generator refuses a template that the
    // contents do not reach; EveryPageBelongsToTheContents tests that rule.
    Write("index.html", "<html><head><title>Isi</title></head><body>"
                        "<a href=\"page.html\">x</a></body></html>");
    Write("page.html", "<html><head><title>Halaman</title><!--veldar:gaya--></head><body>" +
                           body + "</body></html>");
  }
  // Builds the book from the templates as they are now and returns the finished page.html. An
  // exception of the generator passes through to the caller before anything is read, so a page
  // left by an earlier call is not mistaken for the new one.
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

// Puts the runs and the markers that quote them on one page, generates it once and then looks for
// each expected text. A quote names its run by the label given in the tabel marker, such as b or
// n.
TEST_F(GeneratorTest, MarkersQuoteTheRunAsTheBatchLinePrintsIt) {
  struct Case {
    const char* marker;
    const char* expected;
  };
  // The values of run b can be followed by hand with f(x) = x^2-2x-3 on [0.5, 4]. The midpoint
  // 2.25 gives f = -2.4375, so a becomes 2.25; the midpoint 3.125 gives f = 0.515625, so b becomes
  // 3.125; the third midpoint is 2.6875. The last interval is 3.125 - 2.25 = 0.875 wide, the
  // distance to the root 3 is 0.3125, and f(2.6875) is about -1.152.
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
  // Run s goes through several methods, so its quotes add a number after a slash to pick one of
  // them, as in s/2 and s/6. Its row -1 exists because --x_1 gives a starting value before x0.
  std::string body =
      "<!--veldar:tabel b --metode Bagidua --fungsi 1 --a0 0.5 --b0 4 --n 3-->"
      "<!--veldar:tabel n --metode Newton-Raphson --fungsi 1 --x0 5 --e1 0.000001-->"
      "<!--veldar:tabel rf --metode \"Regula Falsi\" --fungsi 2 --a0 0 --b0 1.5 --e1 0.00001-->"
      "<!--veldar:tabel s --metode Berurutan --x_1 5 --x0 4 --n 4-->"
      "<!--veldar:tabel k --fungsi 13 --a0 1.4 --b0 2 --n 10-->";
  // The square brackets mark where a replaced marker begins and ends. Without them a short result
  // such as "3" would also be found inside the numbers of the tables.
  for (const Case& c : cases) body += std::string("[") + c.marker + "]";
  Pages(body);
  const std::string page = Generate();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    EXPECT_NE(page.find(std::string("[") + c.expected + "]"), std::string::npos);
  }
  // The page shows the run as a command to type, with --tabel added after the program's name. The
  // double quotes around a method name with a blank are escaped for HTML.
  EXPECT_NE(page.find("veldar --tabel --metode &quot;Regula Falsi&quot; --fungsi 2"), std::string::npos);
  // A marker left in the page would be an HTML comment and so invisible to a reader, which is why
  // its absence is tested.
  EXPECT_EQ(page.find("<!--veldar"), std::string::npos);
}

// Each body should be wrong in one respect only. The test does not look at the message of the
// exception, so a second mistake in a body would hide that the intended one is no longer refused.
TEST_F(GeneratorTest, RefusesWhatTheProgramDoesNotShow) {
  // With --n 3 the rows are r = 0, 1 and 2, so a quote of row 3 has no cell. On [3.5, 4] f is 2.25
  // and 5, both positive, so there is no root to quote. The checked values miss narrowly: 0.32
  // stands against an error of 0.3125, which rounds to 0.31 at two digits, and 2.68751 against the
  // printed 2.68750.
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
    // Accepts any standard exception, which is wider than the std::runtime_error that the exercise
    // and translation tests ask for.
    EXPECT_THROW(Generate(), std::exception);
  }
}

// The plain Newton iteration beside the program's rows: equal while f' stays below the
// program's limit of 1e10, apart after it.
TEST_F(GeneratorTest, NewtonWithoutTheLimitAgreesWithTheProgramUntilTheLimitActs) {
  // The expected rows fit f(x) = x^10 - 1. From 0.5 the first step lands on 51.65, where f' is
  // about 2.6e16. Held at 1e10, the step is about 1.351e17 / 1e10, which throws the program to
  // -13511438.8, while the plain iteration only shrinks x by about a tenth, to 46.485.
  Pages("<!--veldar:tabel n --metode Newton-Raphson --fungsi 2 --x0 0.5 --n 6-->"
        "<!--veldar:newton-tanpa-batas n-->");
  const std::string page = Generate();
  // Builds a whole table row, tags included, so that the row number, the program's value and the
  // plain value have to stand together and in this order.
  const auto row = [](int r, const char* program, const char* plain) {
    return "<tr><td align=\"right\">" + std::to_string(r) + "</td><td align=\"right\">" +
           program + "</td><td align=\"right\">" + plain + "</td></tr>";
  };
  EXPECT_NE(page.find(row(1, "51.65000", "51.65000")), std::string::npos);
  EXPECT_NE(page.find(row(2, "-13511438.79839", "46.48500")), std::string::npos);
  EXPECT_NE(page.find(row(4, "–", "37.65285")), std::string::npos) << "the program stopped";
  // The search text runs up to the closing table tag, so it is the last row that must hold
  // 1.00000. The plain column therefore goes on past the rows of the program's own run.
  EXPECT_NE(page.find("<td align=\"right\">1.00000</td></tr>\n</table>"), std::string::npos)
      << "it runs on to the root";
}

// Exercises and their answers: a chapter page with exercises, the answer page, the contents.
class ExerciseTest : public GeneratorTest {
 protected:
  // Within this fixture the name Book means this function, which hides the generator's class; that
  // is why the class is written out as veldar::book::Book below.
  void Book(const std::string& exercises, const std::string& answers) {
    Write("index.html", "<html><head><title>Isi</title></head><body>"
                        "<a href=\"bab.html\">1</a><a href=\"jawaban.html\">2</a></body></html>");
    // The number in the heading is needed: the "2" of "2. Bab" returns in the answer's title
    // "Latihan 2.1".
    Write("bab.html", "<html><head><title>Bab</title></head><body><h1>2. Bab</h1><ol>" +
                          exercises + "</ol></body></html>");
    Write("jawaban.html", "<html><head><title>Jawaban</title></head><body>" + answers +
                              "</body></html>");
  }
  // Differs from Generate in the page it reads back, jawaban.html, because what an exercise test
  // checks is mostly on the answer page.
  std::string GenerateAnswers() {
    NoPictures pictures;
    veldar::book::Book(root_ / "book", "9.9", pictures).Write(root_ / "out");
    std::ifstream in(root_ / "out" / "jawaban.html");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// An exercise needs its latihan marker inside the list item and a function named in its words,
// here "fungsi 1". Leaving the function out stops the build, as a case below shows.
constexpr const char* kExercise = "<li>Bagidua pada fungsi 1 di [0.5, 4] dengan N = 3."
                                  "<!--veldar:latihan b-1--></li>";
constexpr const char* kAnswer =
    "<!--veldar:jawaban b-1--><!--veldar:tabel j --fungsi 1 --n 3-->"
    "<p>Hasilnya <!--veldar:cek j akar 2.6875-->.</p>";

TEST_F(ExerciseTest, AnAnswerShowsItsExerciseAndLinksBothWays) {
  Book(kExercise, kAnswer);
  const std::string answers = GenerateAnswers();
  // The anchor carries the exercise's id, and the chapter's link "jawaban.html#b-1" leads to it.
  EXPECT_NE(answers.find("<h3><a name=\"b-1\">Latihan 2.1</a></h3>"), std::string::npos);
  // The exercise's words are carried over from the chapter page, so they are written in one
  // template only. The link after them returns to the anchor soal-b-1.
  EXPECT_NE(answers.find("Bagidua pada fungsi 1 di [0.5, 4] dengan N = 3. "
                         "<a href=\"bab.html#soal-b-1\">"),
            std::string::npos);
  EXPECT_NE(answers.find("Hasilnya c<sub>2</sub> = 2.6875."), std::string::npos);
  std::ifstream in(root_ / "out" / "bab.html");
  std::ostringstream chapter;
  chapter << in.rdbuf();
  // The other direction: the latihan marker has become an anchor for the way back and a link to
  // the answer.
  EXPECT_NE(chapter.str().find("<a name=\"soal-b-1\"></a> <a href=\"jawaban.html#b-1\">"),
            std::string::npos);
}

TEST_F(ExerciseTest, TheBuildStopsWhereAnAnswerDisagreesOrIsMissing) {
  // This exercise names a function too, so the missing answer is all that can stop the build.
  const std::string second = "<li>Fungsi 5 dengan N = 4.<!--veldar:latihan b-2--></li>";
  struct Case {
    const char* what;
    std::string exercises, answers;
  };
  // Each case changes one thing in the pair kExercise and kAnswer. The surplus answers bring a cek
  // of their own, so they are not refused for checking nothing, and the answer that checks nothing
  // uses akar, which quotes the root without comparing it.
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
  // The unchanged pair has to build. Otherwise the cases above could throw because of the fixture
  // and prove nothing about their changes.
  Book(kExercise, kAnswer);
  EXPECT_NO_THROW(GenerateAnswers()) << "the fixture itself is sound";
}

TEST_F(GeneratorTest, EveryPageBelongsToTheContents) {
  Pages("<!--veldar:gambar known-->");
  Write("lepas.html", "<html><head><title>Lepas</title></head><body></body></html>");
  // The page lepas.html is a complete page whose only peculiarity is that no page links it. Once
  // it is removed the same book builds, so the loose page was the cause.
  EXPECT_THROW(Generate(), std::runtime_error);
  fs::remove(root_ / "book" / "lepas.html");
  EXPECT_NE(Generate().find("<img src=\"gambar/known.png\" width=\"10\" height=\"20\">"),
            std::string::npos);
}

// The English book beside the Indonesian one: a small book of a chapter with a run, two
// pictures and an exercise, its answer page and its contents, in both languages.
class TranslationTest : public GeneratorTest {
 protected:
  using Files = std::map<std::string, std::string>;  // a template's name and its text

  // Returned by value, so that a test can alter its copy without touching the next case.
  static Files IndonesianBook() {
    return {
        {"index.html", "<html><head><title>Isi</title></head><body><a href=\"bab.html\">1</a>"
                       "<a href=\"jawaban.html\">2</a></body></html>"},
        {"bab.html",
         "<html><head><title>Bab</title><!--veldar:gaya--></head><body><!--veldar:navigasi-->"
         "<h1>2. Bab</h1><!--veldar:tabel b --metode Bagidua --fungsi 1 --a0 0.5 --b0 4 --n 3-->"
         "<p>Hasilnya <!--veldar:akar b-->.</p><p><!--veldar:gambar known--><!--veldar:gambar worded-->"
         "</p><ol><li>Bagidua pada fungsi 1 di [0.5, 4] dengan N = 3.<!--veldar:latihan b-1--></li>"
         "</ol></body></html>"},
        {"jawaban.html",
         "<html><head><title>Jawaban</title></head><body><!--veldar:jawaban b-1-->"
         "<!--veldar:tabel j --fungsi 1 --n 3--><p>Hasilnya <!--veldar:cek j akar 2.6875-->.</p>"
         "</body></html>"},
    };
  }
  // Has to keep the runs with their options, the pictures and the exercise ids of IndonesianBook,
  // since a difference in them stops the build. Several tests alter this text by searching for
  // exact pieces of it, so a change of wording here needs the same change there.
  static Files EnglishBook() {
    return {
        {"index.html", "<html><head><title>Contents</title></head><body><a href=\"bab.html\">1</a>"
                       "<a href=\"jawaban.html\">2</a></body></html>"},
        {"bab.html",
         "<html><head><title>Chapter</title><!--veldar:gaya--></head><body><!--veldar:navigasi-->"
         "<h1>2. Chapter</h1><!--veldar:tabel b --metode Bagidua --fungsi 1 --a0 0.5 --b0 4 --n 3-->"
         "<p>[<!--veldar:akar b-->][<!--veldar:sel b GMutlak akhir-->]"
         "[<!--veldar:cek b pesan info selesai-->]"
         "[<!--veldar:kutip-id \" Proses lelaran selesai !\" The iteration process is finished!-->]"
         "[<!--veldar:kutip \"x[r+1] =\"-->]</p>"
         "<p><!--veldar:gambar known--><!--veldar:gambar worded--></p>"
         "<ol><li>Bisection on function 1 in [0.5, 4] with <!--veldar:kutip-id \"Jumlah Lelaran\" "
         "Number of iterations--> N = 3.<!--veldar:latihan b-1--></li></ol></body></html>"},
        {"jawaban.html",
         "<html><head><title>Answers</title></head><body><!--veldar:jawaban b-1-->"
         "<!--veldar:tabel j --fungsi 1 --n 3--><p>The result is <!--veldar:cek j akar 2.6875-->.</p>"
         "</body></html>"},
    };
  }

  // The English book whose runs the batch line prints in English: it quotes the program's English
  // texts.
  static Files EnglishRunsBook() {
    // Only bab.html quotes program texts. The answer page checks a number, which is the same in
    // both languages, and stays as it is.
    Files en = EnglishBook();
    const auto replace = [](std::string& text, const std::string& from, const std::string& to) {
      const std::size_t at = text.find(from);
      // A piece that is not found must not be skipped silently, or the test would go on with an
      // unchanged template.
      if (at == std::string::npos) throw std::logic_error("the fixture has no " + from);
      text.replace(at, from.size(), to);
    };
    replace(en["bab.html"], "cek b pesan info selesai", "cek b pesan info finished");
    replace(en["bab.html"], "kutip-id \" Proses lelaran selesai !\" The iteration process is finished!",
            "kutip \"The iterations are finished!\"");
    return en;
  }

  // Writes both books' templates and generates both; returns the English book's `file`.
  std::string Generate(const Files& indonesian, const Files& english, const std::string& file,
                       BookLanguage program = BookLanguage::Indonesian, WindowTexts windows = {}) {
    // Empties the template folder because tests call this in a loop: a page that an earlier case
    // added, such as extra.html, would otherwise belong to the next book as well. The output
    // folder is not emptied.
    fs::remove_all(root_ / "book");
    fs::create_directories(root_ / "book" / "en");
    Write("gaya.css", "body { color: black; }\n");
    for (const auto& [name, text] : indonesian) Write(name, text);
    for (const auto& [name, text] : english) Write("en/" + name, text);
    NoPictures pictures;
    EnglishPictures englishPictures;
    // The Indonesian book is written first and then handed to the English one, which is held
    // against it. It is a named variable because it has to live until the English book is written.
    // An error in either book leaves this function as an exception.
    veldar::book::Book book(root_ / "book", "9.9", pictures);
    book.Write(root_ / "out");
    veldar::book::Book(root_ / "book" / "en", book, englishPictures, BookLanguage::English, program,
                       std::move(windows))
        .Write(root_ / "out" / "en");
    return ReadText(root_ / "out" / "en" / file);
  }
};

TEST_F(TranslationTest, TheEnglishPageQuotesTheIndonesianRunWithAGloss) {
  const std::string page = Generate(IndonesianBook(), EnglishBook(), "bab.html");
  // The run's message box joins its words with non-breaking spaces and drops the leading blank of
  // the program's text. The kutip-id marker keeps that blank as the template has it, hence the two
  // nearly equal quotes. The gloss of the final result stands in no template; the generator
  // supplies it.
  const char* expected[] = {
      "<b>Parameter dialog entries:</b> Method: Bisection · f(x) = <code>x^2-2x-3</code> · "
      "a0 = 0.5, b0 = 4 · Number of iterations N = 3",
      "<b>Command line:</b><br><code>veldar --tabel --metode Bagidua --fungsi 1 --a0 0.5 --b0 4 "
      "--n 3</code>",
      "<b>Information box:</b> \"Proses&nbsp;lelaran&nbsp;selesai&nbsp;!\" [The iteration process "
      "is finished!]",
      "[Final result: root approximation c2 = 2.6875]",
      // The numbers of the Indonesian run.
      "[c<sub>2</sub> = 2.6875][0.87500]",
      "[<b>\"Proses lelaran selesai !\"</b> [The iteration process is finished!]]",
      "[<b>\" Proses lelaran selesai !\"</b> [The iteration process is finished!]]",
      "[<b>\"x[r+1] =\"</b>]",
      "<a href=\"jawaban.html#b-1\">(answer)</a>",
      "<a href=\"index.html\">Contents</a>",
      // A picture without words is the Indonesian book's; one with words is the English book's.
      "<img src=\"../gambar/known.png\" width=\"10\" height=\"20\">",
      "<img src=\"gambar/worded.png\" width=\"10\" height=\"20\">",
  };
  for (const char* text : expected) {
    SCOPED_TRACE(text);
    EXPECT_NE(page.find(text), std::string::npos);
  }
  EXPECT_EQ(page.find("<!--veldar"), std::string::npos);
  // Together with the two img addresses above, this shows that the picture with words was drawn
  // for the English book and the one without was only linked.
  EXPECT_TRUE(fs::exists(root_ / "out" / "en" / "gambar" / "worded.png"));
  EXPECT_FALSE(fs::exists(root_ / "out" / "en" / "gambar" / "known.png"));
}

TEST_F(TranslationTest, TheEnglishPageShowsTheEnglishRunWithTheNumbersOfTheIndonesianOne) {
  const std::string page =
      Generate(IndonesianBook(), EnglishRunsBook(), "bab.html", BookLanguage::English);
  // The template still says --metode Bagidua; the generator turns it into Bisection and adds
  // --bahasa en. In the same way the template's GMutlak still finds its cell, 0.87500, although
  // the printed column is headed AbsErr.
  const char* expected[] = {
      // The command as an English reader types it.
      "<b>Command line:</b><br><code>veldar --tabel --metode Bisection --fungsi 1 --a0 0.5 --b0 4 "
      "--n 3 --bahasa en</code>",
      "\"The&nbsp;iterations&nbsp;are&nbsp;finished!\"",
      "AbsErr",
      "[c<sub>2</sub> = 2.6875][0.87500]",
      "[<b>\"The iterations are finished!\"</b>]",
  };
  for (const char* text : expected) {
    SCOPED_TRACE(text);
    EXPECT_NE(page.find(text), std::string::npos) << page;
  }
  // No gloss: the program's own English is quoted.
  EXPECT_EQ(page.find("[The iteration process is finished!]"), std::string::npos);
  // The name GMutlak is in the template's marker, so finding it here would mean that an Indonesian
  // heading or an unreplaced marker had reached the page.
  EXPECT_EQ(page.find("GMutlak"), std::string::npos);
  EXPECT_EQ(page.find("Proses"), std::string::npos);
}

TEST_F(TranslationTest, AnEnglishRunsBookQuotesNoIndonesianTextThatHasItsEnglishOne) {
  Files en = EnglishRunsBook();
  // The quoted text is one of the program's own and has an English version, so an Indonesian quote
  // with a gloss is refused once the runs are in English. The marker stands after the closing html
  // tag, which does not keep it from being read.
  en["bab.html"] += "<!--veldar:kutip-id \"Hasil Akhir : hampiran akar\nc<sub>r</sub> = ...\" Final result-->";
  EXPECT_THROW(Generate(IndonesianBook(), en, "bab.html", BookLanguage::English), std::runtime_error);
  // A window's text has no English text in the engine's table: its gloss stays.
  EXPECT_NO_THROW(Generate(IndonesianBook(), EnglishRunsBook(), "bab.html", BookLanguage::English));
  // A message the English run shows only in Indonesian words is not there.
  Files indonesianWords = EnglishRunsBook();
  // With English runs the message says "finished", so a check for "selesai" finds nothing and
  // stops the build.
  indonesianWords["bab.html"] += "<!--veldar:cek b pesan info selesai-->";
  EXPECT_THROW(Generate(IndonesianBook(), indonesianWords, "bab.html", BookLanguage::English),
               std::runtime_error);
}

// The windows' texts as the translation file holds them: accelerators, the same text in two
// contexts, a text two contexts translate differently, one no window has any more.
constexpr char kWindowTexts[] = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="id">
<context>
    <name>MainForm</name>
    <message>
        <source>&amp;Parameter...</source>
        <translation>&amp;Parameters...</translation>
    </message>
    <message>
        <source>Satu Lan&amp;gkah</source>
        <translation>Single S&amp;tep</translation>
    </message>
    <message>
        <source>Salin &amp;&amp; Tempel</source>
        <translation>Copy &amp;&amp; &amp;Paste</translation>
    </message>
    <message>
        <source>Tutup</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Terus</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Lama</source>
        <translation type="vanished">Old</translation>
    </message>
</context>
<context>
    <name>PracticeBox</name>
    <message>
        <source>&amp;Tutup</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>Terus</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>Nilai baru: %1 dari %2 benar</source>
        <translation>New value: %1 of %2 right</translation>
    </message>
    <message>
        <source>Waktu jeda relatif :</source>
        <translation>Relative &lt;pause&gt; :</translation>
    </message>
</context>
</TS>
)";

TEST_F(TranslationTest, AWindowTextIsQuotedInTheWindowsEnglish) {
  struct Case {
    const char* marker;
    const char* expected;
  };
  // A single & marks an accelerator and disappears from the quote, even in the middle of a word as
  // in "Satu Lan&gkah". A doubled && is a real ampersand and comes out as &amp; in the page. The
  // words after the quoted text fill %1 and %2 in order, so 7 and 8 give "7 of 8".
  const Case cases[] = {
      // The page may leave the accelerator out, or write it.
      {"kutip-jendela \"Parameter...\"", "<b>\"Parameters...\"</b>"},
      {"kutip-jendela \"&Parameter...\"", "<b>\"Parameters...\"</b>"},
      {"kutip-jendela \"Satu Langkah\"", "<b>\"Single Step\"</b>"},
      {"kutip-jendela \"Salin && Tempel\"", "<b>\"Copy &amp; Paste\"</b>"},
      // Two contexts that differ only in the accelerator agree.
      {"kutip-jendela \"Tutup\"", "<b>\"Close\"</b>"},
      {"kutip-jendela \"Nilai baru: %1 dari %2 benar\" 7 8", "<b>\"New value: 7 of 8 right\"</b>"},
      // A line of the page may break inside the text.
      {"kutip-jendela \"Waktu jeda\nrelatif :\"", "<b>\"Relative &lt;pause&gt; :\"</b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.marker);
    Files en = EnglishBook();
    // Each case starts from a fresh English book, so the page holds one window marker at a time
    // and a failure points to it.
    en["bab.html"] += std::string("[<!--veldar:") + c.marker + "-->]";
    const std::string page = Generate(IndonesianBook(), en, "bab.html", BookLanguage::Indonesian,
                                      WindowTexts::FromXml(kWindowTexts));
    EXPECT_NE(page.find(std::string("[") + c.expected + "]"), std::string::npos) << page;
  }
}

TEST_F(TranslationTest, AWindowTextTheTranslationDoesNotGiveStopsTheBuild) {
  // "Parameter" fails because a text must match as a whole, and the window's text ends in three
  // dots. The number of values must equal the number of placeholders: one value is too few for %1
  // and %2, and one too many for "Tutup", which has none.
  const char* markers[] = {
      "kutip-jendela \"Parameter\"",         // no window has it
      "kutip-jendela \"Lama\"",              // no window has it any more
      "kutip-jendela \"Terus\"",             // two windows translate it differently
      "kutip-jendela \"Nilai baru: %1 dari %2 benar\" 7",
      "kutip-jendela \"Tutup\" 7",
      "kutip-jendela Tutup",
      "kutip-id \"Tutup\" Close",            // a window has it in English
  };
  for (const char* marker : markers) {
    SCOPED_TRACE(marker);
    Files en = EnglishBook();
    en["bab.html"] += std::string("<!--veldar:") + marker + "-->";
    EXPECT_THROW(Generate(IndonesianBook(), en, "bab.html", BookLanguage::Indonesian,
                          WindowTexts::FromXml(kWindowTexts)),
                 std::runtime_error);
  }
  // The Indonesian book quotes its window texts as they are.
  Files id = IndonesianBook();
  // The marker is for the English book alone, and the same text that is accepted there stops the
  // Indonesian one.
  id["bab.html"] += "<!--veldar:kutip-jendela \"Tutup\"-->";
  EXPECT_THROW(Generate(id, EnglishBook(), "bab.html", BookLanguage::Indonesian,
                        WindowTexts::FromXml(kWindowTexts)),
               std::runtime_error);
  // A translation file that does not exist is an error at once and is not taken for an empty set
  // of texts.
  EXPECT_THROW(WindowTexts(root_ / "no-such.ts"), std::runtime_error);
  EXPECT_NO_THROW(Generate(IndonesianBook(), EnglishBook(), "bab.html", BookLanguage::Indonesian,
                           WindowTexts::FromXml(kWindowTexts)))
      << "the fixture itself is sound";
}

TEST_F(TranslationTest, AnEnglishAnswerShowsItsExerciseWithItsQuotesFilledIn) {
  const std::string answers = Generate(IndonesianBook(), EnglishBook(), "jawaban.html");
  // The exercise's own kutip-id marker is replaced before its words are copied, so the answer page
  // shows the finished quote with its gloss. The English exercise names its function as "function
  // 1".
  EXPECT_NE(answers.find("<h3><a name=\"b-1\">Exercise 2.1</a></h3>\n<p class=\"soal\">Bisection on "
                         "function 1 in [0.5, 4] with <b>\"Jumlah Lelaran\"</b> [Number of "
                         "iterations] N = 3. <a href=\"bab.html#soal-b-1\">(back to the exercise)</a>"),
            std::string::npos);
  EXPECT_NE(answers.find("The result is c<sub>2</sub> = 2.6875."), std::string::npos);
}

TEST_F(TranslationTest, TheBuildStopsWhereTheEnglishBookIsNotTheIndonesianOne) {
  // Takes the text by value and returns the changed copy, with only the first occurrence replaced.
  // If the piece is missing it throws std::logic_error, which EXPECT_THROW below would not accept
  // as the std::runtime_error of a refused build.
  const auto replace = [](std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::logic_error("the fixture has no " + from);
    return text.replace(at, from.size(), to);
  };
  // A change receives both books, because the mistake may lie in either one.
  struct Case {
    const char* what;
    std::function<void(Files& indonesian, Files& english)> change;
  };
  const Case cases[] = {
      {"an English answer that disagrees with the run",
       [&](Files&, Files& en) { en["jawaban.html"] = replace(en["jawaban.html"], "2.6875", "2.6876"); }},
      {"an English answer that checks a message the run does not show",
       [&](Files&, Files& en) {
         // The runs of this test print Indonesian, so the word "finished" is in none of the
         // messages.
         en["jawaban.html"] = replace(en["jawaban.html"], "<!--veldar:cek j akar 2.6875-->",
                                      "<!--veldar:cek j pesan info finished-->");
       }},
      {"an Indonesian page without its English page",
       [&](Files&, Files& en) {
         // The link to the page is removed along with it, so that the build is not stopped merely
         // by a link that leads nowhere.
         en.erase("bab.html");
         en["index.html"] = replace(en["index.html"], "<a href=\"bab.html\">1</a>", "");
       }},
      {"an English page the Indonesian book does not have",
       [&](Files&, Files& en) {
         en["extra.html"] = "<html><head><title>Extra</title></head><body></body></html>";
         // The extra page is linked from the contents; unlinked, it would already be refused as a
         // page the contents do not reach.
         en["index.html"] = replace(en["index.html"], "</body>", "<a href=\"extra.html\">3</a></body>");
       }},
      {"a run with other options",
       [&](Files&, Files& en) { en["bab.html"] = replace(en["bab.html"], "--n 3-->", "--n 4-->"); }},
      {"a run more",
       [&](Files&, Files& en) {
         en["bab.html"] = replace(en["bab.html"], "<ol>", "<!--veldar:tabel k --fungsi 2 --n 3--><ol>");
       }},
      {"a picture left out",
       [&](Files&, Files& en) { en["bab.html"] = replace(en["bab.html"], "<!--veldar:gambar known-->", ""); }},
      {"an exercise left out",
       [&](Files&, Files& en) {
         en["bab.html"] = replace(en["bab.html"], "<!--veldar:latihan b-1-->", "");
       }},
      {"an English exercise that names no function",
       [&](Files&, Files& en) { en["bab.html"] = replace(en["bab.html"], "function 1", "fungsi 1"); }},
      {"a gloss left out",
       [&](Files&, Files& en) {
         // What remains is kutip-id with its quoted text and nothing after it. An Indonesian quote
         // needs its English gloss in the English book.
         en["bab.html"] = replace(en["bab.html"], "\" The iteration process is finished!-->", "\"-->");
       }},
      {"a program text without its quotes",
       [&](Files&, Files& en) {
         en["bab.html"] = replace(en["bab.html"], "kutip \"x[r+1] =\"", "kutip x[r+1] =");
       }},
      {"words after a quoted program text",
       [&](Files&, Files& en) {
         // The plain kutip marker quotes a text that needs no gloss, so words after the closing
         // quote are refused.
         en["bab.html"] = replace(en["bab.html"], "kutip \"x[r+1] =\"", "kutip \"x[r+1] =\" the box");
       }},
      {"a gloss in the Indonesian book",
       [&](Files& id, Files&) {
         id["bab.html"] = replace(id["bab.html"], "<ol>", "<!--veldar:kutip-id \"Terus\" Continue--><ol>");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both books are made anew for each case, so the changes do not add up from one case to the
    // next.
    Files indonesian = IndonesianBook(), english = EnglishBook();
    c.change(indonesian, english);
    EXPECT_THROW(Generate(indonesian, english, "bab.html"), std::runtime_error);
  }
  EXPECT_NO_THROW(Generate(IndonesianBook(), EnglishBook(), "bab.html")) << "the fixture itself is sound";
}

}  // namespace
}  // namespace veldar::book
