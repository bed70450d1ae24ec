/*
 * Turns a style index into the shader values of the picture material. The scene supplies six
 * styles through Bind, and the built-in and the empty style are made in code. SetType only stores
 * the index; the material changes when ApplySetting is called afterwards.
 */
#include "painting/tools/paint_highlight_tex_setting.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"

namespace Tessary {
namespace {

constexpr int kNoHighlightType = 5;
constexpr int kBuiltInType = 1;

}  // namespace

ENGINE_COMPONENT(PaintHighlightTexSetting);

void PaintHighlightTexSetting::Bind(engine::Fields& fields) {
  // This list and kNames run in parallel: entry 3 pairs highlightInfo3 with "type3", "color1_3"
  // and "color2_3". Reordering one alone would load values into the wrong style, and the loop's 6
  // must match both lengths.
  HighlightTexInfo* infos[] = {&highlightInfo0, &highlightInfo1, &highlightInfo2,
                               &highlightInfo3, &highlightInfo4, &highlightInfo5};
  static const char* const kNames[][3] = {{"type0", "color1_0", "color2_0"}, {"type1", "color1_1", "color2_1"},
                                          {"type2", "color1_2", "color2_2"}, {"type3", "color1_3", "color2_3"},
                                          {"type4", "color1_4", "color2_4"}, {"type5", "color1_5", "color2_5"}};
  for (int i = 0; i < 6; ++i) {
    fields(kNames[i][0], infos[i]->typeNumber)(kNames[i][1], infos[i]->color1)(kNames[i][2], infos[i]->color2);
  }
}

PaintHighlightTexSetting::HighlightTexInfo PaintHighlightTexSetting::GetHighlightTexInfo(int typeIndex) const {
  switch (typeIndex) {
    case 1:
      return highlightInfo1;
    case 2:
      return highlightInfo2;
    case 3:
      return highlightInfo3;
    case 4:
      return highlightInfo4;
    case 5:
      return highlightInfo5;
    case kBuiltInIndex:
      return {kBuiltInType, engine::Color::Rgba8(50, 149, 225, 255), engine::Color::Rgba8(237, 241, 251, 255)};
    default:
      return highlightInfo0;
  }
}

void PaintHighlightTexSetting::ApplySetting(engine::Material* material) const {
  if (!material) return;
  HighlightTexInfo info;
  // Handled before the lookup, because GetHighlightTexInfo would answer -1 with highlightInfo0 and
  // so show a highlight.
  if (m_TypeIndex == kNoneIndex) {
    info = {kNoHighlightType, {1, 1, 1, 0}, {1, 1, 1, 0}};
  } else {
    info = GetHighlightTexInfo(m_TypeIndex);
  }
  material->SetInt("_Highlight_TypeNumber", info.typeNumber);
  material->SetColor("_Highlight_Color1", info.color1);
  material->SetColor("_Highlight_Color2", info.color2);
}

}  // namespace Tessary
