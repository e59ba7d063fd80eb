// The Win32 surface the cockpit modules use: on Windows, the platform's own.
#pragma once

#include <windows.h>
