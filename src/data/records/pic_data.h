/*
 * Declares a read-only, abstract view of a picture, so code can handle entries without knowing
 * their concrete type. Every query is const and pure virtual, so a class must supply them all
 * before it can be instantiated. Picture groups hold entries through this interface and pass the
 * result of GetPicNameID to the player's records to learn whether a picture is finished.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/picture_types.h"
#include "framework/time/date_time.h"

namespace Tessary {

/// What every picture entry offers, whichever list it comes from.
class IPicData {
 public:
  // Virtual so that deleting an entry through an IPicData pointer runs the concrete type's
  // destructor.
  virtual ~IPicData() = default;

  virtual std::string GetPicNameID() const = 0;
  virtual bool GetIsLocal() const = 0;
  virtual PicDataType GetPicDataType() const = 0;
  virtual PictureSelfType GetPicSelfType() const = 0;
  virtual PicUnlockType GetPicUnlockType() const = 0;
  virtual YTime::DateTime GetUnlockDate() const = 0;
  virtual std::string GetClassName() const = 0;
  virtual bool GetIsAPPic() const = 0;
  virtual bool IsSpecialPic() const = 0;
  virtual bool IsBlendPic() const = 0;
  virtual int GetAPPicVideoEndingFrameCount() const = 0;
  virtual bool GetHasAPFA() const = 0;
  virtual int GetColorReplacementType() const = 0;
  virtual bool IsJigsawPic() const = 0;
  virtual std::optional<std::string> GetJigsawId() const = 0;
  virtual int GetJigsawIndex() const = 0;
  virtual bool IsEventPic() const = 0;
  virtual bool CanTrial() const = 0;
  virtual int GetTrialStepCount() const = 0;
  virtual bool GetIsWallpaper() const = 0;
  virtual int GetUnlockPropPrice() const = 0;
  virtual int GetPicOrder() const = 0;
  virtual int GetVersionNumber() const = 0;
  virtual std::vector<int> GetClassIdList() const = 0;
};

}  // namespace Tessary
