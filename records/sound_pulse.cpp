#include "records/sound_pulse.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/stream.h>
#include <pulse/thread-mainloop.h>

#include "records/shared_library.h"

namespace {

#define WISPET_PULSE_FUNCTIONS(X) \
    X(threaded_mainloop_new)      \
    X(threaded_mainloop_free)     \
    X(threaded_mainloop_start)    \
    X(threaded_mainloop_stop)     \
    X(threaded_mainloop_lock)     \
    X(threaded_mainloop_unlock)   \
    X(threaded_mainloop_wait)     \
    X(threaded_mainloop_signal)   \
    X(threaded_mainloop_get_api)  \
    X(context_new)                \
    X(context_unref)              \
    X(context_connect)            \
    X(context_disconnect)         \
    X(context_get_state)          \
    X(context_set_state_callback) \
    X(context_errno)              \
    X(strerror)                   \
    X(stream_new)                 \
    X(stream_unref)               \
    X(stream_connect_playback)    \
    X(stream_disconnect)          \
    X(stream_get_state)           \
    X(stream_set_state_callback)  \
    X(stream_set_write_callback)  \
    X(stream_begin_write)         \
    X(stream_write)               \
    X(stream_writable_size)       \
    X(stream_cork)                \
    X(stream_flush)               \
    X(operation_unref)

// The few functions of libpulse the output calls.
struct PulseApi {
#define WISPET_FIELD(name) decltype(&pa_##name) name = nullptr;
    WISPET_PULSE_FUNCTIONS(WISPET_FIELD)
#undef WISPET_FIELD
};

// Loaded once, on the first call; nullptr if the library or one of its
// functions is missing.
const PulseApi* LoadPulse(std::string& error) {
    static PulseApi api;
    static std::string failure = [] {
        SharedLibrary library("libpulse.so.0");
        bool all = true;
#define WISPET_RESOLVE(name) all = library.Resolve("pa_" #name, api.name) && all;
        WISPET_PULSE_FUNCTIONS(WISPET_RESOLVE)
#undef WISPET_RESOLVE
        return all ? std::string() : library.error();
    }();
    error = failure;
    return failure.empty() ? &api : nullptr;
}

#undef WISPET_PULSE_FUNCTIONS

// One second of silence before the stream is corked.
constexpr size_t CorkAfterSamples = WaveMix::SampleRate;
constexpr uint32_t BufferBytes = SoundOutput::BufferSamples * sizeof(int16_t);

class PulseOutput final : public SoundOutput {
  public:
    PulseOutput(const PulseApi& pa, WaveMix& mix) : pa_(pa), mix_(mix) {}
    ~PulseOutput() override;

    // Connects and starts to play; false, with the reason in `error`, if it cannot.
    bool Open(std::string& error);

  private:
    static void OnContextState(pa_context*, void* self);
    static void OnStreamState(pa_stream*, void* self);
    static void OnWrite(pa_stream*, size_t bytes, void* self);

    // Waits on pulse's thread until `ready` or a failure; the loop is locked.
    template <typename Ready>
    bool WaitFor(Ready ready);
    // Renders the mixer into the server's buffer; the loop is locked.
    void Fill(size_t bytes);
    void Cork(bool cork);
    // Called after every play: a corked stream starts again, empty.
    void Wake();
    void Unref(pa_operation* operation) {
        if (operation) pa_.operation_unref(operation);
    }

    const PulseApi& pa_;
    WaveMix& mix_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    bool corked_ = false;
    size_t silentSamples_ = 0;
};

PulseOutput::~PulseOutput() {
    mix_.SetPlayListener(nullptr);
    if (!loop_) return;
    pa_.threaded_mainloop_lock(loop_);
    if (stream_) {
        pa_.stream_disconnect(stream_);
        pa_.stream_unref(stream_);
    }
    if (context_) {
        pa_.context_disconnect(context_);
        pa_.context_unref(context_);
    }
    pa_.threaded_mainloop_unlock(loop_);
    pa_.threaded_mainloop_stop(loop_);
    pa_.threaded_mainloop_free(loop_);
}

bool PulseOutput::Open(std::string& error) {
    loop_ = pa_.threaded_mainloop_new();
    if (!loop_) {
        error = "no PulseAudio main loop";
        return false;
    }
    pa_.threaded_mainloop_lock(loop_);
    bool ready = false;
    context_ = pa_.context_new(pa_.threaded_mainloop_get_api(loop_), "Wispet");
    if (context_) {
        pa_.context_set_state_callback(context_, OnContextState, this);
        // The connection is made on pulse's own thread, which is started here.
        ready = pa_.context_connect(context_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0 &&
                pa_.threaded_mainloop_start(loop_) >= 0 && WaitFor([this] {
                    const pa_context_state_t state = pa_.context_get_state(context_);
                    return state == PA_CONTEXT_READY ? 1 : PA_CONTEXT_IS_GOOD(state) ? 0 : -1;
                });
    }
    if (ready) {
        const pa_sample_spec spec{PA_SAMPLE_S16NE, WaveMix::SampleRate, 1};
        stream_ = pa_.stream_new(context_, "Wispet", &spec, nullptr);
        // One buffer in the server, topped up a quarter at a time: a cue
        // waits behind at most one buffer of what was mixed before it.
        const pa_buffer_attr attr{static_cast<uint32_t>(-1), BufferBytes, BufferBytes,
                                  BufferBytes / 4, static_cast<uint32_t>(-1)};
        if (stream_) {
            pa_.stream_set_state_callback(stream_, OnStreamState, this);
            pa_.stream_set_write_callback(stream_, OnWrite, this);
            ready = pa_.stream_connect_playback(stream_, nullptr, &attr, PA_STREAM_ADJUST_LATENCY,
                                                nullptr, nullptr) >= 0 &&
                    WaitFor([this] {
                        const pa_stream_state_t state = pa_.stream_get_state(stream_);
                        return state == PA_STREAM_READY ? 1 : PA_STREAM_IS_GOOD(state) ? 0 : -1;
                    });
        } else {
            ready = false;
        }
    }
    if (!ready)
        error = context_ ? pa_.strerror(pa_.context_errno(context_)) : "no PulseAudio context";
    else
        mix_.SetPlayListener([this] { Wake(); });
    pa_.threaded_mainloop_unlock(loop_);
    return ready;
}

template <typename Ready>
bool PulseOutput::WaitFor(Ready ready) {
    for (;;) {
        const int state = ready();
        if (state != 0) return state > 0;
        pa_.threaded_mainloop_wait(loop_);
    }
}

void PulseOutput::OnContextState(pa_context*, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    output->pa_.threaded_mainloop_signal(output->loop_, 0);
}

void PulseOutput::OnStreamState(pa_stream*, void* self) {
    auto* output = static_cast<PulseOutput*>(self);
    output->pa_.threaded_mainloop_signal(output->loop_, 0);
}

void PulseOutput::OnWrite(pa_stream*, size_t bytes, void* self) {
    static_cast<PulseOutput*>(self)->Fill(bytes);
}

void PulseOutput::Fill(size_t bytes) {
    if (corked_) return;
    while (bytes >= sizeof(int16_t)) {
        void* data = nullptr;
        size_t size = bytes;
        if (pa_.stream_begin_write(stream_, &data, &size) < 0 || !data) return;
        size -= size % sizeof(int16_t);
        if (size == 0) return;
        const size_t samples = size / sizeof(int16_t);
        mix_.Render(static_cast<int16_t*>(data), samples);
        if (pa_.stream_write(stream_, data, size, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        bytes -= size;
        silentSamples_ = mix_.Silent() ? silentSamples_ + samples : 0;
    }
    // Only silence is left in the server's buffer by now: stopping cannot click.
    if (silentSamples_ >= CorkAfterSamples) Cork(true);
}

void PulseOutput::Cork(bool cork) {
    Unref(pa_.stream_cork(stream_, cork, nullptr, nullptr));
    corked_ = cork;
    silentSamples_ = 0;
}

void PulseOutput::Wake() {
    pa_.threaded_mainloop_lock(loop_);
    if (corked_ && pa_.stream_get_state(stream_) == PA_STREAM_READY) {
        // The silence still buffered would only delay the cue.
        Unref(pa_.stream_flush(stream_, nullptr, nullptr));
        Cork(false);
        const size_t writable = pa_.stream_writable_size(stream_);
        if (writable != static_cast<size_t>(-1)) Fill(writable);
    }
    pa_.threaded_mainloop_unlock(loop_);
}

}  // namespace

std::unique_ptr<SoundOutput> OpenPulseOutput(WaveMix& mix, std::string& error) {
    const PulseApi* pa = LoadPulse(error);
    if (!pa) return nullptr;
    auto output = std::make_unique<PulseOutput>(*pa, mix);
    if (!output->Open(error)) return nullptr;
    return output;
}
