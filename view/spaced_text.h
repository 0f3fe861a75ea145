#pragma once

#include <QFont>
#include <QString>

// `first` and `second` with blanks between them, as many as it takes for
// their glyphs, drawn in `font`, to stand at least a line's height apart,
// so that two marks read as two whatever font draws them.
QString SpacedApart(const QFont& font, const QString& first, const QString& second);
