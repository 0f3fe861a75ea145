#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "app/input/pad_nodes.h"
#include "app/input/pad_press.h"

struct SdlApi;
struct _SDL_GameController;
union SDL_Event;

// Every game controller SDL maps, any number at once, connected before or
// after the start, read through SDL's game controller API. Until Start runs
// SDL is not even loaded; where SDL is missing or cannot start, there are
// simply no controllers.
//
// A controller is read only when it has something to say. Where SDL reads it
// through an event node (/dev/input/event*), that node wakes the game, and
// one left untouched costs nothing; the folder of the nodes tells of
// controllers plugged in or pulled out. A controller without such a node (a
// virtual one), or read through its hidraw node, which reports all the time
// whether touched or not (SDL's own drivers of the PlayStation 4 and 5
// controllers, the Switch Pro controller and Joy-Cons, the Steam Deck), is
// asked: at the game's ticks, at most 60 times a second in play, at most 10
// times a second outside it, and as often as a held direction repeats.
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
    // A controller that is asked is asked this often in play, once a 60 Hz
    // frame, so that a press reaches the game within one.
    static constexpr std::chrono::microseconds PlayReadInterval{1000000 / 60};
    // And this often outside play (the ready state, a pause, the menu, the
    // name dialog): Start still wakes the game within a tenth of a second.
    // Once one has been seen, this goes on after it is pulled out, so that
    // one plugged in then is seen too; a player who never had one pays
    // nothing.
    static constexpr std::chrono::milliseconds ReadInterval{100};
    // With no controller connected, the ticks ask SDL only at every fifth
    // (twice a second), which costs no wakeup of its own.
    static constexpr int TicksPerReadWithoutPads = 5;
    // Steam Input shows a virtual controller beside the real one it reads,
    // and both report the same press: while such a pair is there, the
    // controller that pushed something last is the only one heard, until it
    // has been still for this long.
    static constexpr std::chrono::milliseconds PairQuiet{1000};
    // The left stick counts as pushed past StickPushed and as let go once it
    // is back inside StickDeadZone (of 32767): a stick that rests a little
    // off its centre moves nothing, and one held near the edge of the push
    // counts once.
    static constexpr int StickPushed = 16384;
    static constexpr int StickDeadZone = 8000;

    struct Handlers {
        std::function<bool()> inFront;  // one of the game's windows is the active one
        std::function<void(PadPress)> pressed;
        // A connected controller has gone; whether it was the one that pushed last.
        std::function<void(bool pushedLast)> unplugged;
        std::function<bool()> inPlay;  // a game runs and is not paused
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
    // From now on no press counts until every button and stick of every
    // controller has been let go: what was held or pressed a moment before
    // (the end of a game) does not reach what opens now (the name dialog).
    void HoldUntilLetGo();

  private:
    using Clock = std::chrono::steady_clock;
    using PadId = int32_t;  // SDL's instance id of the controller

    struct Pad {
        _SDL_GameController* controller = nullptr;
        int x = 0, y = 0;  // the left stick
        std::optional<PadButton> stick;
        uint32_t buttons = 0;    // held down, a bit for each of SDL's buttons
        bool steamCopy = false;  // Steam Input's virtual controller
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
    bool AllLetGo() const;
    // Whether a push of `id` counts while Steam's pair is there.
    bool Heard(PadId id);
    // A read of its own, or at a tick.
    void ReadNow(bool atTick);
    // The next read of the controllers that are asked, and of a held direction.
    void Schedule(bool atTick);
    void FolderChanged();

    Handlers handlers_;
    const SdlApi* sdl_ = nullptr;
    bool tried_ = false;
    bool askedSeen_ = false;  // a controller that is asked has been connected
    bool holding_ = false;    // HoldUntilLetGo: until all is let go
    int ticksUnread_ = 0;
    std::map<PadId, Pad> pads_;
    std::optional<Held> held_;
    std::optional<PadId> speaker_;
    std::optional<PadId> pushedLast_;
    Clock::time_point spokeAt_;
    Clock::time_point frame_;  // the next read in play, on a 60 Hz grid
    PadNodes nodes_;
    QTimer next_;
    QTimer settle_;  // once more, a little after the folder changed
};
