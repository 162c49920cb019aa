// The About box: the program's icon, its title picture and full title, and three credit lines
// that name the program, its version and the year.
#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace veldar {

class BevelPanel;

class TAboutBox : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(veldar::TAboutBox)

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  // The 360 x 80 title picture: the name over a curve that crosses its axis at the root.
  static QPixmap TitlePicture();

  BevelPanel* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* TitleImage = nullptr;
  QLabel* Label3 = nullptr;
  BevelPanel* Panel2 = nullptr;
  QLabel* Credits[3] = {};
  QPushButton* OKButton = nullptr;
};

}  // namespace veldar
