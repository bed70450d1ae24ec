#pragma once

namespace Tessary {

enum class PropType : int { Coin = 0, Hint = 1, Bucket = 2, Unicorn = 3, VideoToken = 4, BonusPic = 5 };

/// Why a prop count changed; analytics and listeners tell gains and spends apart by it.
enum class PropChangedReason : int {
  Editor = 0,
  Use = 1,
  WatchVideo = 2,
  PopVideo = 3,
  Purchase = 4,
  DailyReward = 5,
  LevelReward = 6,
  Exchange = 7,
  FinishPic = 8,
  FinishWatchVideo = 9,
  UnlockPic = 10,
  ExchangeHint = 11,
  ExchangeBucket = 12,
  ExchangeUnicorn = 13,
  BuyHint = 14,
  BuyBucket = 15,
  RemoveWater = 16,
  Notification = 17,
  SubPurchase = 18,
  DailyTaskReward = 19,
  FacebookLinkReward = 20,
  NewUserReward = 21,
  AchievementReward = 22,
  AllExchange = 23,
  Questionnaire = 24,
  LoginSDKReward = 25,
  DeepLinkReward = 26,
  EasterActivity = 27,
};

/// Why a VIP daily reward is asked for.
enum class DailyRewardProduceReason : int { RealVip = 0, VirtualVip = 1, VerifyVirtualVip = 3 };

}  // namespace Tessary
