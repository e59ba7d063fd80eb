// Private-profile (INI file) reading: on Windows, the platform's own (windows.h).
#pragma once

#include "win32.h"
