#include "app/startup/exit_deadline.h"

#include <cstdlib>
#include <thread>

void EndProcessAfter(std::chrono::milliseconds deadline, int status) {
    std::thread([deadline, status] {
        std::this_thread::sleep_for(deadline);
        std::_Exit(status);
    }).detach();
}
