#include "view/looks.h"

#include "view/art.h"

SpriteSheet PreparedSheet(Look look) {
    SpriteSheet sheet{LoadArt(look == Look::ColourSafe ? "komasrc_safe.xpm" : "komasrc.xpm"), {}};
    sheet.PrepareSprites();
    return sheet;
}
