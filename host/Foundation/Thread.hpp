#pragma once

namespace QZ::Thread {

/// Whether the caller runs on the host's main thread: the thread that loaded the host.
bool IsMain();

}  // namespace QZ::Thread
