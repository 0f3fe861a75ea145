#include "app/startup/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include "app/startup/identity.h"
#include "records/settings/settings_place.h"

namespace {

LanguageChoice chosen = LanguageChoice::Desktop;
Spoken spoken = Spoken::English;

// The game's own texts, compiled into the program, and the toolkit's, from
// the system's Qt translations where they are installed (without them the
// toolkit's buttons stay English).
struct Translators {
    QPointer<QTranslator> game, toolkit;
};
Translators installed;

QTranslator* Loaded(const QString& file, const QString& folder) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file, folder)) return translator;
    delete translator;
    return nullptr;
}

}  // namespace

Spoken SpokenFor(LanguageChoice choice, const QStringList& uiLanguages) {
    if (choice == LanguageChoice::English) return Spoken::English;
    if (choice == LanguageChoice::Japanese) return Spoken::Japanese;
    for (const QString& language : uiLanguages) {
        const QString code = language.section('-', 0, 0).section('_', 0, 0).toLower();
        if (code == "ja") return Spoken::Japanese;
        if (code == "en") return Spoken::English;
    }
    return Spoken::English;
}

void SpeakLanguage(LanguageChoice choice) {
    chosen = choice;
    const Spoken now = SpokenFor(choice, QLocale::system().uiLanguages());
    if (now == spoken && installed.game) return;
    spoken = now;
    for (QTranslator* translator : {installed.game.data(), installed.toolkit.data()}) {
        if (!translator) continue;
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    const QString code = now == Spoken::Japanese ? "ja" : "en";
    installed.game = Loaded("wispet_" + code, ":/i18n");
    // The toolkit's own texts are English to begin with.
    if (now == Spoken::Japanese)
        installed.toolkit =
            Loaded("qtbase_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    for (QTranslator* translator : {installed.game.data(), installed.toolkit.data()})
        if (translator) QCoreApplication::installTranslator(translator);
}

LanguageChoice ChosenLanguage() {
    return chosen;
}

Spoken SpokenLanguage() {
    return spoken;
}

LanguageChoice KeptLanguage() {
    return ReadKeptOptions(SettingsFileOfThisProgram(DesktopEntryName())).language;
}
