#include "forms/fonts.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

namespace veldar {
namespace {

// The cell height of these faces is about 1.15 em; Qt sizes fonts by the em.
int EmPixels(int cellHeight) { return std::max(1, static_cast<int>(std::lround(cellHeight / 1.15))); }

QFont Face(const QString& family, const QString& fallback, int cellHeight, bool bold) {
  QFont font(family);
  font.setFamilies({family, fallback});
  font.setPixelSize(EmPixels(cellHeight));
  font.setBold(bold);
  return font;
}

}  // namespace

QFont SystemFont(int cellHeight) { return SansFont(cellHeight, true); }

QFont SansFont(int cellHeight, bool bold) {
  return Face(QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"), cellHeight, bold);
}

QFont SerifFont(int cellHeight, bool bold) {
  return Face(QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif"), cellHeight, bold);
}

}  // namespace veldar
