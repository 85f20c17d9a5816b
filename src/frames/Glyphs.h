#pragma once
// The 15 x 15 toolbar glyphs of the category views, drawn once: a green plus
// (add), a pencil (edit) and a red cross (delete).

#include <QPixmap>

namespace glyphs {

inline constexpr int kSize = 15;

QPixmap add();
QPixmap edit();
QPixmap remove();

} // namespace glyphs
