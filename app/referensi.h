// The list of the course's reference books: five titles, each with what is known of its
// authors and publisher.
#pragma once

#include <QCoreApplication>
#include <QDialog>

class QLabel;
class QPushButton;

namespace veldar {

class FrameBevel;

class TReferensi : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(veldar::TReferensi)

 public:
  static constexpr int kBookCount = 5;

  explicit TReferensi(QWidget* parent = nullptr);

  FrameBevel* Bevel1 = nullptr;
  QLabel* Titles[kBookCount] = {};
  QLabel* Authors[kBookCount] = {};
  QPushButton* Tutup = nullptr;
};

}  // namespace veldar
