#pragma once

namespace platform {

// Blocks the calling thread for a while.
void Pause(int milliseconds);

// Sounds the system alert. The platform has one alert sound, whatever the value asks for.
void Alert(unsigned sound);

}  // namespace platform
