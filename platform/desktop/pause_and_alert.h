#pragma once

namespace platform {

// Blocks the calling thread for a while.
void pause(int milliseconds);

// Sounds the system alert. The platform has one alert sound, whatever the value asks for.
void alert(unsigned sound);

}  // namespace platform
