#pragma once

#include "framework/singleton/singleton.h"

namespace Tessary::UI {

/// Ties the Easter activity together: opens its detail view, records entering and leaving it, starts the egg game
/// of a level, and hides and brings back the detail view around the egg game.
class EasterUIlogic final : public Game::Singleton<EasterUIlogic> {
  friend class Game::Singleton<EasterUIlogic>;

 public:
  /// Where the player came from.
  enum class EnterType : int { gallery = 0, banner = 1, billboard = 2 };

  /// Opens the detail view when the activity is valid; nothing otherwise.
  void ShowActivityDetailFormEnterance(EnterType enterType);
  void InActivity(EnterType enterType);
  void OutActivity();
  void EnterEasterGame(int id);
  /// The prompt that leads a player without Premium to the subscription store.
  void Show_Easter_Subscribe_Dicount_Monthly();
  /// Destroys the detail view and the rules window; a player still inside the activity leaves it.
  void DestroyEasterWindow();

  int CurrentId() const { return current_id; }
  bool IsInActivity() const { return m_inActivity; }

 private:
  EasterUIlogic() = default;
  void OnInit() override;
  void OnEasterEggGame_AnimationEnd_Enter();
  void OnEasterEggGame_AnimationBegin_Exit();
  /// Gives back the pop-up scheduler's hold taken on the way in, once.
  void ReleaseHold();

  int current_id = -1;
  bool m_inActivity = false;
};

}  // namespace Tessary::UI
