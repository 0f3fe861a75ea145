#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

struct SdlApi;
struct _SDL_GameController;
union SDL_Event;

// A control of a game controller in the standard layout. The D-pad and the
// left stick give the four directions; the stick's up is told apart, for in
// play only the D-pad's up turns the pair.
enum class PadButton { Left, Right, Up, Down, StickUp, A, B, X, Y, Start, Back };

struct PadPress {
    PadButton button;
    bool repeat = false;  // a direction held down, repeating as a held key does
};

// Every game controller SDL maps, any number at once, connected before or
// after the start, read through SDL's game controller API. Until Start runs
// SDL is not even loaded; where SDL is missing or cannot start, there are
// simply no controllers.
class Gamepads : public QObject {
    Q_OBJECT

  public:
    // After the first frame: the start-up a player sees pays nothing for
    // SDL, and the sound output opens first.
    static constexpr std::chrono::milliseconds StartDelay{1000};
    // Tried again this much later while the sound output is opening an SDL device.
    static constexpr std::chrono::milliseconds RetryStart{100};
    // A held direction repeats at a desktop keyboard's pace: 500 ms, then
    // 30 times a second.
    static constexpr std::chrono::milliseconds RepeatDelay{500};
    static constexpr std::chrono::microseconds RepeatInterval{1000000 / 30};
    // SDL tells of controllers only when asked. While one is connected and
    // the game is in front, it is asked this often, the report rate of most
    // pads, so a press reaches the game well within a 60 Hz frame; otherwise
    // at the game's ticks, which see a controller come or go.
    static constexpr std::chrono::milliseconds ReadInterval{8};
    // Where the ticks stop (a paused game, the name dialog of a game that
    // cleared the well) and no controller is read often, they are read at
    // least this often, so that one plugged in then is seen too; but only
    // once a controller has been seen at all, so that a paused game of a
    // player who has none stays fully idle.
    static constexpr std::chrono::milliseconds ReadAtLeastEvery{200};
    // With no controller connected, the ticks ask SDL only at every fifth
    // (twice a second): a pad plugged in is seen within half a second, and
    // a player who has none pays next to nothing for the asking.
    static constexpr int TicksPerReadWithoutPads = 5;
    // The left stick counts as pushed past StickPushed and as let go once it
    // is back inside StickDeadZone (of 32767): a stick that rests a little
    // off its centre moves nothing, and one held near the edge of the push
    // counts once.
    static constexpr int StickPushed = 16384;
    static constexpr int StickDeadZone = 8000;

    struct Handlers {
        std::function<bool()> inFront;  // one of the game's windows is the active one
        std::function<void(PadPress)> pressed;
        std::function<void()> unplugged;  // a connected controller has gone
    };
    explicit Gamepads(Handlers handlers);
    ~Gamepads() override;
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Loads SDL and starts its controller support; once only.
    void Start();
    bool started() const { return sdl_ != nullptr; }
    int connected() const { return static_cast<int>(pads_.size()); }
    // Takes in what the controllers did since the last time.
    void Read();
    // At every tick of the game, so that no controller comes or goes unseen.
    void Tick();

  private:
    using Clock = std::chrono::steady_clock;
    using PadId = int32_t;  // SDL's instance id of the controller

    struct Pad {
        _SDL_GameController* controller = nullptr;
        int x = 0, y = 0;  // the left stick
        std::optional<PadButton> stick;
    };
    // The direction held down that repeats: the last one pushed.
    struct Held {
        PadId pad;
        bool stick;
        PadButton button;
        Clock::time_point next;
    };

    void Handle(const SDL_Event& event);
    void Open(int deviceIndex);
    void Close(PadId id);
    void Button(PadId id, int button, bool down);
    void Axis(PadId id, int axis, int value);
    void SteerSticks();
    void Push(PadId id, bool stick, PadButton button);
    void LetGo(PadId id, bool stick, PadButton button);
    void RepeatHeld();
    void Dispatch(PadPress press);
    // Reads often only while there is something to read and someone to see it.
    void ReadOftenOrNot();

    Handlers handlers_;
    const SdlApi* sdl_ = nullptr;
    bool tried_ = false;
    bool padSeen_ = false;  // a controller has been connected at some time
    int ticksUnread_ = 0;
    std::map<PadId, Pad> pads_;
    std::optional<Held> held_;
    QTimer reading_;
    QTimer unread_;  // fires only when nothing else has read for a while
};
