// The steps that need only the platform: waiting, looking, pointer and keys, scripts, dumps, pictures and timing.
#pragma once

namespace drive {

void RegisterPlatformSteps();

}  // namespace drive
