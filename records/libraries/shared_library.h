#pragma once

#include <dlfcn.h>

#include <string>

// A library the program loads only when it needs it, kept until the program
// ends. Its functions are resolved into a table of typed pointers.
class SharedLibrary {
  public:
    // Loads the library by its file name ("libpulse.so.0"); a missing one
    // is not an error here: every Resolve fails and error() says why.
    explicit SharedLibrary(const char* soname) : handle_(dlopen(soname, RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_) error_ = dlerror();
    }

    const std::string& error() const { return error_; }

    // Sets `function` to the library's function `name`; false, with the
    // reason in error(), if the library lacks it.
    template <typename Function>
    bool Resolve(const char* name, Function& function) {
        function = handle_ ? reinterpret_cast<Function>(dlsym(handle_, name)) : nullptr;
        if (handle_ && !function) error_.assign("no function ").append(name);
        return function != nullptr;
    }

  private:
    void* handle_;
    std::string error_;
};
