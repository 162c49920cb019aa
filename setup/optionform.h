// The options dialog ("Pilihan"): the graph window's view, the tables' number format, the
// animation speed and the step of the root-interval search. It may be confirmed while a step
// of the run animates: the view is rebuilt through the graph's one rebuild path, the speed
// holds from the next animation and the number format from the next cell written.
#pragma once

#include <QDialog>

#include <functional>
#include <memory>

#include "engine/engine.h"

namespace Ui {
class OptionForm;
}

namespace veldar {

class GraphViewSettings;
class Shell;

class TOptionForm final : public QDialog {
 public:
  // `graph` gives the graph window's view, null while the window does not exist.
  TOptionForm(Engine& engine, Shell& shell, std::function<GraphViewSettings*()> graph,
              QWidget* parent = nullptr);
  ~TOptionForm() override;

  // The speed the dialog shows when it opens next (it keeps the speed last shown).
  void SetSpeed(int speed);

  // --- Handlers ---
  void FormActivate();
  void SEnWidthChange();
  void OKBtnClick();

 protected:
  void showEvent(QShowEvent* event) override;
  // A new language: the form's texts again, what the fields hold kept.
  void changeEvent(QEvent* event) override;

 private:
  void NameFields();
  std::unique_ptr<Ui::OptionForm> ui;
  Engine& engine_;
  Shell& shell_;
  std::function<GraphViewSettings*()> graph_;
};

}  // namespace veldar
