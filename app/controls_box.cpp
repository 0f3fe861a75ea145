#include "app/controls_box.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include "app/input/controls.h"
#include "app/startup/identity.h"
#include "view/placement.h"
#include "view/skin.h"
#include "view/window_scale.h"

namespace {

// The box's texts, in the language the game speaks.
struct ControlsBox {
    Q_DECLARE_TR_FUNCTIONS(ControlsBox)
};

QLabel* Label(const QString& text, QWidget* parent, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(false);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// The lines of the controls; `setIn` pixels before the keys of a line under a heading.
void AddRows(QGridLayout* grid, const std::vector<ShownControl>& controls, QWidget* page,
             int setIn) {
    for (const ShownControl& control : controls) {
        const int row = grid->rowCount();
        QLabel* keys = Label(control.keys, page, true);
        if (control.setIn) keys->setIndent(setIn);
        grid->addWidget(keys, row, 0);
        if (!control.does.isEmpty()) grid->addWidget(Label(control.does, page), row, 1);
    }
}

}  // namespace

TControlsBox::TControlsBox(QWidget* owner, const Bindings& bindings) : QDialog(owner) {
    setObjectName("controlsBox");
    setFont(AtWindowScale(DefaultFont(), owner));
    setWindowTitle(ProgramName);

    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    const int gap = fontMetrics().height(), setIn = fontMetrics().horizontalAdvance("MM");
    grid->setHorizontalSpacing(gap);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    grid->addWidget(Label(QString("%1 %2").arg(ProgramName, ProgramVersion), page, true), 0, 0, 1,
                    2);
    grid->setRowMinimumHeight(1, gap / 2);
    AddRows(grid, KeyLines(bindings), page, setIn);
    grid->setRowMinimumHeight(grid->rowCount(), gap / 2);
    //: ja: ゲームコントローラー
    grid->addWidget(Label(ControlsBox::tr("A game controller"), page, true), grid->rowCount(), 0, 1,
                    2);
    AddRows(grid, PadLines(bindings), page, setIn);
    grid->setRowMinimumHeight(grid->rowCount(), gap / 2);
    const QString home = HomePage().toString().toHtmlEscaped();
    auto* link = new QLabel(QString("<a href=\"%1\">%1</a>").arg(home), page);
    link->setObjectName("homePage");
    link->setTextFormat(Qt::RichText);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setOpenExternalLinks(true);
    grid->addWidget(link, grid->rowCount(), 0, 1, 2);

    auto* area = new QScrollArea(this);
    area->setObjectName("controlsArea");
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(page);
    area->setWidgetResizable(true);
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
    layout->addWidget(area);
    layout->addWidget(buttons);
    FitOnScreen();
}

// As large as the rows ask for, but no larger than the screen's available
// area; there the rows scroll.
void TControlsBox::FitOnScreen() {
    auto* area = findChild<QScrollArea*>("controlsArea");
    QWidget* page = area->widget();
    const QMargins margins = layout()->contentsMargins();
    const int between = layout()->spacing();
    const QSize buttons = findChild<QDialogButtonBox*>()->sizeHint();
    const QSize rows = page->sizeHint();
    QSize wanted(std::max(rows.width(), buttons.width()),
                 rows.height() + between + buttons.height());
    wanted += QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
    const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen();
    if (shown) {
        const QSize room = shown->availableGeometry().size() - WindowFrameAllowance;
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // A scroll bar across takes room down, one down room across.
        const bool across = wanted.width() > room.width();
        const bool down = wanted.height() + (across ? bar : 0) > room.height();
        if (down) wanted.rwidth() += bar;
        if (across || (down && wanted.width() > room.width())) wanted.rheight() += bar;
        wanted = wanted.boundedTo(room);
    }
    resize(wanted);
}

void TControlsBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    const QWidget* owner = parentWidget();
    PlaceOnScreen(*this, owner ? std::optional(owner->frameGeometry().center()) : std::nullopt);
}
