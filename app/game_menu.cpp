#include "app/game_menu.h"

#include <QActionGroup>
#include <QCoreApplication>  // Q_DECLARE_TR_FUNCTIONS
#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include <algorithm>
#include <utility>
#include <vector>

#include "app/input/bindings.h"
#include "app/recording_entry.h"
#include "app/startup/language.h"
#include "view/skin.h"

namespace {

// The menu's texts, in the language the game speaks.
struct Menu {
    Q_DECLARE_TR_FUNCTIONS(Menu)
};

// Each language by its own name.
QString NameOf(Spoken language) {
    return language == Spoken::Japanese ? QStringLiteral("日本語") : QStringLiteral("English");
}

// The keys the menu goes through its entries with, whatever the player binds.
bool WorksTheMenu(Qt::Key key) {
    for (const Qt::Key own :
         {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right, Qt::Key_Return, Qt::Key_Enter,
          Qt::Key_Escape, Qt::Key_Space, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Home, Qt::Key_End,
          Qt::Key_PageUp, Qt::Key_PageDown})
        if (key == own) return true;
    return false;
}

// The entries' own keys choose them in the open menu too, whatever letters
// the language gives the entries: P the pause, M the sound, F1 the
// controls; the keys held with Ctrl or Alt, and those the menu goes
// through its entries with, are left to the menu.
class EntryKeys : public QObject {
  public:
    explicit EntryKeys(QMenu& menu) : menu_(menu) { menu.installEventFilter(this); }
    void Add(std::span<const KeyChord> keys, QAction* action) {
        for (const KeyChord& key : keys)
            if (!(key.chord.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                !WorksTheMenu(key.chord.key()))
                keys_.emplace_back(key, action);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &menu_ || event->type() != QEvent::KeyPress) return false;
        const auto& press = *static_cast<QKeyEvent*>(event);
        for (const auto& [key, action] : keys_) {
            if (!Matches(key, press) || !action->isEnabled()) continue;
            menu_.setActiveAction(action);
            QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(&menu_, &choose);
            return true;
        }
        return false;
    }

  private:
    QMenu& menu_;
    std::vector<std::pair<KeyChord, QAction*>> keys_;
};

// "2026-12-19 23:59", the end as the player's clock read it, from the
// recording's "2026-12-19T22:59:58.123Z +01:00".
QString LocalEndTime(const std::string& ended) {
    const QString text = QString::fromStdString(ended);
    QDateTime utc = QDateTime::fromString(text.section(' ', 0, 0), Qt::ISODateWithMs);
    const QString offset = text.section(' ', 1, 1);
    const int sign = offset.startsWith('-') ? -1 : 1;
    const int minutes = offset.mid(1, 2).toInt() * 60 + offset.mid(4, 2).toInt();
    return utc.addSecs(sign * minutes * 60).toUTC().toString("yyyy-MM-dd HH:mm");
}

// An item of a row's list, and what choosing it asks.
struct Item {
    QString text;
    Asked asked;
    std::optional<bool> checked = {};  // for one choice among the items
    bool enabled = true;
    bool lineBefore = false;
};

Item ItemOf(const RecordingEntry& entry, bool enabled = true) {
    return {entry.text, entry.asked, {}, enabled};
}

// The menu's entries as the rows and the offer have them, each with what it asks.
class Entries {
  public:
    Entries(QMenu& menu, const MenuOffer& offer, const Bindings& bindings)
        : menu_(menu), offer_(offer), bindings_(bindings), keys_(menu) {}

    void Add(const CommandRow& row) {
        if (row.menu.list == MenuList::None) return AddOne(row);
        QMenu* into = &menu_;
        if (row.menu.list == MenuList::Submenu) {
            into = menu_.addMenu(Text(row));
            into->setObjectName(QString(row.name) + "Menu");
            into->setFont(DefaultFont());
        }
        auto* choice = new QActionGroup(into);
        for (const Item& item : ItemsOf(row.command)) {
            if (item.lineBefore) into->addSeparator();
            QAction* action = into->addAction(item.text);
            action->setEnabled(item.enabled);
            if (item.checked) {
                action->setCheckable(true);
                action->setChecked(*item.checked);
                choice->addAction(action);
            }
            asks_.emplace_back(action, item.asked);
        }
        // A list of which nothing can be chosen now is greyed as a whole.
        const QList<QAction*> actions = into->actions();
        if (into != &menu_)
            into->setEnabled(std::any_of(actions.begin(), actions.end(), [](const QAction* a) {
                return !a->isSeparator() && a->isEnabled();
            }));
    }

    std::optional<Asked> Run(QPoint at) {
        if (opening_) menu_.setActiveAction(opening_);
        const QAction* chosen = menu_.exec(at);
        for (const auto& [action, asked] : asks_)
            if (action == chosen) return asked;
        return std::nullopt;
    }

  private:
    void AddOne(const CommandRow& row) {
        const bool watching = row.menu.enabled == MenuEntry::WhileWatching;
        if (watching && !offer_.playFromHere) return;
        QAction* action = menu_.addAction(Text(row) + Shortcut(row.command));
        action->setEnabled(watching ? *offer_.playFromHere
                                    : row.menu.enabled == MenuEntry::Always || offer_.gameRuns);
        if (row.option) {
            action->setCheckable(true);
            action->setChecked(offer_.options.*row.option);
        }
        // A running game's menu opens on the entry that is there for it: the pause.
        if (row.menu.enabled == MenuEntry::WhileAGameRuns && offer_.gameRuns) opening_ = action;
        keys_.Add(bindings_.KeysOf(row.command), action);
        asks_.emplace_back(action, Asked{row.command});
    }

    QString Text(const CommandRow& row) const {
        const bool paused = offer_.paused && row.menu.pausedText;
        return QCoreApplication::translate("Menu", paused ? row.menu.pausedText : row.menu.text);
    }

    // A player holding a controller is shown its button where it has one, no key.
    QString Shortcut(Command command) const {
        const QString shown =
            offer_.padLast ? bindings_.ShownButton(command) : bindings_.ShownKey(command);
        return shown.isEmpty() ? shown : "\t" + shown;
    }

    std::vector<Item> ItemsOf(Command list) const {
        std::vector<Item> items;
        if (list == Command::Sizes) {
            for (int scale = 1; scale <= offer_.largestScale; ++scale)
                //: ja: %1倍(&%1)
                items.push_back({Menu::tr("&%1×").arg(scale) +
                                     (scale == 1 ? Shortcut(Command::Size1) : QString()),
                                 {list, scale},
                                 scale == offer_.options.windowScale});
        } else if (list == Command::Language) {
            const Spoken desktop =
                SpokenFor(LanguageChoice::Desktop, QLocale::system().uiLanguages());
            for (const auto& [choice, text] :
                 {//: ja: デスクトップノ言語 (%1)
                  std::pair{LanguageChoice::Desktop,
                            Menu::tr("The &desktop's (%1)").arg(NameOf(desktop))},
                  std::pair{LanguageChoice::English, QStringLiteral("&English")},
                  std::pair{LanguageChoice::Japanese, QStringLiteral("日本語(&J)")}})
                items.push_back({text, {list, int(choice)}, choice == offer_.options.language});
        } else if (list == Command::Watch) {
            // The newest game kept, and all of them; below a line, the table's entries.
            const bool kept = offer_.lastGame.has_value();
            //: ja: 最後ノ遊戯(&L)
            items.push_back(ItemOf(
                RecordingEntryOf(offer_.lastGame.value_or(std::string()), Menu::tr("&Last game")),
                kept));
            //: ja: 遊戯ノ記録(&G)…
            items.push_back({Menu::tr("&Games…"), {Command::Games}, {}, kept});
            bool first = true;
            for (int i = 0; i < HiScoreEntries; ++i) {
                if (!offer_.recordings[i]) continue;
                const RecordingHeader& h = offer_.recordings[i]->header;
                Item item = ItemOf(
                    RecordingEntryOf(offer_.recordings[i]->path,
                                     QString("&%1  %2  %3  %4")
                                         .arg(i + 1)
                                         .arg(QString::fromStdString(h.name).replace('&', "&&"))
                                         .arg(h.score)
                                         .arg(LocalEndTime(h.ended))));
                item.lineBefore = std::exchange(first, false);
                items.push_back(item);
            }
        }
        return items;
    }

    QMenu& menu_;
    const MenuOffer& offer_;
    const Bindings& bindings_;
    EntryKeys keys_;
    std::vector<std::pair<const QAction*, Asked>> asks_;
    QAction* opening_ = nullptr;
};

}  // namespace

std::optional<Asked> RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer,
                                 const Bindings& bindings) {
    QMenu menu(owner);
    menu.setObjectName("gameMenu");
    // At the desktop's own size, as its other menus: the toolkit's style
    // cuts off words of larger fonts that mix Japanese and Latin letters.
    menu.setFont(DefaultFont());
    Entries entries(menu, offer, bindings);
    for (const std::optional<Command>& place : GameMenu) {
        if (place)
            entries.Add(RowOf(*place));
        else
            menu.addSeparator();
    }
    return entries.Run(at);
}
