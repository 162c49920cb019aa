// The parameter dialog ("Parameter Eksekusi"), in which the user defines and confirms a run. Its
// logic is ParameterLogic's, which the batch line shares: the dialog copies its controls into
// ParameterFields, calls the handler there and shows the fields again.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "engine/engine.h"
#include "setup/parameters.h"

namespace Ui {
class InputForm;
}

namespace veldar {

class Shell;
class TSamplingForm;

class TInputForm final : public QDialog {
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

  const ParameterLogic& Logic() const { return logic_; }

  // Every way of cancelling (the button, Esc, the title bar's close) runs BatalBtnClick.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  // A new language: the form's texts again, what the fields hold kept.
  void changeEvent(QEvent* event) override;

 private:
  void ReadFields();
  void ShowFields();
  void NameFields();

  std::unique_ptr<Ui::InputForm> ui;
  Shell& shell_;
  std::function<TSamplingForm&()> samplingForm_;
  ParameterLogic logic_;
  ParameterFields fields_;
};

}  // namespace veldar
