/*
 * Builds and inspects the lists the other tests use. ListXml writes the layout text, which Make
 * turns into a list; VerticalList then initialises, fills and refreshes it, in that order. Shown
 * and ItemsMade read back what the list is displaying and how many items it has created.
 */
#include "list_fixture.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/node.h"

namespace Tessary::UI {

// Registration lets the layout text name these classes in its tags and class attributes.
ENGINE_COMPONENT(TestCell);
ENGINE_COMPONENT(HitArea);

std::string ListTest::ListXml(std::string_view tag, std::string_view attributes, std::string_view cell,
                              std::string_view viewport) {
  // The viewport size also serves as the size of the list and the starting size of the content.
  return fmt::format(R"(<{0} name="list" size="{3}" content="#content" viewport="#viewport" template_pool="#templates"
    item_pool="#pool" {1}>
  <Node id="templates" active="false">
    <TestCell id="Cell" class="HitArea" size="{2}"/>
    <TestCell id="Wide" class="HitArea" size="1080 600"/>
  </Node>
  <Node id="pool" active="false"/>
  <Node id="tip" active="false"/>
  <HitArea id="viewport" anchor="top-left" size="{3}">
    <Node id="content" anchor="top-left" size="{3}"/>
  </HitArea>
</{0}>)",
                     tag, attributes, cell, viewport);
}

engine::Ref<ScrollView> ListTest::VerticalList(int count, float height, std::string_view attributes) {
  engine::Ref<ScrollView> list = Make(ListXml("ScrollView", fmt::format(R"(horizontal="false" {})", attributes)));
  // Make has already reported the failure to the test, so an empty reference is handed back.
  if (!list) return {};
  list->Init();
  Fill(*list, count, {1080, height});
  list->Refresh(true);
  return list;
}

void ListTest::Fill(ScrollView& list, int count, glm::vec2 size, std::string_view templateName) {
  for (int i = 0; i < count; ++i) {
    // The data value equals the index as long as the list was empty before.
    list.AddData(std::make_shared<ScrollViewItemData>(std::string(templateName), i, size));
  }
}

std::vector<int> ListTest::Shown(ScrollView& list) {
  std::vector<int> indexes;
  list.ForeachItem([&indexes](IScrollViewItemHandler& item) { indexes.push_back(item.dataIndex()); });
  return indexes;
}

int ListTest::ItemsMade(ScrollView& list) {
  int count = 0;
  // Items in use and items waiting in the pool are counted together, so reusing one does not
  // change the result.
  for (engine::Node* holder : {list.itemPool().Get(), list.Content().Get()}) {
    if (holder) count += static_cast<int>(holder->ChildCount());
  }
  return count;
}

}  // namespace Tessary::UI
