#pragma once
// Game controllers of the test's own: SDL's virtual joysticks, attached in
// this process through the very SDL the game loads. They need no device and
// no permission, and exist only in the process that attached them.

#include <SDL.h>

#include <QTest>
#include <QTimer>
#include <functional>
#include <mutex>

#include "records/libraries/sdl_library.h"
#include "records/libraries/shared_library.h"

// The functions of SDL that a test's controller calls, besides the game's.
#define WISPET_VIRTUAL_PAD_FUNCTIONS(X) \
    X(JoystickAttachVirtualEx)          \
    X(JoystickDetachVirtual)            \
    X(JoystickOpen)                     \
    X(JoystickClose)                    \
    X(JoystickInstanceID)               \
    X(NumJoysticks)                     \
    X(JoystickGetDeviceInstanceID)      \
    X(JoystickSetVirtualButton)         \
    X(JoystickSetVirtualAxis)           \
    X(JoystickGetButton)                \
    X(JoystickGetAxis)

struct VirtualPadFunctions {
    const SdlApi* sdl = nullptr;  // null when SDL or one of these is missing
#define WISPET_FIELD(name) decltype(&SDL_##name) name = nullptr;
    WISPET_VIRTUAL_PAD_FUNCTIONS(WISPET_FIELD)
#undef WISPET_FIELD
};

inline const VirtualPadFunctions* VirtualPadApi() {
    static const VirtualPadFunctions functions = [] {
        VirtualPadFunctions f;
        std::string why;
        const SdlApi* sdl = LoadSdl(why);
        SharedLibrary* library = LoadedSdlLibrary();
        if (!sdl || !library) return f;
        bool all = true;
#define WISPET_RESOLVE(name) all = library->Resolve("SDL_" #name, f.name) && all;
        WISPET_VIRTUAL_PAD_FUNCTIONS(WISPET_RESOLVE)
#undef WISPET_RESOLVE
        if (all) f.sdl = sdl;
        return f;
    }();
    return &functions;
}
#undef WISPET_VIRTUAL_PAD_FUNCTIONS

class VirtualPad {
  public:
    // A controller in the standard layout, as the pads SDL knows are mapped.
    static SDL_VirtualJoystickDesc StandardLayout(const char* name) {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.button_mask = (1u << SDL_CONTROLLER_BUTTON_MAX) - 1;
        desc.axis_mask = (1u << SDL_CONTROLLER_AXIS_MAX) - 1;
        desc.name = name;
        return desc;
    }

    // Attached at once. The test holds SDL's joysticks up meanwhile, so the
    // pad is there whether the game's controller support runs yet or not.
    explicit VirtualPad(const SDL_VirtualJoystickDesc& desc) {
        if (!api_.sdl) return;
        const std::lock_guard turn(SdlTurn());
        if (api_.sdl->InitSubSystem(SDL_INIT_JOYSTICK) != 0) return;
        initialised_ = true;
        const int index = api_.JoystickAttachVirtualEx(&desc);
        if (index < 0) return;
        joystick_ = api_.JoystickOpen(index);
        if (joystick_) id_ = api_.JoystickInstanceID(joystick_);
    }
    explicit VirtualPad(const char* name = "Virtual pad") : VirtualPad(StandardLayout(name)) {}
    ~VirtualPad() { Unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool attached() const { return joystick_ != nullptr; }

    void Unplug() {
        if (joystick_) {
            api_.JoystickClose(joystick_);
            joystick_ = nullptr;
            for (int i = 0; i < api_.NumJoysticks(); ++i)
                if (api_.JoystickGetDeviceInstanceID(i) == id_) api_.JoystickDetachVirtual(i);
        }
        if (initialised_) {
            const std::lock_guard turn(SdlTurn());
            api_.sdl->QuitSubSystem(SDL_INIT_JOYSTICK);
        }
        initialised_ = false;
    }

    void Button(int button, bool down) { api_.JoystickSetVirtualButton(joystick_, button, down); }
    void Axis(int axis, int value) {
        api_.JoystickSetVirtualAxis(joystick_, axis, static_cast<Sint16>(value));
    }
    // SDL has taken in the new state, which only the game's reading asks it
    // to do; that reading handles what it took in before it returns.
    bool Shows(int button, bool down) const {
        return api_.JoystickGetButton(joystick_, button) == (down ? 1 : 0);
    }
    bool ShowsAxis(int axis, int value) const {
        return api_.JoystickGetAxis(joystick_, axis) == value;
    }

    // Pressed and let go, each waited for until the game has read it.
    bool Tap(int button, int timeoutMs = 10000) {
        Button(button, true);
        if (!QTest::qWaitFor([&] { return Shows(button, true); }, timeoutMs)) return false;
        Button(button, false);
        return QTest::qWaitFor([&] { return Shows(button, false); }, timeoutMs);
    }

  private:
    const VirtualPadFunctions& api_ = *VirtualPadApi();
    bool initialised_ = false;
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};

// Presses one button at a time, each let go once the game has read it, the
// next asked of `next` (-1 for none yet). Its timer runs in whichever event
// loop is running, the name dialog's too.
class Thumb {
  public:
    Thumb(VirtualPad& pad, std::function<int()> next) : pad_(pad), next_(std::move(next)) {
        timer_.callOnTimeout([this] { Step(); });
        timer_.start(15);
    }

    bool idle() const { return down_ < 0; }

  private:
    void Step() {
        if (down_ >= 0) {
            if (!lettingGo_ && pad_.Shows(down_, true)) {
                pad_.Button(down_, false);
                lettingGo_ = true;
            } else if (lettingGo_ && pad_.Shows(down_, false)) {
                down_ = -1;
                lettingGo_ = false;
            }
            return;
        }
        const int button = next_();
        if (button < 0) return;
        pad_.Button(button, true);
        down_ = button;
    }

    VirtualPad& pad_;
    std::function<int()> next_;
    QTimer timer_;
    int down_ = -1;
    bool lettingGo_ = false;
};
