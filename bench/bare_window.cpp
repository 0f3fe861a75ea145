// The smallest comparable program: a frameless window with one label in the
// game's Japanese face, showing Japanese text as the game's first frame does
// (the face's tables for Japanese are a good part of any such program's
// memory and start-up). Built twice: plain, and (BARE_WITH_SOUND) also
// holding an SDL sound device from the start, as the game once did.
#include <QApplication>
#include <QLabel>

#ifdef BARE_WITH_SOUND
#include <SDL.h>

#include <cstring>
#endif

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::FramelessWindowHint);
    window.setFixedSize(120, 267);
    QLabel label(QString::fromUtf8("Enter 押ス"), &window);
    label.move(10, 3);
    QFont font("IPAPGothic");
    font.setPixelSize(11);
    font.setBold(true);
    label.setFont(font);
#ifdef BARE_WITH_SOUND
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    SDL_AudioSpec want{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = [](void*, Uint8* stream, int bytes) { std::memset(stream, 0, bytes); };
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    SDL_PauseAudioDevice(device, 0);
#endif
    window.show();
    return app.exec();
}
