// Multimedia file I/O and the wave format record: on Windows, the platform's own.
#pragma once

#include "win32.h"
// windows.h first.
#include <mmsystem.h>
