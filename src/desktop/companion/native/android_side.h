#pragma once

namespace desktop::companion {

/// Registers the Java singleton "seliqa.vx.sdk.SDKManager" with the engine's call bridge, as the Android binding
/// calls it: every method by its name and argument kinds, answered from the running companion's shared state. While
/// no companion runs, every call fails, as on a phone whose SDK did not load.
void RegisterAndroidSide();

}  // namespace desktop::companion
