#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/records/pic_data.h"

namespace Tessary {

/// Several pictures shown and finished together, such as the pieces of a jigsaw set.
class BasePictureGroup {
 public:
  virtual ~BasePictureGroup() = default;

  PictureGroupType groupType() const { return m_groupType; }
  virtual const std::string& groupId() const { return m_groupId; }
  virtual void set_groupId(std::string id) { m_groupId = std::move(id); }
  virtual const std::vector<std::shared_ptr<IPicData>>& picList() const { return m_picList; }
  virtual std::vector<std::shared_ptr<IPicData>>& picList() { return m_picList; }
  virtual int Count() const { return static_cast<int>(m_picList.size()); }
  /// Every picture has a finished player record; an empty group counts as finished.
  virtual bool isFinishAll() const;
  /// The pictures that the player-data facade reports as finished.
  virtual int GetFinishCount() const;

 protected:
  explicit BasePictureGroup(PictureGroupType type = PictureGroupType::Unknown) : m_groupType(type) {}

 private:
  PictureGroupType m_groupType;
  std::string m_groupId;
  std::vector<std::shared_ptr<IPicData>> m_picList;
};

class JigsawPictureGroup final : public BasePictureGroup {
 public:
  JigsawPictureGroup() : BasePictureGroup(PictureGroupType::Jigsaw) {}
};

}  // namespace Tessary
