// What the stand-in host can see and set of the stand-in platform.
#pragma once

namespace tarvik::platform {

// Modules that turned off thread notifications (DllMain on process attach).
void note_thread_calls_disabled(void* module);
bool thread_calls_disabled(void* module);

}  // namespace tarvik::platform
