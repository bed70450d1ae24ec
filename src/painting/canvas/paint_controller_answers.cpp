/*
 * Connects function pointers to the running PaintController, so that code elsewhere can query or
 * drive painting through slots. FillSlots stores the pointers. Each function then looks the
 * controller up anew through InstanceNotAutoCreate, so a query alone brings no controller into
 * being and no pointer to it is kept between calls.
 */
#include "painting/canvas/paint_controller_answers.h"

#include "common/global/global_data.h"
#include "common/slots.h"
#include "facades/slots.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/canvas/paint_controller.h"
#include "picture/slots.h"

namespace Tessary {

namespace {

using State = PaintController::State;

// Any state but None counts, so a finished picture that has not been left still reads as painting.
bool IsPainting() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller && controller->CurrentState() != State::None;
}

// The exact opposite of IsPainting; the two must change together.
bool IsIdle() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return !controller || controller->CurrentState() == State::None;
}

// False means that no controller exists, and onPainting is then dropped uncalled. The highlight,
// image data and optional scene are handed over before StartPaint, which begins with what is set
// by then.
bool Enter(const std::string& picNameID, std::shared_ptr<const ImageData> imageData,
           engine::Ref<engine::Object> sceneBundle, std::function<void()> onPainting) {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (!controller) return false;
  controller->SetHighlightTexture(GlobalData::paintHighlightTextureName.Get());
  controller->SetHighlightTextureColor(GlobalData::paintHighlightColor());
  controller->Show();
  controller->SetConfig(std::move(imageData), picNameID);
  if (sceneBundle) controller->SetAPScene(sceneBundle);
  // Neither flag is looked at. The check matters because calling an empty std::function throws.
  controller->StartPaint([onPainting = std::move(onPainting)](bool, bool) {
    if (onPainting) onPainting();
    return true;
  });
  return true;
}

void ReleaseAnimatedData() {
  // Only while a controller exists, as when the controller itself answered.
  if (!PaintController::InstanceNotAutoCreate()) return;
  if (const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate()) {
    animated->ReleaseData(true, true);
  }
}

void Save() {
  if (const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate()) controller->CheckSave();
}

// Clears the selection only if the finished group is still the selected one; a group picked in the
// meantime stays selected.
void OnGroupFinished(int32_t groupID) {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  if (controller && controller->GetCurrentSelectedGroupID() == groupID) controller->ClearSelectedGroupID();
}

std::shared_ptr<PaintTextureData> CurrentModel() {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller ? controller->GetCurrentPaintTextureData() : std::shared_ptr<PaintTextureData>{};
}

glm::vec3 GridPosToWorldPos(int32_t gx, int32_t gy) {
  const engine::Ref<PaintController> controller = PaintController::InstanceNotAutoCreate();
  return controller ? controller->GridPosToWorldPos(gx, gy) : glm::vec3{0, 0, 0};
}

}  // namespace

void PaintControllerAnswers::FillSlots() {
  CommonSlots::paintingQuery = &IsPainting;
  PictureSlots::paintEntry = {.isIdle = &IsIdle, .start = &Enter, .releaseAnimatedData = &ReleaseAnimatedData};
  PictureSlots::onGroupFinished = &OnGroupFinished;
  PictureSlots::currentModel = &CurrentModel;
  PictureSlots::gridPosToWorldPos = &GridPosToWorldPos;
  FD::FacadeSlots::paintingSave = &Save;
}

}  // namespace Tessary
