#include "app/key_prompts.h"

#include <QFontMetrics>
#include <QLabel>

#include "app/input/bindings.h"
#include "app/input/key_words.h"
#include "game/game.h"
#include "view/layout.h"

namespace {

// "NAME 押ス", within the label.
QString Fitted(const QLabel* label, const QString& name) {
    const QString press = QString::fromUtf8(" 押ス");
    const QFontMetrics metrics(label->font());
    return metrics.elidedText(name, Qt::ElideRight,
                              label->width() - metrics.horizontalAdvance(press)) +
           press;
}

}  // namespace

void ShowKeyPrompts(QLabel* prompt, QLabel* cover, const Bindings& bindings, bool padLast) {
    const auto keys = bindings.KeysOf(Command::Start);
    prompt->setText(bindings.KeysAreDefault(Command::Start) || keys.empty()
                        ? QString::fromUtf8(PromptText)
                        : Fitted(prompt, KeyName(keys.front())));
    if (padLast) {
        const auto buttons = bindings.ButtonsOf(Command::Pause);
        cover->setText(bindings.ButtonsAreDefault(Command::Pause) || buttons.empty()
                           ? QString::fromUtf8(PadResumePromptText)
                           : Fitted(cover, ButtonName(buttons.front())));
    } else {
        const auto pause = bindings.KeysOf(Command::Pause);
        cover->setText(bindings.KeysAreDefault(Command::Pause) || pause.empty()
                           ? QString::fromUtf8(ResumePromptText)
                           : Fitted(cover, KeyName(pause.front())));
    }
}
