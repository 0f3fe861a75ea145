#include "app/bindings_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "app/input/key_words.h"
#include "view/box_fit.h"
#include "view/skin.h"
#include "view/window_scale.h"

namespace {

// The dialog's texts, in the language the game speaks.
struct BindingsDialog {
    Q_DECLARE_TR_FUNCTIONS(BindingsDialog)
};

QString Named(Command command) {
    return QCoreApplication::translate("Controls", RowOf(command).binding);
}

template <typename T>
std::vector<T> Copied(std::span<const T> bound) {
    return {bound.begin(), bound.end()};
}

// What a place shows: the first of the command's keys, or the rest.
template <typename T, typename NameOf>
QString Shown(std::span<const T> bound, int index, NameOf name) {
    QStringList names;
    const size_t to = index == 0 ? std::min<size_t>(1, bound.size()) : bound.size();
    for (size_t i = static_cast<size_t>(index); i < to; ++i) names << name(bound[i]);
    return names.join(", ");
}

// A key or a button refused: another command has it.
QString TakenBy(const QString& name, Command holder, bool pad) {
    if (pad)
        //: ja: %1 ハ既ニ「%2」ノボタン。先ニ其方ニ別ノボタンヲ。
        return BindingsDialog::tr(
                   "%1 is the button of “%2” already: give that one another button first.")
            .arg(name, Named(holder));
    //: ja: %1 ハ既ニ「%2」ノキー。先ニ其方ニ別ノキーヲ。
    return BindingsDialog::tr("%1 is the key of “%2” already: give that one another key first.")
        .arg(name, Named(holder));
}

// The place of a command's first or second key after `bound` takes it: the
// first keeps the second beside it, the second keeps the first.
template <typename T, typename Same>
std::vector<T> WithPlaceTaken(const std::vector<T>& was, int index, const T& bound, Same same) {
    std::vector<T> now;
    if (index == 0) {
        now.push_back(bound);
        if (was.size() > 1 && !same(was[1], bound)) now.push_back(was[1]);
    } else {
        if (!was.empty()) now.push_back(was[0]);
        now.push_back(bound);
    }
    return now;
}

// The place cleared: of the first, the second moves up.
template <typename T>
std::vector<T> WithPlaceCleared(const std::vector<T>& was, int index) {
    std::vector<T> now;
    if (index == 1 && !was.empty()) now.push_back(was[0]);
    if (index == 0 && was.size() > 1) now.push_back(was[1]);
    return now;
}

// The four keys of play a preset gives, left, right, turn and drop; each
// keeps its arrow as its second key.
std::vector<std::vector<KeyChord>> PlayKeys(Qt::Key left, Qt::Key right, Qt::Key turn,
                                            Qt::Key drop) {
    const Qt::Key letters[] = {left, right, turn, drop};
    const Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
    std::vector<std::vector<KeyChord>> keys;
    for (int i = 0; i < 4; ++i) {
        keys.push_back({KeyChord::Plain(letters[i] ? letters[i] : arrows[i])});
        if (letters[i]) keys.back().push_back(KeyChord::Plain(arrows[i]));
    }
    return keys;
}
constexpr Command PlayCommands[] = {Command::Left, Command::Right, Command::Turn, Command::Drop};

// Of `candidates`, the nearest to `from` in the direction of an arrow key:
// along a row for left and right, to the nearest row for up and down.
QWidget* Nearest(const QWidget* from, const std::vector<QWidget*>& candidates, int key) {
    const QPoint at = from->mapTo(from->window(), from->rect().center());
    QWidget* nearest = nullptr;
    long best = 0;
    for (QWidget* candidate : candidates) {
        if (candidate == from || !candidate->isVisible() || !candidate->isEnabled()) continue;
        const QPoint to = candidate->mapTo(from->window(), candidate->rect().center());
        const int dx = to.x() - at.x(), dy = to.y() - at.y();
        const bool sameRow = std::abs(dy) < from->height() / 2;
        long distance;
        if (key == Qt::Key_Left || key == Qt::Key_Right) {
            if (!sameRow || (key == Qt::Key_Left ? dx >= 0 : dx <= 0)) continue;
            distance = std::abs(dx);
        } else {
            if (sameRow || (key == Qt::Key_Up ? dy >= 0 : dy <= 0)) continue;
            distance = long{std::abs(dy)} * 100000 + std::abs(dx);
        }
        if (!nearest || distance < best) nearest = candidate, best = distance;
    }
    return nearest;
}

}  // namespace

TBindingsDialog::TBindingsDialog(QWidget* owner, const Bindings& bindings)
    : QDialog(owner), chosen_(bindings) {
    setObjectName("bindingsDialog");
    //: ja: 操作
    setWindowTitle(BindingsDialog::tr("Controls"));

    auto* rows = new BoxRows;
    rows->SetRowSpacing(1.0 / 6);
    const auto heading = [](const QString& text) {
        auto* label = new QLabel(text);
        label->setAlignment(Qt::AlignCenter);
        return label;
    };
    //: ja: キー
    QLabel* keys = heading(BindingsDialog::tr("Keys"));
    //: ja: ゲームコントローラー
    QLabel* pad = heading(BindingsDialog::tr("Controller"));
    rows->AddRow({nullptr, {keys, 2}, {pad, 2}}, BoxRows::Heading);
    for (const CommandRow& row : CommandRows)
        if (row.binding) AddPlaces(*rows, row.command);

    message_ = new QLabel;
    message_->setObjectName("bindingsMessage");
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The presets, then the dialog's own buttons, on one line.
    bottom_ = new QHBoxLayout;
    //: ja: キー配置:
    bottom_->addWidget(new QLabel(BindingsDialog::tr("Presets:")));
    const auto preset = [&](const QString& name, const char* objectName,
                            std::vector<std::vector<KeyChord>> keys) {
        auto* button = new QPushButton(name);
        button->setObjectName(objectName);
        button->installEventFilter(this);
        connect(button, &QPushButton::clicked, this, [this, keys] { Preset(keys); });
        bottom_->addWidget(button);
    };
    //: ja: 矢印キー
    preset(BindingsDialog::tr("Arrows"), "arrows", PlayKeys({}, {}, {}, {}));
    preset("WASD", "wasd", PlayKeys(Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_S));
    preset("ZQSD (AZERTY)", "zqsd", PlayKeys(Qt::Key_Q, Qt::Key_D, Qt::Key_Z, Qt::Key_S));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::RestoreDefaults | QDialogButtonBox::Ok |
                                         QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            [this] {
                chosen_ = Bindings();
                Refresh();
                //: ja: 全テノキー・ボタンヲ元ニ戻シタ。
                Say(BindingsDialog::tr("Every key and button is back at its default."));
            });
    for (QAbstractButton* button : buttons->buttons()) button->installEventFilter(this);
    presetsGap_ = new QSpacerItem(0, 0);
    bottom_->addSpacerItem(presetsGap_);
    bottom_->addWidget(buttons, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rows);
    layout->addWidget(message_);
    layout->addLayout(bottom_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    Refresh();
    Say({});
    places_.front().button->setFocus();
    // Never smaller than two thirds of the window's own size, as the other boxes.
    FitBox(*this, *rows, AtWindowScale(DefaultFont(), owner), BoxRoom(owner),
           DefaultFont().pixelSize() * 2 / 3);
    OpenOverGame(*this);
}

void TBindingsDialog::AddPlaces(BoxRows& rows, Command command) {
    std::vector<BoxRows::Cell> cells{new QLabel(Named(command))};
    for (const bool pad : {false, true}) {
        for (int index = 0; index < 2; ++index) {
            auto* button = new QPushButton;
            button->setObjectName(
                QString("%1.%2%3").arg(RowOf(command).name, pad ? "pad" : "key").arg(index + 1));
            button->setAutoDefault(true);
            button->installEventFilter(this);
            const size_t place = places_.size();
            connect(button, &QPushButton::clicked, this, [this, place] { Listen(place); });
            cells.push_back(button);
            places_.push_back({command, pad, index, button});
        }
    }
    rows.AddRow(std::move(cells));
}

void TBindingsDialog::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() != QEvent::FontChange || !message_) return;
    // Every place as wide as the longest name of a button, in the words' size now.
    const QFontMetrics metrics(font());
    const int wide = metrics.horizontalAdvance(ButtonText(PadButton::RightShoulder) + "MM");
    for (const Place& place : places_) place.button->setMinimumWidth(wide);
    message_->setMinimumHeight(2 * metrics.lineSpacing());
    presetsGap_->changeSize(metrics.height(), 0);
    bottom_->invalidate();
}

void TBindingsDialog::Refresh() {
    for (size_t i = 0; i < places_.size(); ++i) {
        const Place& place = places_[i];
        QString text;
        if (listening_ == i)
            text = "…";
        else if (place.pad)
            text = Shown(chosen_.ButtonsOf(place.command), place.index, ButtonText);
        else
            text = Shown(chosen_.KeysOf(place.command), place.index, KeyName);
        place.button->setText(text);
    }
}

void TBindingsDialog::Say(const QString& message) {
    //: ja: Enter 又ハ A: 替エル・Delete 又ハ X: 消ス・Escape 又ハ B: 閉ジル
    const QString how =
        BindingsDialog::tr("Enter or A: change · Delete or X: clear · Escape or B: close");
    message_->setText(message.isEmpty() ? how : message);
}

void TBindingsDialog::Listen(size_t place) {
    listening_ = place;
    Refresh();
    const QString named = Named(places_[place].command);
    if (places_[place].pad)
        //: ja: 「%1」ノ新シイボタンヲ押ス。キーナラ元ノママ。
        Say(BindingsDialog::tr("Press the new button for “%1”; a key leaves it as it was.")
                .arg(named));
    else
        //: ja: 「%1」ノ新シイキーヲ押ス。Escape ナラ元ノママ。
        Say(BindingsDialog::tr("Press the new key for “%1”; Escape leaves it as it was.")
                .arg(named));
}

void TBindingsDialog::StopListening(const QString& message) {
    listening_.reset();
    Refresh();
    Say(message);
}

void TBindingsDialog::TakeKey(const KeyChord& key) {
    const Place& place = places_[*listening_];
    const std::vector<KeyChord> was = Copied(chosen_.KeysOf(place.command));
    if (const std::optional<Command> holder = chosen_.HolderOf(key, place.command))
        return StopListening(TakenBy(KeyName(key), *holder, false));
    if (place.index == 1 && !was.empty() && Overlap(was[0], key))
        //: ja: %1 ハ既ニ「%2」ノキー。
        return StopListening(BindingsDialog::tr("%1 is a key of “%2” already.")
                                 .arg(KeyName(key), Named(place.command)));
    chosen_.SetKeys(place.command, WithPlaceTaken(was, place.index, key, Overlap));
    StopListening({});
}

void TBindingsDialog::TakeButton(PadButton button) {
    const Place& place = places_[*listening_];
    const std::vector<PadButton> was = Copied(chosen_.ButtonsOf(place.command));
    const auto same = [](PadButton a, PadButton b) { return a == b; };
    if (const std::optional<Command> holder = chosen_.HolderOf(button, place.command))
        return StopListening(TakenBy(ButtonText(button), *holder, true));
    if (place.index == 1 && !was.empty() && was[0] == button)
        //: ja: %1 ハ既ニ「%2」ノボタン。
        return StopListening(BindingsDialog::tr("%1 is a button of “%2” already.")
                                 .arg(ButtonText(button), Named(place.command)));
    chosen_.SetButtons(place.command, WithPlaceTaken(was, place.index, button, same));
    StopListening({});
}

void TBindingsDialog::Clear(size_t index) {
    const Place& place = places_[index];
    if (!place.pad) {
        const std::vector<KeyChord> now =
            WithPlaceCleared(Copied(chosen_.KeysOf(place.command)), place.index);
        //: ja: 「%1」ニハキーガ要ル。
        if (now.empty())
            return Say(BindingsDialog::tr("“%1” needs a key.").arg(Named(place.command)));
        chosen_.SetKeys(place.command, now);
    } else {
        const std::vector<PadButton> now =
            WithPlaceCleared(Copied(chosen_.ButtonsOf(place.command)), place.index);
        if (now.empty() && !Bindings().ButtonsOf(place.command).empty())
            //: ja: 「%1」ニハボタンガ要ル。コントローラーデモ遊ベル様ニ。
            return Say(BindingsDialog::tr("“%1” needs a button, for the game to be played by a "
                                          "controller.")
                           .arg(Named(place.command)));
        chosen_.SetButtons(place.command, now);
    }
    Refresh();
    Say({});
}

void TBindingsDialog::Preset(const std::vector<std::vector<KeyChord>>& keys) {
    Bindings preset = chosen_;
    for (size_t i = 0; i < std::size(PlayCommands); ++i) preset.SetKeys(PlayCommands[i], keys[i]);
    for (size_t i = 0; i < std::size(PlayCommands); ++i)
        for (const KeyChord& key : keys[i])
            if (const std::optional<Command> holder = preset.HolderOf(key, PlayCommands[i]))
                return Say(TakenBy(KeyName(key), *holder, false));
    chosen_ = preset;
    Refresh();
    Say({});
}

std::optional<size_t> TBindingsDialog::FocusedPlace() const {
    for (size_t i = 0; i < places_.size(); ++i)
        if (places_[i].button == focusWidget()) return i;
    return std::nullopt;
}

void TBindingsDialog::MoveFocus(int key) {
    QWidget* from = focusWidget();
    if (!from) return;
    const QList<QPushButton*> all = findChildren<QPushButton*>();
    if (QWidget* to = Nearest(from, {all.begin(), all.end()}, key))
        to->setFocus(Qt::TabFocusReason);
}

bool TBindingsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(watched, event);
    auto* press = static_cast<QKeyEvent*>(event);
    if (listening_) {
        // Every key is the new one, none a shortcut of the dialog's.
        event->accept();
        if (event->type() == QEvent::ShortcutOverride || press->isAutoRepeat()) return true;
        if (press->key() == Qt::Key_Escape && press->modifiers() == Qt::NoModifier) {
            StopListening({});
        } else if (places_[*listening_].pad) {
            StopListening({});
        } else if (const std::optional<KeyChord> key =
                       KeyOfPress(press->keyCombination(), press->text())) {
            TakeKey(*key);
        } else if (!IsModifierKey(press->key())) {
            //: ja: 其ノキーハ残セナイ。別ノキーヲ。
            StopListening(BindingsDialog::tr("That key cannot be kept: choose another."));
        }
        return true;
    }
    if (event->type() != QEvent::KeyPress || press->modifiers() & ~Qt::KeypadModifier) return false;
    switch (press->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            MoveFocus(press->key());
            return true;
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            if (const std::optional<size_t> place = FocusedPlace()) Clear(*place);
            return true;
        default:
            return false;
    }
}

bool TBindingsDialog::TakePadPress(PadPress press) {
    if (listening_) {
        if (press.repeat || press.button == PadButton::StickUp) return true;
        if (!places_[*listening_].pad)
            StopListening({});
        else
            TakeButton(press.button);
        return true;
    }
    if (press.button != PadButton::X) return false;
    if (const std::optional<size_t> place = FocusedPlace()) Clear(*place);
    return true;
}
