#pragma once

#include <QFont>
#include <QString>

// `first` and `second` with blanks between them: one, or as many as it
// takes for their glyphs, drawn in `font`, to stand at least `gap` pixels
// apart, whatever room the glyphs of that font leave beside them.
QString SpacedApart(const QFont& font, const QString& first, const QString& second, int gap = 0);
