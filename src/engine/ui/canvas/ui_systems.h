#pragma once

namespace engine {

/// Hooks the UI into the frame: the input of the frame and its pointer events come first, and layouts are rebuilt
/// at the start of the draw phase. Called once at start-up, before the renderer adds its own draw system, and again
/// by tests after `Frame::Clear`.
void InstallUISystems();

}  // namespace engine
