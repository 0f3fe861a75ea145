#include "view/layout.h"

#include <QLabel>

#include "game/game.h"
#include "view/art.h"
#include "view/draglabel.h"
#include "view/label.h"
#include "view/picture.h"
#include "view/skin.h"
#include "view/speedbutton.h"
#include "view/table_names.h"

namespace {

// Names the control and puts it at its place in the main window.
template <typename Control>
Control* Place(Control* control, const char* name) {
    return PutInPlace(control, name, MainWindowPlaces);
}

QImage Blank(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::black);
    return picture;
}

TImage* Picture(QWidget* form, const char* name, const QImage& picture, bool opaque = true) {
    return Place(new TImage(form, picture, opaque), name);
}

// A picture control that its owner draws into, black until then.
TImage* Picture(QWidget* form, const char* name) {
    return Picture(form, name, Blank(PlaceOf(MainWindowPlaces, name).size()));
}

template <typename Label = TLabel>
Label* MakeLabel(QWidget* form, const char* name, ControlPlaces places, const QString& text,
                 Qt::Alignment align) {
    auto* label = PutInPlace(new Label(text, form), name, places);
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

template <typename Label = TLabel>
Label* MakeLabel(QWidget* form, const char* name, const QString& text, Qt::Alignment align) {
    return MakeLabel<Label>(form, name, MainWindowPlaces, text, align);
}

}  // namespace

TLabel* MakeGameLabel(QWidget* form, const char* name, ControlPlaces places, const QString& text,
                      Qt::Alignment align) {
    return MakeLabel(form, name, places, text, align);
}

MainControls CreateMainControls(QWidget* form) {
    MainControls c;
    c.Image1 = Picture(form, "Image1");
    c.SpeedButton6 = Place(new TSpeedButton(form, LoadArt("close.xpm")), "SpeedButton6");
    c.Label1 = MakeLabel<TDragLabel>(form, "Label1", "Wispet", Qt::AlignLeft | Qt::AlignVCenter);
    c.Label1->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    c.Image2 = Picture(form, "Image2", LoadArt("image2.xpm"));
    c.main = Picture(form, "main");
    c.Labelp = MakeLabel(form, "Labelp", QString(), Qt::AlignRight | Qt::AlignTop);
    c.next1 = Picture(form, "next1", LoadArt("next.xpm"));
    c.next2 = Picture(form, "next2", LoadArt("next.xpm"));
    c.Image3 = Picture(form, "Image3", WithTransparentKey(LoadArt("image3.xpm")), false);
    c.labels =
        MakeLabel(form, "labels", QString::fromUtf8(PromptText), Qt::AlignHCenter | Qt::AlignTop);
    auto* names = MakeLabel<TTableNames>(form, "Labelhn", QString(), Qt::AlignLeft | Qt::AlignTop);
    c.Labelhn = names;
    c.Labelhs = MakeLabel(form, "Labelhs", QString(), Qt::AlignRight | Qt::AlignTop);
    names->KeepClearOf(c.Labelhs, NamesColumn);
    c.Label2 =
        MakeLabel(form, "Label2", QString::fromUtf8(GameOverText), Qt::AlignHCenter | Qt::AlignTop);
    c.deathbar = Picture(form, "deathbar");
    c.Image4 = Picture(form, "Image4", LoadArt("pause.xpm"));
    c.Label3 =
        MakeLabel(form, "Label3", QString::fromUtf8(PausedText), Qt::AlignHCenter | Qt::AlignTop);
    c.Label4 = MakeLabel(form, "Label4", QString::fromUtf8(ResumePromptText),
                         Qt::AlignHCenter | Qt::AlignTop);
    for (QWidget* cover : {static_cast<QWidget*>(c.Image4), static_cast<QWidget*>(c.Label3),
                           static_cast<QWidget*>(c.Label4)})
        cover->hide();
    SetRightAnchoredText(c.Labelp, "0" + QString::fromUtf8(ScoreSuffix));
    return c;
}
