// The parameter dialog and the sampling window driven as the user drives them: the controls of
// the dialog, the method box checked as it is typed and left, every way of cancelling, the
// confirmation with its boxes, the spin edit read from its text, bad input in every field, and
// the root-interval search's list.
#include "setup/inputform.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QClipboard>
#include <QCompleter>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>

#include "catalogue/functions.h"
#include "setup/samplingform.h"
#include "setup/spinedit.h"
#include "tests/setup/dialog_fixture.h"

namespace veldar::testing {
namespace {

using Texts = std::vector<std::string>;

class InputFormTest : public EngineTest {
 protected:
  RecordingShell shell;
  TSamplingForm sampling;
  TInputForm dialog{engine, shell, [this]() -> TSamplingForm& { return sampling; }};

  template <typename T>
  T* W(const char* name) {
    return Control<T>(dialog, name);
  }
  QComboBox* Metode() { return W<QComboBox>("CBMetode"); }
  void Click(const char* button) { QTest::mouseClick(W<QAbstractButton>(button), Qt::LeftButton); }
  // Chooses the method from the box's list, as a click on its item does.
  void Choose(const char* method) {
    Metode()->setCurrentIndex(Metode()->findText(QString::fromLatin1(method)));
  }
};

struct ControlRow {
  const char* name;
  const char* kind;
  const char* group;  // the group box it sits in, "" for none
  const char* text;   // caption, or the design text of an edit
  const char* hint;
  bool enabled;
};

TEST_F(InputFormTest, ControlsHaveTheirKindsCaptionsHintsAndDesignStates) {
  const ControlRow rows[] = {
      {"GroupBox1", "QGroupBox", "", "Metode dan fungsi", "", true},
      {"Label1", "QLabel", "GroupBox1", "Metode :", "", true},
      {"CBMetode", "QComboBox", "GroupBox1", "Bagidua", "Pilih metode yang akan digunakan", true},
      {"Label2", "QLabel", "GroupBox1", "Fungsi : f(x) =", "", true},
      {"CBFungsi", "QComboBox", "GroupBox1", "", "Pilih fungsi yang akan diselesaikan.", true},
      {"LDfx", "QLabel", "GroupBox1", "f'(x) =", "", false},
      {"EDfx", "QLineEdit", "GroupBox1", "",
       "Turunan f(x), dihitung program; atau f'(x) yang Anda ketik sendiri", false},
      {"BDfx", "QPushButton", "GroupBox1", "&Ketik f'(x)",
       "Ketik f'(x) sendiri; program membandingkannya dengan turunan f(x)", false},
      {"LDfxNote", "QLabel", "GroupBox1", "", "", true},
      {"LGx", "QLabel", "GroupBox1", "x[r+1] =", "", true},
      {"CBGx", "QComboBox", "GroupBox1", "", "Pilih prosedur Iterasi yang akan diselesaikan.", false},
      {"LGSlope", "QLabel", "GroupBox1", "",
       "Kemiringan g(x) di x0: lelaran x = g(x) mendekati akar bila nilainya kurang dari 1", true},
      {"LGNote", "QLabel", "GroupBox1", "", "", true},
      {"GroupBox2", "QGroupBox", "", "Kondisi berhenti", "", true},
      {"RBError", "QRadioButton", "GroupBox2", "Batas Galat : ", "", true},
      {"CBE1", "QCheckBox", "GroupBox2", "Mutlak E1=", "", true},
      {"EE1", "QLineEdit", "GroupBox2", "0.000001", "", true},
      {"CBE2", "QCheckBox", "GroupBox2", "Relatif E2=", "", true},
      {"EE2", "QLineEdit", "GroupBox2", "0.000001", "", true},
      {"RBIterate", "QRadioButton", "GroupBox2", "Jumlah Lelaran : N = ", "", true},
      {"SEnIterate", "veldar::SpinEdit", "GroupBox2", "5", "", true},
      {"GroupBox3", "QGroupBox", "", "Tebakan Awal", "", true},
      {"La0", "QLabel", "GroupBox3", "a0 = ", "", true},
      {"Ea0", "QLineEdit", "GroupBox3", "0.50", "", true},
      {"Lb0", "QLabel", "GroupBox3", "b0 = ", "", true},
      {"Eb0", "QLineEdit", "GroupBox3", "4.00", "", true},
      {"LX_1", "QLabel", "GroupBox3", "x_1=", "", true},
      {"Ex_1", "QLineEdit", "GroupBox3", "0.50", "", false},
      {"Lx0", "QLabel", "GroupBox3", "x0=", "", true},
      {"Ex0", "QLineEdit", "GroupBox3", "4.00", "", false},
      {"Sampling", "QPushButton", "GroupBox3", "Selang akar...", "", true},
      {"Pilihan", "QPushButton", "", "Pilihan", "", true},
      {"BatalBtn", "QPushButton", "", "&Batal", "", true},
      {"OKBtn", "QPushButton", "", "&Terus", "", true},
  };
  for (const ControlRow& row : rows) {
    SCOPED_TRACE(row.name);
    QWidget* w = W<QWidget>(row.name);
    ASSERT_NE(w, nullptr);
    EXPECT_STREQ(w->metaObject()->className(), row.kind);
    const QGroupBox* group = nullptr;
    for (QWidget* p = w->parentWidget(); p && !group; p = p->parentWidget())
      group = qobject_cast<QGroupBox*>(p);
    EXPECT_EQ(group ? group->objectName() : QString(), QString::fromLatin1(row.group));
    QString text;
    if (auto* box = qobject_cast<QGroupBox*>(w)) text = box->title();
    else if (auto* combo = qobject_cast<QComboBox*>(w)) text = combo->currentText();
    else if (auto* spin = qobject_cast<QSpinBox*>(w)) text = spin->text();
    else text = w->property("text").toString();
    EXPECT_EQ(text, QString::fromLatin1(row.text));
    EXPECT_EQ(w->toolTip(), QString::fromLatin1(row.hint));
    EXPECT_EQ(w->isEnabled(), row.enabled);
  }
  EXPECT_TRUE(W<QCheckBox>("CBE1")->isChecked());
  EXPECT_TRUE(W<QCheckBox>("CBE2")->isChecked());
  EXPECT_TRUE(W<QRadioButton>("RBIterate")->isChecked());
  EXPECT_EQ(W<QSpinBox>("SEnIterate")->minimum(), 1);
  EXPECT_EQ(W<QSpinBox>("SEnIterate")->maximum(), 25);
  QStringList methods;
  for (int i = 0; i < Metode()->count(); ++i) methods << Metode()->itemText(i);
  EXPECT_EQ(methods, QStringList({"Bagidua", "Regula Falsi", "Modifikasi Regula Falsi",
                                  "Lelaran Langsung", "Newton-Raphson", "Secant", "Berurutan",
                                  "Semua"}));
}

TEST_F(InputFormTest, TheFrameHoldsItsControlsAndTheBoxesAddAndCompleteNothing) {
  EXPECT_EQ(dialog.windowTitle(), "Parameter Eksekusi");
  EXPECT_EQ(dialog.size(), QSize(543, 626));
  dialog.ensurePolished();  // the sizes of the fonts and style it is shown with
  EXPECT_LE(dialog.layout()->minimumSize().width(), 543);
  EXPECT_LE(dialog.layout()->minimumSize().height(), 626);
  EXPECT_TRUE(W<QPushButton>("OKBtn")->isDefault());
  EXPECT_FALSE(W<QPushButton>("BatalBtn")->isDefault());
  for (const char* name : {"CBMetode", "CBFungsi", "CBGx"}) {
    SCOPED_TRACE(name);
    const QComboBox* combo = W<QComboBox>(name);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->insertPolicy(), QComboBox::NoInsert);
    EXPECT_EQ(combo->completer(), nullptr);
  }
  Open(dialog);
  Type(W<QComboBox>("CBFungsi"), "x^2");
  EXPECT_EQ(W<QComboBox>("CBFungsi")->currentText(), "x^2") << "nothing completed";
  QTest::keyClick(W<QComboBox>("CBFungsi")->lineEdit(), Qt::Key_Return);
  EXPECT_EQ(W<QComboBox>("CBFungsi")->findText("x^2"), -1) << "nothing added";
}

struct Arrangement {
  const char* method;
  const char* la0;
  const char* lb0;
  bool second;    // Lb0, Eb0 enabled
  bool extra;     // LX_1, Lx0 shown; Ex_1, Ex0 enabled
  bool gx;        // LGx, CBGx enabled
  bool sampling;  // "Selang akar..." enabled
  bool rbError;
};

// One method after another: where the arrangement leaves a control unchanged, it keeps what
// the method before left.
TEST_F(InputFormTest, EachMethodArrangesTheControls) {
  const Arrangement rows[] = {
      {"Bagidua", "a0 =", "b0 =", true, false, false, true, true},
      {"Regula Falsi", "a0 =", "b0 =", true, false, false, true, true},
      {"Modifikasi Regula Falsi", "a0 =", "b0 =", true, false, false, true, true},
      {"Lelaran Langsung", "x0 =", "b0 =", false, false, true, true, true},
      {"Newton-Raphson", "x0 =", "b0 =", false, false, false, true, true},
      {"Secant", "x_1 =", "x0", true, false, false, false, true},
      {"Berurutan", "a0=", "b0=", true, true, true, true, false},
      {"Semua", "a0=", "b0=", true, true, true, true, false},
      {"Lelaran Langsung", "x0 =", "b0=", false, false, true, true, false},
  };
  Open(dialog);
  W<QRadioButton>("RBError")->click();
  for (const Arrangement& a : rows) {
    SCOPED_TRACE(a.method);
    Choose(a.method);
    TMetode m{};
    ASSERT_TRUE(MethodFromText(a.method, m));
    EXPECT_EQ(engine.Pnl.Method, m);
    EXPECT_EQ(W<QLabel>("La0")->text(), a.la0);
    EXPECT_EQ(W<QLabel>("Lb0")->text(), a.lb0);
    for (const char* name : {"Lb0", "Eb0"}) EXPECT_EQ(W<QWidget>(name)->isEnabled(), a.second) << name;
    for (const char* name : {"LX_1", "Lx0"}) EXPECT_EQ(W<QWidget>(name)->isVisible(), a.extra) << name;
    for (const char* name : {"Ex_1", "Ex0"}) EXPECT_EQ(W<QWidget>(name)->isEnabled(), a.extra) << name;
    for (const char* name : {"LGx", "CBGx"}) EXPECT_EQ(W<QWidget>(name)->isEnabled(), a.gx) << name;
    EXPECT_EQ(W<QWidget>("Sampling")->isEnabled(), a.sampling);
    EXPECT_EQ(W<QWidget>("RBError")->isEnabled(), a.rbError);
    // Every method change selects the first function the method allows.
    const QComboBox* fungsi = W<QComboBox>("CBFungsi");
    EXPECT_EQ(fungsi->currentText(), fungsi->itemText(0));
    if (!a.rbError) {
      EXPECT_TRUE(W<QRadioButton>("RBIterate")->isChecked());
    }
  }
  QStringList gx;
  for (int i = 0; i < W<QComboBox>("CBGx")->count(); ++i) gx << W<QComboBox>("CBGx")->itemText(i);
  EXPECT_EQ(gx, QStringList({"AKAR(2x[r]+3)", "3/(x[r]-2)", "(x[r]^2 -3)/2"}));
}

TEST_F(InputFormTest, AMethodTypedKeyByKeyIsAcceptedAndAnUnknownOneRefusedAtConfirmation) {
  Open(dialog);
  Choose("Secant");
  Type(Metode(), "bagidua");
  EXPECT_EQ(engine.Pnl.Method, mtBagidua);
  Click("OKBtn");
  EXPECT_TRUE(main.boxes.empty());
  EXPECT_EQ(shell.created, 1);
  EXPECT_EQ(main.LastTransition(), "ready");
  EXPECT_FALSE(dialog.isVisible());

  Open(dialog);
  Type(Metode(), "Bisection");
  Click("OKBtn");
  EXPECT_EQ(main.BoxTexts(), Texts{"Metode Tidak dikenal !"});
  EXPECT_EQ(main.boxes[0].kind, BoxKind::Error);
  EXPECT_EQ(shell.created, 1) << "no run prepared";
  EXPECT_FALSE(dialog.isVisible()) << "the dialog closes whatever the confirmation found";
}

// Moving on from the method box, by Tab or a click, keeps the function shown: only a change of
// the method lists the functions again from the first. The focus starts in the box at every
// opening, so a rebuild on leaving would lose the run's function at the first click elsewhere.
TEST_F(InputFormTest, LeavingTheMethodBoxKeepsTheFunction) {
  const QString kept = QString::fromLatin1(FunctionText(5));
  Open(dialog);
  ASSERT_EQ(QApplication::focusWidget(), Metode());
  W<QComboBox>("CBFungsi")->setEditText(kept);
  QTest::keyClick(Metode(), Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), Metode());
  EXPECT_EQ(W<QComboBox>("CBFungsi")->currentText(), kept);
  QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(Metode(), &out);
  EXPECT_EQ(W<QComboBox>("CBFungsi")->currentText(), kept);
  // A change of the method still starts its list from the first function.
  Type(Metode(), "Regula Falsi");
  EXPECT_EQ(W<QComboBox>("CBFungsi")->currentText(), QString::fromLatin1(FunctionText(1)));
}

struct Cancelling {
  const char* how;
  std::function<void(TInputForm&)> cancel;
};

// Whichever way the dialog is cancelled, the run keeps the method it had; a paused run would
// otherwise resume under a method typed and never confirmed.
TEST_F(InputFormTest, EveryWayOfCancellingRestoresTheMethod) {
  const Cancelling rows[] = {
      {"the button", [](TInputForm& d) { QTest::mouseClick(d.findChild<QPushButton*>("BatalBtn"), Qt::LeftButton); }},
      {"Esc", [](TInputForm& d) { QTest::keyClick(d.findChild<QComboBox*>("CBMetode"), Qt::Key_Escape); }},
      {"the title bar's close", [](TInputForm& d) { d.close(); }},
  };
  for (const Cancelling& row : rows) {
    SCOPED_TRACE(row.how);
    engine.Pnl.Method = mtRegulaFalsi;
    Open(dialog);
    Type(Metode(), "Newton-Raphson");
    ASSERT_EQ(engine.Pnl.Method, mtNewtonRaphson);
    row.cancel(dialog);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(engine.Pnl.Method, mtRegulaFalsi);
    EXPECT_EQ(shell.created, 0);
  }
}

TEST_F(InputFormTest, OpeningShowsTheRunObjectArrangedForItsMethod) {
  engine.Pnl.Method = mtSecant;
  engine.Pnl.FunctionNo = 4;
  engine.Pnl.XMinus1 = -1.25;
  engine.Pnl.X0 = 2;
  engine.Pnl.N = 9;
  Open(dialog);
  EXPECT_EQ(Metode()->currentText(), "Secant");
  const QComboBox* fungsi = W<QComboBox>("CBFungsi");
  EXPECT_EQ(fungsi->currentText(), QString::fromLatin1(FunctionText(4)));
  int listed = 0;
  for (std::uint8_t fn = 1; fn <= FunctionCount; ++fn) listed += (MethodMask(fn) >> mtSecant) & 1;
  EXPECT_EQ(fungsi->count(), listed);
  EXPECT_EQ(W<QLabel>("La0")->text(), "x_1 =");
  EXPECT_EQ(W<QLineEdit>("Ea0")->text(), "-1.2500000");
  EXPECT_EQ(W<QLineEdit>("Eb0")->text(), " 2.0000000");
  EXPECT_EQ(W<QSpinBox>("SEnIterate")->value(), 9);
  EXPECT_FALSE(W<QWidget>("Sampling")->isEnabled());
  EXPECT_FALSE(W<QWidget>("Pilihan")->isEnabled()) << "no run windows";
  dialog.reject();

  shell.open = 15;
  Open(dialog);
  EXPECT_TRUE(W<QWidget>("Pilihan")->isEnabled());
  Click("Pilihan");
  EXPECT_EQ(shell.optionsShown, 1);
  EXPECT_TRUE(dialog.isVisible());
}

// Wherever the focus was when the dialog closed, it opens at the method box: a key typed at
// once goes there and never presses the button that confirms the run before.
TEST_F(InputFormTest, EveryOpeningStartsAtTheMethodBox) {
  const struct {
    const char* focused;  // the control the user left the focus on
    bool confirm;
  } cases[] = {
      {"OKBtn", false}, {"OKBtn", true}, {"Ea0", false}, {"SEnIterate", true}, {"BatalBtn", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.focused << (c.confirm ? ", confirmed" : ", cancelled"));
    Open(dialog);
    EXPECT_TRUE(Metode()->hasFocus());
    W<QWidget>(c.focused)->setFocus(Qt::MouseFocusReason);
    if (c.confirm) dialog.OKBtnClick();
    else dialog.reject();
    const int created = shell.created;
    Open(dialog);
    EXPECT_TRUE(Metode()->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(shell.created, created) << "nothing confirmed";
    dialog.reject();
  }
}

// The g(x) box lists the g of the function shown while the method iterates one; otherwise it
// is disabled and shows no g at all, not one of the function chosen before.
TEST_F(InputFormTest, ADisabledGxBoxShowsNoG) {
  const struct {
    const char* what;
    std::function<void()> act;
    bool enabled;
    const char* text;
    int items;
  } steps[] = {
      {"opened for direct iteration",
       [&] {
         engine.Pnl.Method = mtLelaranLangsung;
         Open(dialog);
       },
       true, "AKAR(2x[r]+3)", 3},
      {"Bagidua chosen", [&] { Choose("Bagidua"); }, false, "", 0},
      {"another function", [&] { W<QComboBox>("CBFungsi")->setCurrentIndex(1); }, false, "", 0},
      {"direct iteration again", [&] { Choose("Lelaran Langsung"); }, true, "AKAR(2x[r]+3)", 3},
      {"Newton-Raphson", [&] { Choose("Newton-Raphson"); }, false, "", 0},
      {"Semua", [&] { Choose("Semua"); }, true, "AKAR(2x[r]+3)", 3},
      {"opened again for Newton-Raphson",
       [&] {
         dialog.reject();
         engine.Pnl.Method = mtNewtonRaphson;
         Open(dialog);
       },
       false, "", 0},
  };
  QComboBox* gx = W<QComboBox>("CBGx");
  for (const auto& step : steps) {
    SCOPED_TRACE(step.what);
    step.act();
    EXPECT_EQ(gx->isEnabled(), step.enabled);
    EXPECT_EQ(gx->currentText(), step.text);
    EXPECT_EQ(gx->count(), step.items);
  }
}

TEST_F(InputFormTest, ConfirmationShowsItsWarningsInOrderThenPreparesTheRun) {
  Open(dialog);
  Type(W<QLineEdit>("Ea0"), "3.5");
  Type(W<QLineEdit>("Eb0"), "1");
  W<QRadioButton>("RBError")->click();
  Type(W<QLineEdit>("EE1"), "1");
  Click("OKBtn");
  EXPECT_EQ(main.BoxTexts(),
            (Texts{"Nilai a0 dan b0 ditukar !",
                   "Nilai batas kesalahan (E1 atau E2) terlalu kecil/besar! Digunakan nilai 1E-5"}));
  EXPECT_EQ(main.boxes[0].kind, BoxKind::Warning);
  EXPECT_EQ(main.boxes[1].kind, BoxKind::Warning);
  EXPECT_EQ(engine.Pnl.A0, 1);
  EXPECT_EQ(engine.Pnl.B0, 3.5);
  EXPECT_EQ(engine.Pnl.E1, 1e-5);
  EXPECT_EQ(engine.Pnl.StopCondition, kbMutlakRelatif);
  EXPECT_EQ(shell.created, 1);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// At least one bound stays checked.
TEST_F(InputFormTest, TheLastCheckedBoundCannotBeUnchecked) {
  Open(dialog);
  W<QCheckBox>("CBE1")->click();
  EXPECT_FALSE(W<QCheckBox>("CBE1")->isChecked());
  W<QCheckBox>("CBE2")->click();
  EXPECT_TRUE(W<QCheckBox>("CBE2")->isChecked());
  W<QCheckBox>("CBE1")->click();
  W<QCheckBox>("CBE2")->click();
  EXPECT_FALSE(W<QCheckBox>("CBE2")->isChecked());
  EXPECT_TRUE(W<QCheckBox>("CBE1")->isChecked());
}

struct SpinCase {
  const char* typed;
  const char* confirm;  // "click" or "Enter"
  int n;
};

// The count is read from the spin edit's text: what it refuses is not typed, and a text that
// is no number reads as its minimum, also once the box has been left.
TEST_F(InputFormTest, TheIterationCountIsReadFromItsText) {
  const SpinCase cases[] = {
      {"", "click", 1}, {"", "Enter", 1},   {"12", "click", 12}, {"30", "click", 3},
      {"0", "click", 1}, {"abc", "Enter", 1}, {"25", "Enter", 25}, {"-4", "click", 4},
  };
  for (const SpinCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << '"' << c.typed << "\" " << c.confirm);
    Open(dialog);
    QSpinBox* spin = W<QSpinBox>("SEnIterate");
    spin->setFocus();
    Type(spin, QString::fromLatin1(c.typed));
    if (std::string(c.confirm) == "click") Click("OKBtn");
    else QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(engine.Pnl.N, c.n);
  }
}

struct BadInput {
  const char* method;
  const char* field;
  QString text;
  bool paste;
  Texts boxes;
};

// Bad input in a field gives the field's box, or a value held to its range; nothing stores a
// number that is not finite.
TEST_F(InputFormTest, BadInputInAFieldGivesItsBox) {
  const QString longText(300, QLatin1Char('7'));
  const QString longLetters(300, QLatin1Char('q'));
  const std::string a0 = "Nilai ujung selang a0 belum valid !";
  const std::string bound = " Batas tebakan (|2E3|) terlewati !";
  const std::string e = "Nilai batas kesalahan (E1 atau E2) belum valid !";
  const std::string replaced =
      "Nilai batas kesalahan (E1 atau E2) terlalu kecil/besar! Digunakan nilai 1E-5";
  const std::string x_1 = "Nilai tebakan belum valid !";
  const BadInput cases[] = {
      {"Bagidua", "Ea0", "abc", false, {a0}},
      {"Bagidua", "Ea0", "1e999", false, {bound}},
      {"Bagidua", "Ea0", "-0", false, {}},
      {"Bagidua", "Ea0", "1,5", false, {a0}},
      {"Bagidua", "Ea0", "", false, {a0}},
      {"Bagidua", "Ea0", longText, false, {bound}},
      {"Bagidua", "Ea0", longLetters, false, {a0}},
      {"Bagidua", "Ea0", "1\n5", true, {a0}},
      {"Bagidua", "Eb0", "-0", false, {"Nilai a0 dan b0 ditukar !",
                                       "Selang awal [a0,b0] tidak mengandung akar atau akar tidak terdeteksi"}},
      {"Bagidua", "EE1", "abc", false, {e}},
      {"Bagidua", "EE1", "1e999", false, {replaced}},
      {"Bagidua", "EE1", "-0", false, {replaced}},
      {"Bagidua", "EE1", "1,5", false, {e}},
      {"Bagidua", "EE1", "", false, {e}},
      {"Bagidua", "EE1", longText, false, {replaced}},
      {"Bagidua", "EE1", "0.1\n", true, {e}},
      {"Semua", "Ex_1", "abc", false, {x_1}},
      {"Semua", "Ex_1", "1e999", false, {bound}},
      {"Semua", "Ex_1", "-0", false, {}},
      {"Semua", "Ex_1", "", false, {x_1}},
      {"Semua", "Ex_1", "2\n", true, {x_1}},
      // Not a display text, so a typed formula, which cannot hold a line break.
      {"Bagidua", "CBFungsi", "x^2-2x-3\n", true,
       {"Rumus f(x) tidak dapat dibaca: tanda U+000A tidak dikenal pada posisi 9"}},
      {"Bagidua", "CBFungsi", "", false, {"Fungsi f(x) tidak dikenal !"}},
      {"Semua", "CBGx", longLetters, false,
       {"Rumus g(x) tidak dapat dibaca: nama 'qqqqqqqqqqqqqqqqqqqqqqqq...' tidak dikenal pada posisi 1"}},
      {"Bagidua", "CBMetode", longLetters, false, {"Metode Tidak dikenal !"}},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.method << ' ' << c.field << " \"" << c.text.left(12).toStdString() << '"');
    main.boxes.clear();
    engine.SetDefaults();
    Open(dialog);
    Choose(c.method);
    if (std::string(c.field).rfind("EE", 0) == 0) W<QRadioButton>("RBError")->click();
    QWidget* field = W<QWidget>(c.field);
    field->setFocus(Qt::MouseFocusReason);  // clicked into, as the user does before typing
    if (c.paste) {
      QGuiApplication::clipboard()->setText(c.text);
      Type(field, QString());
      QLineEdit* edit = qobject_cast<QLineEdit*>(field);
      if (!edit) edit = qobject_cast<QComboBox*>(field)->lineEdit();
      edit->paste();
    } else {
      Type(field, c.text);
    }
    Click("OKBtn");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(main.BoxTexts(), c.boxes);
    const TPNL& p = engine.Pnl;
    for (double v : {p.A0, p.B0, p.X0, p.XMinus1, p.E1, p.E2}) EXPECT_TRUE(std::isfinite(v)) << v;
  }
}

// --- The root-interval search ---

TEST_F(InputFormTest, TheSamplingWindowHasItsFrameAndHeadings) {
  EXPECT_EQ(sampling.windowTitle(), "Sampling");
  EXPECT_EQ(sampling.size(), QSize(221, 354));
  const QAbstractItemModel* model = sampling.SG->model();
  EXPECT_EQ(model->columnCount(), 2);
  EXPECT_EQ(model->rowCount(), 499) << "500 rows with the heading row";
  EXPECT_EQ(model->headerData(0, Qt::Horizontal).toString(), "Nilai  x");
  EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "tanda f(x)");
  EXPECT_EQ(sampling.SG->columnWidth(0), 99);
  EXPECT_EQ(sampling.SG->columnWidth(1), 95);
  // A number of the list, 12 characters, fits its column whole, and nothing is elided.
  EXPECT_LE(QFontMetrics(sampling.SG->font()).horizontalAdvance("  -0.0500000") + 8, 99);
  EXPECT_EQ(sampling.SG->textElideMode(), Qt::ElideNone);
  EXPECT_EQ(sampling.CloseBtn->text(), "&Tutup");
  EXPECT_TRUE(sampling.CloseBtn->isDefault());
}

// The list fills under the hourglass, is shown once filled, and the grid takes its 500 rows
// again when the window closes.
TEST_F(InputFormTest, SelangAkarListsTheSignsThenGivesTheGridItsRowsBack) {
  Open(dialog);
  const QAbstractItemModel* model = sampling.SG->model();
  bool hourglassWhileFilling = false;
  QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, [&] {
    hourglassWhileFilling = QGuiApplication::overrideCursor() &&
                            QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
  });
  WhileModal(
      [&](QWidget& shown) {
        EXPECT_EQ(&shown, &sampling);
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
        EXPECT_EQ(model->rowCount(), 351);
        EXPECT_EQ(model->index(0, 0).data().toString(), "   0.5000000");
        EXPECT_EQ(model->index(0, 1).data().toString(), "    -");
        EXPECT_EQ(model->index(349, 1).data().toString(), "    +");
        QTest::mouseClick(sampling.CloseBtn, Qt::LeftButton);
      },
      [&] { Click("Sampling"); });
  EXPECT_TRUE(hourglassWhileFilling);
  EXPECT_EQ(sampling.Grid().RowCount(), 500);
  EXPECT_EQ(model->rowCount(), 499);
  EXPECT_TRUE(dialog.isVisible()) << "the parameter dialog stays open";

  // Closed with Esc, too.
  WhileModal([&](QWidget& shown) { QTest::keyClick(&shown, Qt::Key_Escape); },
             [&] { Click("Sampling"); });
  EXPECT_EQ(sampling.Grid().RowCount(), 500);
}

TEST_F(InputFormTest, SelangAkarRefusesBadStartValuesWithOneBox) {
  Open(dialog);
  Type(W<QLineEdit>("Eb0"), "x");
  Click("Sampling");
  EXPECT_EQ(main.BoxTexts(), Texts{"Nilai Tebakan belum valid !"});
  EXPECT_FALSE(sampling.isVisible());
  // The flag is cleared again: a valid confirmation goes through.
  Type(W<QLineEdit>("Eb0"), "4");
  Click("OKBtn");
  EXPECT_EQ(main.boxes.size(), 1u);
  EXPECT_EQ(shell.created, 1);
}

// --- Typed functions ---

TEST_F(InputFormTest, ATypedFunctionShowsItsDerivativeAndTakesOneTypedByHand) {
  Open(dialog);
  auto* dfx = W<QLineEdit>("EDfx");
  auto* own = W<QPushButton>("BDfx");
  auto* note = W<QLabel>("LDfxNote");
  Type(W<QComboBox>("CBFungsi"), "x^3 - 2x - 5");
  EXPECT_EQ(dfx->text(), "3x^2 - 2");
  EXPECT_TRUE(dfx->isEnabled());
  EXPECT_TRUE(dfx->isReadOnly());
  EXPECT_TRUE(own->isEnabled());
  EXPECT_EQ(note->text(), "");

  Click("BDfx");
  EXPECT_TRUE(own->isChecked());
  EXPECT_FALSE(dfx->isReadOnly());
  EXPECT_EQ(dfx->text(), "") << "written by hand";
  EXPECT_TRUE(dfx->hasFocus());
  Type(dfx, "3x^2");
  // Compared on [a0, b0] = [0.5, 4] from its first point on.
  EXPECT_EQ(note->text(),
            "f'(x) yang diketik berbeda dengan turunan f(x): di x = 0.5 nilainya 0.75, turunan f(x) "
            "bernilai -1.25");
  Type(W<QLineEdit>("Ea0"), "1");
  EXPECT_EQ(note->text(),
            "f'(x) yang diketik berbeda dengan turunan f(x): di x = 1 nilainya 3, turunan f(x) "
            "bernilai 1")
      << "the check follows the interval";
  Type(dfx, "3*x*x - 2");
  EXPECT_EQ(note->text(), "");

  // Released, the line shows the derived f'(x) again.
  Click("BDfx");
  EXPECT_FALSE(own->isChecked());
  EXPECT_EQ(dfx->text(), "3x^2 - 2");
  EXPECT_TRUE(dfx->isReadOnly());

  // A catalogue function has its own derivative: nothing to show or to type.
  Type(W<QComboBox>("CBFungsi"), "x^2-2x-3");
  EXPECT_EQ(dfx->text(), "");
  EXPECT_FALSE(dfx->isEnabled());
  EXPECT_FALSE(own->isEnabled());
}

TEST_F(InputFormTest, TheSlopeOfGAtX0StandsBesideTheGBox) {
  Open(dialog);
  Choose("Lelaran Langsung");
  auto* slope = W<QLabel>("LGSlope");
  auto* warning = W<QLabel>("LGNote");
  Type(W<QLineEdit>("Ea0"), "3");
  // AKAR(2x+3) at 3: 1/3.
  EXPECT_EQ(slope->text(), "|g'(x0)| = 0.333333");
  EXPECT_EQ(warning->text(), "");
  QComboBox* gx = W<QComboBox>("CBGx");
  gx->setCurrentIndex(2);  // (x[r]^2 -3)/2, whose slope at 3 is 3
  EXPECT_EQ(slope->text(), "|g'(x0)| = 3");
  EXPECT_EQ(warning->text(), "kemungkinan divergen");
  Type(gx, "3/(x-2)");
  EXPECT_EQ(slope->text(), "|g'(x0)| = 3");
  Type(W<QLineEdit>("Ea0"), "-1");
  EXPECT_EQ(slope->text(), "|g'(x0)| = 0.333333");
  EXPECT_EQ(warning->text(), "");
  Type(gx, "3/(x-2");
  EXPECT_EQ(slope->text(), "") << "nothing to say of a g that cannot be read";
  Choose("Bagidua");
  EXPECT_EQ(slope->text(), "");
}

// A confirmed typed function fits the view before its start picture and goes to the front of
// the kept list; a catalogue function leaves the view as it was.
TEST_F(InputFormTest, ATypedRunIsFittedAndKept) {
  std::vector<KeptFunction> stored;
  int saves = 0;
  dialog.SetKeptFunctions({{"e^x-4x", "", ""}}, [&](const std::vector<KeptFunction>& kept) {
    stored = kept;
    ++saves;
  });
  Open(dialog);
  Choose("Newton-Raphson");
  Type(W<QComboBox>("CBFungsi"), "x^3 - 2x - 5");
  Click("BDfx");
  Type(W<QLineEdit>("EDfx"), "3x^2 - 2");
  Type(W<QLineEdit>("Ea0"), "2");
  Click("OKBtn");
  EXPECT_EQ(main.BoxTexts(), Texts{});
  EXPECT_EQ(shell.created, 1);
  EXPECT_EQ(shell.fitted, 1);
  ASSERT_EQ(saves, 1);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].f, "x^3 - 2x - 5");
  EXPECT_EQ(stored[0].dfx, "3x^2 - 2");
  EXPECT_EQ(stored[1].f, "e^x-4x");

  Open(dialog);
  EXPECT_EQ(W<QComboBox>("CBFungsi")->currentText(), "x^3 - 2x - 5");
  EXPECT_TRUE(W<QPushButton>("BDfx")->isChecked()) << "its own f'(x) comes back with it";
  EXPECT_EQ(W<QLineEdit>("EDfx")->text(), "3x^2 - 2");
  Type(W<QComboBox>("CBFungsi"), "x^2-2x-3");
  Click("OKBtn");
  EXPECT_EQ(shell.fitted, 1);
}

// The kept functions follow the catalogue's in the list; the context menu of the list and of
// the box removes one, and the list is stored without it.
TEST_F(InputFormTest, AKeptFunctionIsRemovedFromItsContextMenu) {
  std::vector<KeptFunction> stored;
  dialog.SetKeptFunctions({{"x^3-2x-5", "", ""}, {"e^x-4x", "", ""}},
                          [&](const std::vector<KeptFunction>& kept) { stored = kept; });
  Open(dialog);
  QComboBox* fungsi = W<QComboBox>("CBFungsi");
  const int count = fungsi->count();
  EXPECT_EQ(fungsi->itemText(count - 2), "x^3-2x-5");
  EXPECT_EQ(fungsi->itemText(count - 1), "e^x-4x");
  EXPECT_EQ(dialog.KeptFunctionMenu("x^2-2x-3", nullptr), nullptr) << "the catalogue's stay";

  std::unique_ptr<QMenu> menu(dialog.KeptFunctionMenu("e^x-4x", nullptr));
  ASSERT_TRUE(menu);
  ASSERT_EQ(menu->actions().size(), 1);
  EXPECT_EQ(menu->actions()[0]->text(), "&Hapus dari daftar");
  menu->actions()[0]->trigger();
  EXPECT_EQ(stored, (std::vector<KeptFunction>{{"x^3-2x-5", "", ""}}));
  EXPECT_EQ(fungsi->findText("e^x-4x"), -1);

  // The box's own menu, with the kept function shown in it.
  fungsi->setCurrentIndex(fungsi->findText("x^3-2x-5"));
  QTimer timer;
  timer.setSingleShot(true);
  bool found = false;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr);
    for (QAction* a : popup->actions()) {
      if (a->text() != "&Hapus dari daftar") continue;
      found = true;
      popup->close();
      a->trigger();
    }
    if (!found) popup->close();
  });
  timer.start(0);
  emit fungsi->lineEdit()->customContextMenuRequested(QPoint(5, 5));
  EXPECT_TRUE(found);
  EXPECT_EQ(stored, std::vector<KeptFunction>{});
  EXPECT_EQ(fungsi->currentText(), "x^3-2x-5") << "the text typed stays to be confirmed";
}

TEST_F(InputFormTest, SelangAkarListsTheSignsOfATypedFunction) {
  Open(dialog);
  Type(W<QComboBox>("CBFungsi"), "x^3 - 2x - 5");
  const QAbstractItemModel* model = sampling.SG->model();
  WhileModal(
      [&](QWidget& shown) {
        EXPECT_EQ(&shown, &sampling);
        EXPECT_EQ(model->rowCount(), 351);
        // The root 2.0946 lies between 2.09 and 2.10.
        EXPECT_EQ(model->index(159, 0).data().toString(), "   2.0900000");
        EXPECT_EQ(model->index(159, 1).data().toString(), "    -");
        EXPECT_EQ(model->index(160, 1).data().toString(), "    +");
        QTest::mouseClick(sampling.CloseBtn, Qt::LeftButton);
      },
      [&] { Click("Sampling"); });
  EXPECT_EQ(main.BoxTexts(), Texts{});
  EXPECT_FALSE(engine.Pnl.TypedF) << "the run keeps its own function";
  EXPECT_EQ(engine.Pnl.FunctionNo, 1);
}

}  // namespace
}  // namespace veldar::testing
