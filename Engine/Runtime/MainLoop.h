#pragma once

namespace Engine {

class Runtime;

/// Runs frames in real time until a quit is requested. It sleeps to keep to the Clock's frame cap, and for as long
/// as the game is in the background; that time is part of the next frame's unscaled delta.
void RunMainLoop(Runtime& runtime);

}
