#include "app/game_menu.h"

#include <QActionGroup>
#include <QCoreApplication>  // Q_DECLARE_TR_FUNCTIONS
#include <QDateTime>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include <utility>
#include <vector>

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

// The game's own keys choose their entries in the open menu too, whatever
// letters the language gives the entries: P the pause, M the sound, F1 the
// controls.
class EntryKeys : public QObject {
  public:
    EntryKeys(QMenu& menu, std::initializer_list<std::pair<int, QAction*>> keys)
        : menu_(menu), keys_(keys) {
        menu.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &menu_ || event->type() != QEvent::KeyPress) return false;
        const auto* press = static_cast<QKeyEvent*>(event);
        if (press->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
            return false;
        for (const auto& [key, action] : keys_) {
            if (key != press->key() || !action->isEnabled()) continue;
            menu_.setActiveAction(action);
            QKeyEvent choose(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(&menu_, &choose);
            return true;
        }
        return false;
    }

  private:
    QMenu& menu_;
    std::vector<std::pair<int, QAction*>> keys_;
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

}  // namespace

Asked RunGameMenu(QWidget* owner, QPoint at, const MenuOffer& offer) {
    // Each entry's shortcut beside it; a player holding a controller is shown
    // its button where it has one, no key.
    const auto shortcut = [&offer](const char* key, const char* button = nullptr) {
        const char* shown = offer.padLast ? button : key;
        return shown ? QString("\t") + shown : QString();
    };
    QMenu menu(owner);
    menu.setObjectName("gameMenu");
    // At the desktop's own size, as its other menus: the toolkit's style
    // cuts off words of larger fonts that mix Japanese and Latin letters.
    menu.setFont(DefaultFont());
    //: ja: 新シイ遊戯(&N)
    QAction* newGame = menu.addAction(Menu::tr("&New game") + shortcut("Ctrl+N"));
    //: ja: 一時停止(&P)
    QString pauseText = Menu::tr("&Pause");
    //: ja: 再開(&P)
    if (offer.paused) pauseText = Menu::tr("&Resume");
    QAction* pause = menu.addAction(pauseText + shortcut("P", "Start"));
    pause->setEnabled(offer.gameRuns);
    //: ja: 観ル(&W)
    QMenu* watch = menu.addMenu(Menu::tr("&Watch"));
    watch->setObjectName("watchMenu");
    watch->setFont(DefaultFont());
    QActionGroup recordings(watch);
    for (int i = 0; i < HiScoreEntries; ++i) {
        if (!offer.recordings[i]) continue;
        const RecordingHeader& h = offer.recordings[i]->header;
        QAction* entry =
            watch->addAction(QString("&%1  %2  %3  %4")
                                 .arg(i + 1)
                                 .arg(QString::fromStdString(h.name).replace('&', "&&"))
                                 .arg(h.score)
                                 .arg(LocalEndTime(h.ended)));
        entry->setData(i);
        recordings.addAction(entry);
    }
    watch->setEnabled(!watch->isEmpty());
    menu.addSeparator();
    QActionGroup sizes(&menu);
    for (int scale = 1; scale <= offer.largestScale; ++scale) {
        //: ja: %1倍(&%1)
        QAction* size =
            menu.addAction(Menu::tr("&%1×").arg(scale) + (scale == 1 ? shortcut("Ctrl+0") : ""));
        size->setData(scale);
        size->setCheckable(true);
        size->setChecked(scale == offer.options.windowScale);
        sizes.addAction(size);
    }
    //: ja: 全画面(&F)
    QAction* fullscreen = menu.addAction(Menu::tr("&Fullscreen") + shortcut("F11"));
    fullscreen->setCheckable(true);
    fullscreen->setChecked(offer.options.fullscreen);
    menu.addSeparator();
    //: ja: 音(&M)
    QAction* sound = menu.addAction(Menu::tr("&Sound") + shortcut("M"));
    sound->setCheckable(true);
    sound->setChecked(offer.options.soundOn);
    //: ja: 言語(&L)
    QMenu* languages = menu.addMenu(Menu::tr("&Language"));
    languages->setObjectName("languageMenu");
    languages->setFont(DefaultFont());
    QActionGroup choices(languages);
    const Spoken desktop = SpokenFor(LanguageChoice::Desktop, QLocale::system().uiLanguages());
    for (const auto& [choice, text] :
         {//: ja: デスクトップノ言語 (%1)
          std::pair{LanguageChoice::Desktop, Menu::tr("The &desktop's (%1)").arg(NameOf(desktop))},
          std::pair{LanguageChoice::English, QStringLiteral("&English")},
          std::pair{LanguageChoice::Japanese, QStringLiteral("日本語(&J)")}}) {
        QAction* language = languages->addAction(text);
        language->setData(int(choice));
        language->setCheckable(true);
        language->setChecked(choice == offer.options.language);
        choices.addAction(language);
    }
    menu.addSeparator();
    //: ja: 遊ビ方ト版(&H)…
    QAction* controls = menu.addAction(Menu::tr("&Controls and version…") + shortcut("F1"));
    menu.addSeparator();
    //: ja: 閉ジル(&C)
    QAction* close = menu.addAction(Menu::tr("&Quit") + shortcut("Ctrl+Q"));
    if (offer.gameRuns) menu.setActiveAction(pause);
    const EntryKeys keys(menu, {{Qt::Key_P, pause}, {Qt::Key_M, sound}, {Qt::Key_F1, controls}});

    const QAction* chosen = menu.exec(at);
    if (!chosen) return {};
    if (chosen == newGame) return {Command::NewGame};
    if (chosen == pause) return {Command::PauseOrResume};
    if (chosen == controls) return {Command::Controls};
    if (chosen == close) return {Command::Quit};
    if (chosen->actionGroup() == &recordings)
        return {Command::Watch, {}, offer.recordings[chosen->data().toInt()]->path};
    PlayerOptions options = offer.options;
    if (chosen == sound)
        options.soundOn = !options.soundOn;
    else if (chosen == fullscreen)
        options.fullscreen = !options.fullscreen;
    else if (chosen->actionGroup() == &choices)
        options.language = LanguageChoice(chosen->data().toInt());
    else
        options.windowScale = chosen->data().toInt();
    return {Command::Options, options};
}
