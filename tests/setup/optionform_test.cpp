// The options dialog driven as the user drives it: its controls, what an opening shows, the
// decimals kept below the width, a confirmation in its order, the view it changes (of the graph
// window, or of none), and spin edits read from their text.
#include "setup/optionform.h"

#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include "graph/graph_form.h"
#include "graph/graph_scales.h"
#include "setup/spinedit.h"
#include "tests/setup/dialog_fixture.h"

namespace veldar::testing {
namespace {

class OptionFormTest : public EngineTest {
 protected:
  OptionFormTest() {
    window.SetZeroDelay(true);
    window.show();
    QApplication::processEvents();
  }

  template <typename T>
  T* W(const char* name) {
    return Control<T>(dialog, name);
  }
  SpinEdit* Spin(const char* name) { return W<SpinEdit>(name); }
  void Click(const char* button) { QTest::mouseClick(W<QAbstractButton>(button), Qt::LeftButton); }

  RecordingShell shell;
  TGraphForm window{engine};
  TOptionForm dialog{engine, shell, [this] { return &window; }};
};

struct OptionRow {
  const char* name;
  const char* group;
  const char* text;  // a label's caption, a button's text, or the edit's design text
  int minimum, maximum, value;  // a spin edit's
};

TEST_F(OptionFormTest, ControlsHaveTheirGroupsCaptionsAndRanges) {
  const OptionRow rows[] = {
      {"GroupBox1", "", "Visualisasi", 0, 0, 0},
      {"Label1", "GroupBox1", "Titik tengah jendela :", 0, 0, 0},
      {"Label9", "GroupBox1", "x =", 0, 0, 0},
      {"SECenterX", "GroupBox1", "", -1000, 1000, 0},
      {"Label2", "GroupBox1", "y = ", 0, 0, 0},
      {"SECenterY", "GroupBox1", "", -1000, 1000, 0},
      {"Label3", "GroupBox1", "Skala :", 0, 0, 0},
      {"Label10", "GroupBox1", "x =", 0, 0, 0},
      {"SEskalaX", "GroupBox1", "", 1, 255, 50},
      {"Label4", "GroupBox1", "y = ", 0, 0, 0},
      {"SEskalaY", "GroupBox1", "", 1, 255, 50},
      {"GroupBox2", "", "Tabel", 0, 0, 0},
      {"Label5", "GroupBox2", "Format Angka :", 0, 0, 0},
      {"Label6", "GroupBox2", "Jumlah angka  = ", 0, 0, 0},
      {"SEnWidth", "GroupBox2", "", 5, 15, 10},
      {"Label7", "GroupBox2", "Angka desimal =", 0, 0, 0},
      {"SEDecimal", "GroupBox2", "", 1, 10, 5},
      {"GroupBox3", "", "Kecepatan :", 0, 0, 0},
      {"Label8", "GroupBox3", "Waktu jeda relatif :", 0, 0, 0},
      {"SEDelayFactor", "GroupBox3", "", 1, 10, 5},
      {"GroupBox4", "", "Penelusuran Akar", 0, 0, 0},
      {"Label11", "GroupBox4", "Selang :", 0, 0, 0},
      {"ESampling", "GroupBox4", "0.01", 0, 0, 0},
      {"OKBtn", "", "&Selesai", 0, 0, 0},
      {"BitBtn2", "", "&Batal", 0, 0, 0},
  };
  for (const OptionRow& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* w = W<QWidget>(row.name);
    ASSERT_NE(w, nullptr);
    const QGroupBox* group = nullptr;
    for (QWidget* p = w->parentWidget(); p && !group; p = p->parentWidget())
      group = qobject_cast<QGroupBox*>(p);
    EXPECT_EQ(group ? group->objectName() : QString(), QString::fromLatin1(row.group));
    if (auto* spin = qobject_cast<SpinEdit*>(w)) {
      EXPECT_EQ(spin->minimum(), row.minimum);
      EXPECT_EQ(spin->maximum(), row.maximum);
      EXPECT_EQ(spin->value(), row.value);
      EXPECT_EQ(spin->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
      EXPECT_EQ(box->title(), QString::fromLatin1(row.text));
    } else {
      EXPECT_EQ(w->property("text").toString(), QString::fromLatin1(row.text));
    }
  }
  EXPECT_EQ(dialog.windowTitle(), "Pilihan");
  EXPECT_EQ(dialog.size(), QSize(501, 441));
  dialog.ensurePolished();  // the sizes of the fonts and style it is shown with
  EXPECT_LE(dialog.layout()->minimumSize().width(), 501);
  EXPECT_LE(dialog.layout()->minimumSize().height(), 441);
  EXPECT_TRUE(W<QPushButton>("OKBtn")->isDefault());
}

// Each opening shows the owners' values again, but not the speed, which keeps what was shown
// last even when it was cancelled.
TEST_F(OptionFormTest, OpeningShowsTheOwnersValuesButKeepsTheSpeed) {
  window.SetScaleX(20);
  window.SetScaleY(75);
  window.SetCenterX(3);
  window.SetCenterY(-2);
  engine.SamplingStep = 0.05;
  engine.Table.NumberWidth = 12;
  engine.Table.NumberDecimals = 7;
  Open(dialog);
  EXPECT_EQ(Spin("SEskalaX")->value(), 20);
  EXPECT_EQ(Spin("SEskalaY")->value(), 75);
  EXPECT_EQ(Spin("SECenterX")->value(), 3);
  EXPECT_EQ(Spin("SECenterY")->value(), -2);
  EXPECT_EQ(W<QLineEdit>("ESampling")->text(), " 0.0500000");
  EXPECT_EQ(Spin("SEnWidth")->value(), 12);
  EXPECT_EQ(Spin("SEDecimal")->value(), 7);
  EXPECT_EQ(Spin("SEDecimal")->maximum(), 10);

  Type(Spin("SEDelayFactor"), "8");
  Type(Spin("SEskalaX"), "99");
  Type(W<QLineEdit>("ESampling"), "0.5");
  Click("BitBtn2");
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(window.DelayFactor(), 5) << "cancelling applies nothing";
  EXPECT_EQ(window.ScaleX(), 20);
  EXPECT_EQ(engine.SamplingStep, 0.05);
  EXPECT_EQ(shell.scales, std::make_pair(-1, -1));

  Open(dialog);
  EXPECT_EQ(Spin("SEskalaX")->value(), 20);
  EXPECT_EQ(W<QLineEdit>("ESampling")->text(), " 0.0500000");
  EXPECT_EQ(Spin("SEDelayFactor")->value(), 8) << "the speed is not reloaded";
}

TEST_F(OptionFormTest, TheDecimalsStayBelowTheWidth) {
  engine.Table.NumberDecimals = 7;
  engine.Table.NumberWidth = 10;
  Open(dialog);
  ASSERT_EQ(Spin("SEDecimal")->value(), 7);
  Spin("SEnWidth")->setValue(6);
  EXPECT_EQ(Spin("SEDecimal")->value(), 5);
  EXPECT_EQ(Spin("SEDecimal")->maximum(), 5);
  Spin("SEnWidth")->setValue(12);
  EXPECT_EQ(Spin("SEDecimal")->value(), 5);
  EXPECT_EQ(Spin("SEDecimal")->maximum(), 10);
}

// The format, the view with the scale boxes, the speed, the redraw and the chart's pause are
// all applied before the sampling step's warning, and the dialog closes with OK all the same.
TEST_F(OptionFormTest, ConfirmingAppliesEverySettingWithTheSamplingWarningLast) {
  Open(dialog);
  Type(Spin("SEnWidth"), "12");
  Type(Spin("SEDecimal"), "8");
  Type(Spin("SECenterX"), "2");
  Type(Spin("SECenterY"), "-1");
  Type(Spin("SEskalaX"), "40");
  Type(Spin("SEskalaY"), "30");
  Type(Spin("SEDelayFactor"), "7");
  Type(W<QLineEdit>("ESampling"), "1");
  bool appliedAtTheWarning = false;
  main.onBox = [&](const Box&) {
    appliedAtTheWarning = engine.Table.NumberWidth == 12 && engine.Table.NumberDecimals == 8 &&
                          window.View().CenterX == 2 && window.View().CenterY == -1 &&
                          window.ScaleX() == 40 && window.ScaleY() == 30 &&
                          shell.scales == std::make_pair(40, 30) && window.DelayFactor() == 7 &&
                          engine.Chart.ChartDelay == 7;
  };
  const double step = engine.SamplingStep;
  Click("OKBtn");
  EXPECT_EQ(main.BoxTexts(), std::vector<std::string>{"Nilai interval belum benar, nilai tidak berubah !"});
  EXPECT_TRUE(appliedAtTheWarning);
  EXPECT_EQ(engine.SamplingStep, step);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  // Centre x = 2 is drawn at the reference column.
  EXPECT_EQ(window.ScreenX(2), window.View().OriginX);
  EXPECT_EQ(window.ScreenX(0), window.View().OriginX - 80);
  const QImage shown = window.Buffer().copy();
  window.RepaintWindow();
  EXPECT_EQ(shown, window.Buffer()) << "the picture is redrawn for the new view";
}

// A graph window's view as the dialog sees it; each rebuild records the view it finds.
class RecordingView final : public GraphViewSettings {
 public:
  Viewport view;
  int delay = 5;
  std::vector<std::string> calls;

  const Viewport& View() const override { return view; }
  std::int16_t ScaleX() const override { return view.ScaleX; }
  std::int16_t ScaleY() const override { return view.ScaleY; }
  void SetScaleX(std::int16_t scale) override { view.ScaleX = scale; }
  void SetScaleY(std::int16_t scale) override { view.ScaleY = scale; }
  void SetCenterX(std::int16_t centerX) override { view.CenterX = centerX; }
  void SetCenterY(std::int16_t centerY) override { view.CenterY = centerY; }
  void SetDelayFactor(std::uint8_t factor) override { delay = factor; }
  void ClearPlot() override { Record("ClearPlot"); }
  void RedrawGraph() override { Record("RedrawGraph"); }
  void RepaintWindow() override { Record("RepaintWindow"); }

 private:
  void Record(const std::string& call) {
    calls.push_back(call + " (" + std::to_string(view.CenterX) + "," +
                    std::to_string(view.CenterY) + ") " + std::to_string(view.ScaleX) + "x" +
                    std::to_string(view.ScaleY) + " speed " + std::to_string(delay));
  }
};

class OptionFormViewTest : public EngineTest {
 protected:
  template <typename T>
  T* W(const char* name) {
    return Control<T>(dialog, name);
  }
  void Confirm() { QTest::mouseClick(W<QAbstractButton>("OKBtn"), Qt::LeftButton); }

  RecordingShell shell;
  RecordingView view;
  GraphViewSettings* graph = &view;
  TOptionForm dialog{engine, shell, [this] { return graph; }};
};

// A running animation keeps its figures erasable only when a view change is rebuilt once, after
// every value of the view is set.
TEST_F(OptionFormViewTest, AViewChangeIsRebuiltOnceWithEveryValueSet) {
  Open(dialog);
  Type(W<SpinEdit>("SECenterX"), "2");
  Type(W<SpinEdit>("SECenterY"), "-1");
  Type(W<SpinEdit>("SEskalaX"), "40");
  Type(W<SpinEdit>("SEskalaY"), "30");
  Type(W<SpinEdit>("SEDelayFactor"), "7");
  Confirm();
  EXPECT_EQ(view.calls, (std::vector<std::string>{"ClearPlot (2,-1) 40x30 speed 7",
                                                  "RedrawGraph (2,-1) 40x30 speed 7",
                                                  "RepaintWindow (2,-1) 40x30 speed 7"}));
  EXPECT_EQ(shell.scales, std::make_pair(40, 30));
}

// Before the first run there is no graph window: the tables, the chart and the search still take
// their settings, and the scale boxes are left alone.
TEST_F(OptionFormViewTest, WithoutAGraphWindowTheOtherSettingsStillApply) {
  graph = nullptr;
  Open(dialog);
  EXPECT_EQ(W<SpinEdit>("SEskalaX")->value(), 50);
  Type(W<SpinEdit>("SEnWidth"), "12");
  Type(W<SpinEdit>("SEDecimal"), "8");
  Type(W<SpinEdit>("SEDelayFactor"), "7");
  Type(W<QLineEdit>("ESampling"), "0.5");
  Confirm();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(engine.Table.NumberWidth, 12);
  EXPECT_EQ(engine.Table.NumberDecimals, 8);
  EXPECT_EQ(engine.Chart.ChartDelay, 7);
  EXPECT_EQ(engine.SamplingStep, 0.5);
  EXPECT_EQ(shell.scales, std::make_pair(-1, -1));
  EXPECT_TRUE(view.calls.empty());
}

struct SpinText {
  const char* spin;
  const char* typed;
  int value;
};

// A spin edit is read from its text: what it refuses is not typed, and a text that is no number
// reads as its minimum (a cleared scale gives scale 1).
TEST_F(OptionFormTest, SpinEditsAreReadFromTheirText) {
  const SpinText cases[] = {
      {"SEskalaX", "", 1},       {"SEskalaX", "300", 30},    {"SEskalaX", "-0", 1},
      {"SECenterX", "", -1000},  {"SECenterX", "-0", 0},     {"SECenterX", "1e3", 13},
      {"SEDelayFactor", "", 1},  {"SEDelayFactor", "12", 1}, {"SEnWidth", "", 5},
  };
  for (const SpinText& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.spin << " \"" << c.typed << '"');
    window.SetScaleX(50);
    window.SetCenterX(0);
    Open(dialog);
    Type(Spin(c.spin), QString::fromLatin1(c.typed));
    Click("OKBtn");
    const std::string spin = c.spin;
    const int applied = spin == "SEskalaX"        ? window.ScaleX()
                        : spin == "SECenterX"     ? window.View().CenterX
                        : spin == "SEDelayFactor" ? window.DelayFactor()
                                                  : engine.Table.NumberWidth;
    EXPECT_EQ(applied, c.value);
  }
}

}  // namespace
}  // namespace veldar::testing
