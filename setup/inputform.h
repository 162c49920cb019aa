// The parameter dialog ("Parameter Eksekusi"), in which the user defines and confirms a run. Its
// logic is ParameterLogic's, which the batch line shares: the dialog copies its controls into
// ParameterFields, calls the handler there and shows the fields again.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

#include "engine/engine.h"
#include "setup/parameters.h"

class QMenu;

namespace Ui {
class InputForm;
}

namespace veldar {

class Shell;
class TSamplingForm;

class TInputForm final : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(veldar::TInputForm)

 public:
  // The root-interval search shows its list in the window `samplingForm` gives.
  TInputForm(Engine& engine, Shell& shell, std::function<TSamplingForm&()> samplingForm,
             QWidget* parent = nullptr);
  ~TInputForm() override;

  // --- Handlers ---
  void FormActivate();
  void CBMetodeChange();
  void CBFungsiChange();
  void CBE1Click();
  void CBE2Click();
  void OKBtnClick();
  void BatalBtnClick();
  void PilihanClick();
  void SamplingClick();
  // "&Ketik f'(x)": the f'(x) line takes the user's own f'(x), or shows the derived one again.
  void BDfxClick();
  // The f'(x) line, the g(x) box or a start value changed: the notes follow.
  void NotesChange();

  const ParameterLogic& Logic() const { return logic_; }

  // The typed functions kept from past sessions; `changed` receives the list whenever a
  // confirmation or a removal changes it.
  void SetKeptFunctions(const std::vector<KeptFunction>& kept,
                        std::function<void(const std::vector<KeptFunction>&)> changed);
  // The context menu of a kept function in the function box ("Hapus dari daftar"); null for a
  // text that is no kept function. The caller owns the menu.
  QMenu* KeptFunctionMenu(const QString& text, QWidget* parent);

  // Every way of cancelling (the button, Esc, the title bar's close) runs BatalBtnClick.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  // A new language: the form's texts again, what the fields hold kept.
  void changeEvent(QEvent* event) override;

 private:
  void ReadFields();
  void ShowFields();
  void ShowKeptMenu(QWidget* over, const QPoint& pos, const QString& text, QMenu* menu);
  void NameFields();

  std::unique_ptr<Ui::InputForm> ui;
  Shell& shell_;
  std::function<TSamplingForm&()> samplingForm_;
  ParameterLogic logic_;
  ParameterFields fields_;
};

}  // namespace veldar
