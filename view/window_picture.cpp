#include "view/window_picture.h"

#include <QLabel>

#include "view/picture.h"
#include "view/skin.h"
#include "view/window_scale.h"

WindowPicture::WindowPicture(int scale)
    : form_(nullptr, Qt::FramelessWindowHint),
      controls_(CreateMainControls(&form_)),
      drawing_(controls_) {
    form_.setFont(DefaultFont());
    form_.setAttribute(Qt::WA_DontShowOnScreen);
    ScaleWindow(&form_, MainWindowPlaces, scale);
    form_.setFixedSize(SizeOf(MainWindowPlaces) * scale);
    SetRightAnchoredText(controls_.Labelp, controls_.Labelp->text());
}

QImage WindowPicture::Grab() {
    QImage picture(form_.size(), QImage::Format_RGB32);
    form_.render(&picture);
    return picture;
}
