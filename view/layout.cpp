#include "view/layout.h"

#include <QLabel>

#include "game/game.h"
#include "view/art.h"
#include "view/draglabel.h"
#include "view/label.h"
#include "view/picture.h"
#include "view/skin.h"
#include "view/speedbutton.h"

namespace {

template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

TImage* Picture(QWidget* form, const char* name, QRect geometry, const QImage& picture,
                bool opaque = true) {
    return Place(new TImage(form, picture, opaque), name, geometry);
}

QImage Blank(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

template <typename Label = TLabel>
Label* MakeLabel(QWidget* form, const char* name, QRect geometry, const QString& text,
                 Qt::Alignment align) {
    auto* label = Place(new Label(text, form), name, geometry);
    label->setAlignment(align);
    label->setTextFormat(Qt::PlainText);
    label->setFont(LabelFont());
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    label->setAutoFillBackground(false);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

}  // namespace

TLabel* MakeGameLabel(QWidget* form, const char* name, QRect geometry, const QString& text,
                      Qt::Alignment align) {
    return MakeLabel(form, name, geometry, text, align);
}

MainControls CreateMainControls(QWidget* form) {
    MainControls c;
    c.Image1 = Picture(form, "Image1", QRect(0, 0, 120, 267), Blank(QSize(120, 267)));
    c.SpeedButton6 =
        Place(new TSpeedButton(form, LoadArt("close.xpm")), "SpeedButton6", QRect(100, 3, 16, 16));
    c.Label1 = MakeLabel<TDragLabel>(form, "Label1", QRect(10, 3, 79, 16), "Wispet",
                                     Qt::AlignLeft | Qt::AlignVCenter);
    c.Label1->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    c.Image2 = Picture(form, "Image2", QRect(6, 21, 108, 240), LoadArt("image2.xpm"));
    c.main = Picture(form, "main", QRect(12, 37, 96, 208), Blank(QSize(96, 208)));
    c.Labelp = MakeLabel(form, "Labelp", QRect(ScoreLabelRight, 248, 0, 12), QString(),
                         Qt::AlignRight | Qt::AlignTop);
    c.next1 = Picture(form, "next1", QRect(75, 21, 16, 16), LoadArt("next.xpm"));
    c.next2 = Picture(form, "next2", QRect(92, 21, 16, 16), LoadArt("next.xpm"));
    c.Image3 = Picture(form, "Image3", QRect(48, 25, 24, 11),
                       WithTransparentKey(LoadArt("image3.xpm")), false);
    c.labels = MakeLabel(form, "labels", QRect(10, 128, 99, 12), QString::fromUtf8(PromptText),
                         Qt::AlignHCenter | Qt::AlignTop);
    c.Labelhn = MakeLabel(form, "Labelhn", QRect(12, 104, 28, 137), QString(),
                          Qt::AlignLeft | Qt::AlignTop);
    c.Labelhs = MakeLabel(form, "Labelhs", QRect(44, 104, 65, 137), QString(),
                          Qt::AlignRight | Qt::AlignTop);
    c.Label2 = MakeLabel(form, "Label2", QRect(8, 72, 105, 12), QString::fromUtf8(GameOverText),
                         Qt::AlignHCenter | Qt::AlignTop);
    c.deathbar = Picture(form, "deathbar", QRect(12, 26, 28, 9), Blank(QSize(28, 9)));
    c.Image4 = Picture(form, "Image4", QRect(12, 37, 96, 208), LoadArt("pause.xpm"));
    c.Label3 = MakeLabel(form, "Label3", QRect(12, 97, 96, 12), QString::fromUtf8(PausedText),
                         Qt::AlignHCenter | Qt::AlignTop);
    c.Label4 = MakeLabel(form, "Label4", QRect(12, 115, 96, 12),
                         QString::fromUtf8(ResumePromptText), Qt::AlignHCenter | Qt::AlignTop);
    for (QWidget* cover : {static_cast<QWidget*>(c.Image4), static_cast<QWidget*>(c.Label3),
                           static_cast<QWidget*>(c.Label4)})
        cover->hide();
    SetRightAnchoredText(c.Labelp, "0" + QString::fromUtf8(ScoreSuffix), ScoreLabelRight);
    return c;
}
