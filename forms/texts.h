// The translation context of the texts that several windows share: the close button, the box
// titles, the picture commands and the printed table's title. Each window's own texts go through
// its class's tr().
#pragma once

#include <QCoreApplication>

namespace veldar {

class SharedTexts {
  Q_DECLARE_TR_FUNCTIONS(veldar::SharedTexts)
};

}  // namespace veldar
