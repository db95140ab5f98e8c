#include "Foundation/Thread.hpp"

#include <thread>

namespace QZ::Thread {

namespace {

// Set while the host is loaded, which the main thread does.
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool IsMain() {
    return std::this_thread::get_id() == mainThread;
}

}  // namespace QZ::Thread
