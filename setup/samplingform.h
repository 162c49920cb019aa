// The sampling window ("Sampling"): the list of the root-interval search, x at equal steps with
// the sign of f(x) there, to help choose an interval.
#pragma once

#include <QCoreApplication>
#include <QDialog>

#include <memory>

#include "engine/tables.h"

class QPushButton;
class QTableView;

namespace veldar {

class SamplingModel;

class TSamplingForm final : public QDialog, private GridObserver {
  Q_DECLARE_TR_FUNCTIONS(veldar::TSamplingForm)

 public:
  static constexpr int DesignRows = 500;

  explicit TSamplingForm(QWidget* parent = nullptr);
  ~TSamplingForm() override;

  // The search writes its rows here. From the first change of the grid's shape until the list
  // is shown the mouse cursor is the hourglass, and the view learns of the rows once.
  TextGrid& Grid() { return grid_; }
  // The search has filled the grid: the view takes the rows, the cursor is normal again.
  void ListFilled();
  // ListFilled, then the window modally until the user closes it.
  void ShowList();

  QTableView* SG = nullptr;
  QPushButton* CloseBtn = nullptr;  // "&Tutup"

 protected:
  void done(int result) override;

 private:
  void FormCreate();
  void FormClose();
  void GridAboutToReshape() override;
  void GridReshaped() override {}
  void CellChanged(int, int) override {}

  TextGrid grid_{2, DesignRows};
  std::unique_ptr<SamplingModel> model_;
  bool filling_ = false;
};

}  // namespace veldar
