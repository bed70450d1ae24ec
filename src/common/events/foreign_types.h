#pragma once

// The records, interfaces and enumerations of the services that payloads carry, declared here so that the buses and
// their payloads need none of the services' headers. Each is defined by the service that owns it, in namespace
// Tessary: records and interfaces as classes, enumerations as `enum class Name : int`. A payload holds such a record
// or interface as a `std::shared_ptr` (a list of records as a `std::vector` of them), and a component as a `Ref`.
//
// Enumerations that belong to a class of a service (`DataHelper.PicTypeInUI`, `ServerConfigHelper.WaterMarkType`,
// `StatisticsHelper_New.Source_Act_Purchase`, `FeatureAndEventRedPointCheckCtrl.RedPointType`) are declared at
// namespace scope, and the owning class names them with a member alias: `using PicTypeInUI = Tessary::PicTypeInUI;`.

namespace engine {
class Component;
class Node;
class Texture;
struct PointerEventData;
}  // namespace engine

namespace Tessary {

// Picture model and painting.
class IPaintRuntimeData;
enum class PaintResultType : int;
enum class PicDataType : int;

// Player data, props and progress.
enum class PropType : int;
enum class PropChangedReason : int;
enum class PicTypeInUI : int;
enum class PictureGroupType : int;
class PicSyncInfo;
class PicThemeInfo;
class PlayerLoginData;
enum class LoginResultType : int;
class AchievementConfig;
enum class AchievementType : int;
enum class DailyRewardProduceReason : int;

// Purchases, ads and statistics.
enum class ProductType : int;
enum class ProductName : int;
enum class Source_Act_Purchase : int;

// Server content and configuration.
enum class LoadType : int;
enum class WaterMarkType : int;
class ADAppData;
class FacebookEvent;
class EventConfig;
class TempData_LanguageConfig;
class TempData_BannerConfig;
class TempData_FlipCardInfo;
class TempData_EventConfig;
class TempData_FacebookPicConfig;
class TempData_GalleryPicture;
class TempData_DailyPicture;
class TempData_FeatureConfig;
class TempData_RewardInfoConfig;
class TempData_DiscountInfo;
class TempData_GalleryFirstList;
class TempData_AvatarConfig;

// Home screen.
enum class RedPointType : int;

// Activities.
enum class EasterActivityLevelStatus : int;
enum class EggItemStatus : int;
enum class SelectType : int;
class MySliderScrollRectItem;

}  // namespace Tessary
