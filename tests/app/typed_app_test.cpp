// Typed functions in the program: the kept list from one program run to the next (and through
// a removal and the settings' defaults), the fitted view of a typed run at its confirmation and
// "Sesuaikan Tampilan" for a catalogue run, and the printed title of a typed run.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <gtest/gtest.h>

#include "app/mainform.h"
#include "app/runwindows.h"
#include "app/settings.h"
#include "graph/fit.h"
#include "graph/graph_form.h"
#include "setup/inputform.h"
#include "tables/tableprint.h"
#include "tests/app/support.h"
#include "tests/support/widget_driving.h"

namespace veldar {
namespace {

using testing::Control;
using testing::Open;
using testing::RecordingBoxes;
using testing::Type;

// One program run that keeps its settings in `file`.
struct Session {
  explicit Session(const QString& file) : settings(file), form(&boxes) {
    form.UseSettings(&settings);
    form.setWindowState(Qt::WindowNoState);
    form.resize(1366, 768);
    form.show();
    QApplication::processEvents();
  }
  TInputForm& Dialog() { return form.InputForm(); }
  QComboBox* Fungsi() { return Control<QComboBox>(Dialog(), "CBFungsi"); }
  // The parameter dialog confirmed with a method, a function and the first two start values.
  void Confirm(const char* method, const QString& f, const char* a, const char* b) {
    TInputForm& d = Dialog();
    Open(d);
    QComboBox* metode = Control<QComboBox>(d, "CBMetode");
    metode->setCurrentIndex(metode->findText(QString::fromLatin1(method)));
    Type(Fungsi(), f);
    Type(Control<QLineEdit>(d, "Ea0"), QString::fromLatin1(a));
    if (*b) Type(Control<QLineEdit>(d, "Eb0"), QString::fromLatin1(b));
    QTest::mouseClick(Control<QPushButton>(d, "OKBtn"), Qt::LeftButton);
    QApplication::processEvents();
  }
  QStringList Typed() {
    QStringList items;
    for (int i = 0; i < Fungsi()->count(); ++i)
      if (FunctionFromText(Fungsi()->itemText(i).toStdString()) == NoFunction)
        items << Fungsi()->itemText(i);
    return items;
  }

  RecordingBoxes boxes;
  Settings settings;
  TMainForm form;
};

class TypedAppTest : public ::testing::Test {
 protected:
  QString File() const { return dir.filePath(QStringLiteral("veldar.conf")); }
  std::unique_ptr<Session> Start() { return std::make_unique<Session>(File()); }
  QTemporaryDir dir;
};

TEST_F(TypedAppTest, TypedFunctionsAreKeptForTheNextProgramRun) {
  {
    auto s = Start();
    s->Confirm("Bagidua", "x^3 - 2x - 5", "2", "3");
    s->Confirm("Bagidua", "0,5x^2 - 1", "1", "2");  // a comma, as the catalogue writes it
    EXPECT_TRUE(s->boxes.boxes.empty());
    s->form.close();
  }
  {
    auto s = Start();
    Open(s->Dialog());
    EXPECT_EQ(s->Typed(), QStringList({"0,5x^2 - 1", "x^3 - 2x - 5"})) << "the newest first";
    // Restoring the settings' defaults leaves the user's functions.
    s->form.Kembalikan1->trigger();
    std::unique_ptr<QMenu> menu(s->Dialog().KeptFunctionMenu(QStringLiteral("0,5x^2 - 1"), nullptr));
    ASSERT_TRUE(menu);
    menu->actions().front()->trigger();
    s->form.close();
  }
  auto s = Start();
  Open(s->Dialog());
  EXPECT_EQ(s->Typed(), QStringList({"x^3 - 2x - 5"}));
  Settings reread(File());
  ASSERT_EQ(reread.values.keptFunctions.size(), 1u);
  EXPECT_EQ(reread.values.keptFunctions[0].f, "x^3 - 2x - 5");
}

// A typed run is fitted as it is confirmed; a catalogue run keeps its view until "Sesuaikan
// Tampilan", which fits it the same way and keeps the view in the settings.
TEST_F(TypedAppTest, TheViewFitsATypedRunAndSesuaikanTampilanFitsAnyRun) {
  auto s = Start();
  EXPECT_FALSE(s->form.Sesuaikan1->isEnabled());
  s->Confirm("Bagidua", "(667.38/x)(1-e^(-0.146843x))-40", "12", "16");
  TGraphForm* graph = s->form.Runs().Graph();
  ASSERT_NE(graph, nullptr);
  const FittedView typed = FitRun(graph->View(), s->form.engine());
  EXPECT_EQ(graph->View().CenterX, typed.CenterX);
  EXPECT_EQ(graph->View().CenterY, typed.CenterY);
  EXPECT_EQ(graph->ScaleX(), typed.ScaleX);
  EXPECT_EQ(graph->ScaleY(), typed.ScaleY);
  EXPECT_EQ(graph->View().CenterX, 14);
  EXPECT_EQ(s->form.CBxScale->currentText(), QString::number(typed.ScaleX));

  // Function 8 itself: the view stays as it was, then the command fits it.
  s->Confirm("Bagidua", QStringLiteral("667.38(1-e^(-0.146843x))/x-40"), "0.5", "4");
  ASSERT_EQ(s->form.engine().Pnl.FunctionNo, 8);
  s->Confirm("Bagidua", QStringLiteral("667.38(1-e^(-0.146843x))/x-40"), "12", "16");
  ASSERT_EQ(s->form.engine().Pnl.FunctionNo, 8) << "the catalogue's function 8";
  EXPECT_EQ(graph->View().CenterX, 14) << "not fitted again";
  graph->SetCenterX(0);
  graph->SetScaleX(50);
  ASSERT_TRUE(s->form.Sesuaikan1->isEnabled());
  s->form.Sesuaikan1->trigger();
  const FittedView fit = FitRun(graph->View(), s->form.engine());
  EXPECT_EQ(graph->View().CenterX, 14);
  EXPECT_EQ(graph->ScaleX(), fit.ScaleX);
  EXPECT_EQ(graph->ScaleY(), fit.ScaleY);
  EXPECT_EQ(graph->View().CenterY, fit.CenterY);
  EXPECT_EQ(s->settings.values.options.centerX, 14) << "kept as a view the user set";
}

TEST_F(TypedAppTest, ThePrintedTitleShowsTheTypedTexts) {
  TPNL run;
  run.Method = mtLelaranLangsung;
  std::string error;
  run.TypedF = Formula::Read("x^2-2", FormulaRole::F, error);
  run.TypedG = Formula::Read("(x+2/x)/2", FormulaRole::G, error);
  EXPECT_EQ(PrintTitle(run), "f(x) = x^2-2    g(x) = (x+2/x)/2    Metode : Lelaran Langsung");
  run.Method = mtBagidua;
  EXPECT_EQ(PrintTitle(run), "f(x) = x^2-2    Metode : Bagidua");
}

}  // namespace
}  // namespace veldar
