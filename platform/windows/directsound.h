// DirectSound 8: on Windows, the platform's own.
#pragma once

#include "mmio.h"
// mmsystem.h first.
#include <dsound.h>
