// The list of the course's reference books.
#pragma once

#include <QDialog>

namespace veldar {

class TReferensi : public QDialog {
 public:
  explicit TReferensi(QWidget* parent = nullptr);
};

}  // namespace veldar
