#pragma once

namespace Tessary::UI {

/// Pauses (false) or resumes (true) the home screen's pop-ups while the Easter screens cover it; nothing once the
/// pop-up queue is gone at the app's end.
void SetEasterMainActive(bool active);

}  // namespace Tessary::UI
