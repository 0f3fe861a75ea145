#include "app/controls_box.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <vector>

#include "app/startup/identity.h"
#include "view/box_fit.h"
#include "view/skin.h"
#include "view/window_scale.h"

namespace {

// The box's texts, in the language the game speaks.
struct ControlsBox {
    Q_DECLARE_TR_FUNCTIONS(ControlsBox)
};

QLabel* Label(const QString& text, bool bold = false) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The rows of the controls: the keys, and what they do; a row that does
// nothing itself heads the rows set in under it.
void AddRows(BoxRows& rows, const std::vector<ShownControl>& controls) {
    for (const ShownControl& control : controls) {
        QLabel* keys = Label(control.keys, true);
        if (control.does.isEmpty())
            rows.AddRow({keys}, BoxRows::Heading);
        else
            rows.AddRow({keys, Label(control.does)},
                        control.setIn ? BoxRows::SetIn : BoxRows::Plain);
    }
}

}  // namespace

TControlsBox::TControlsBox(QWidget* owner, const Bindings& bindings, ControlsFor which)
    : QDialog(owner) {
    setObjectName("controlsBox");
    setWindowTitle(ProgramName);

    auto* rows = new BoxRows(this);
    rows->setObjectName("controlsRows");
    rows->AddRow({Label(QString("%1 %2").arg(ProgramName, ProgramVersion), true)});
    rows->AddGap();
    AddRows(*rows, KeyLines(bindings, which));
    rows->AddGap();
    //: ja: ゲームコントローラー
    rows->AddRow({Label(ControlsBox::tr("A game controller"), true)}, BoxRows::Heading);
    AddRows(*rows, PadLines(bindings, which));
    rows->AddGap();
    const QString home = HomePage().toString().toHtmlEscaped();
    auto* link = new QLabel(QString("<a href=\"%1\">%1</a>").arg(home));
    link->setObjectName("homePage");
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setOpenExternalLinks(true);
    rows->AddRow({link});

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    //: ja: キー・ボタン…
    QPushButton* change =
        buttons->addButton(ControlsBox::tr("Keys and buttons…"), QDialogButtonBox::ActionRole);
    change->setObjectName("changeControls");
    connect(change, &QPushButton::clicked, this, [this] { done(ChangeControls); });
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setDefault(true);
    ok->setFocus();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rows);
    layout->addWidget(buttons);
    // Never smaller than two thirds of the window's own size, still read at a glance.
    FitBox(*this, *rows, AtWindowScale(DefaultFont(), owner), BoxRoom(owner),
           DefaultFont().pixelSize() * 2 / 3);
    OpenOverGame(*this);
}
