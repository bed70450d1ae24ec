#pragma once

#include <string>
#include <vector>

#include "engine/core/color.h"

namespace Tessary {

enum class ValidType : int { None = 0, PlayDays = 1, Date = 2 };

/// A record valid between two dates or two active-day counts, kept as texts.
class IValidType {
 public:
  virtual ~IValidType() = default;
  virtual ValidType GetValidType() const = 0;
  virtual std::string GetValid_Start() const = 0;
  virtual std::string GetValid_End() const = 0;
};

/// The validity test of `IValidType` records.
class DataExtension {
 public:
  /// Date: both texts parse as dates and the current time lies between them. PlayDays: both parse as integers
  /// and the active-day count lies between them. Both ends count; anything else is not valid.
  static bool IsValid(const IValidType* validObj);
};

/// A record that keeps its own three validity fields and answers whether it is valid now.
class ValidRecord : public IValidType {
 public:
  ValidType GetValidType() const override { return validType; }
  std::string GetValid_Start() const override { return valid_start; }
  std::string GetValid_End() const override { return valid_end; }
  bool isEnable() const { return DataExtension::IsValid(this); }

  ValidType validType = ValidType::None;
  std::string valid_start;
  std::string valid_end;
};

/// One picture of a story, with its collection items and texts. Nothing in this version fills it.
class StoryItemConfig final : public ValidRecord {
 public:
  std::string c_id;
  int c_order = 0;
  std::string storyName;
  std::string storyID;
  std::string picNameID;
  std::vector<std::string> collections;
  std::vector<std::string> keys;
  std::vector<std::string> text_collections;
  std::string text_loading;
  std::string text_finish;
  std::string text_title;
};

enum class StoryCoverColorType : int { Yellow = 0, Red = 1, Blue = 2 };
enum class StoryUnlockType : int { Free = 0, Pay = 1 };

/// A story's title page. Nothing in this version fills it.
class StoryMetadata final : public ValidRecord {
 public:
  struct UVRect {
    float x = 0, y = 0, width = 1, height = 1;
  };

  std::string c_id;
  int c_order = 0;
  std::string storyName;
  std::string creatorName;
  std::string creatorPortrait;
  std::string title;
  std::string content;
  std::string content_pay;
  std::string coverImageName;
  std::string showAll;
  StoryCoverColorType coverColorType = StoryCoverColorType::Yellow;
  engine::Color bgColor_1;
  engine::Color bgColor_2;
  engine::Color bgColor_3;
  std::string show_start;
  std::string show_end;
  StoryUnlockType unlockType = StoryUnlockType::Free;
  UVRect coverUVRect;
};

struct StoryDataObj {
  StoryMetadata story;
  std::vector<StoryItemConfig> storyItems;
};

}  // namespace Tessary
